/*
 * Tests of the Welcome_OEM program: the command-line rule that decides whether it runs, the
 * WelcomeWalk stepping, the WelcomeWindow's flags, timer and composed picture, and the built
 * program run as a child process. Window tests share one QApplication made lazily by App(), which
 * must be called before any widget is created.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <vector>

#include "WelcomeCommandLine.h"
#include "WelcomeWalk.h"
#include "WelcomeWindow.h"

using namespace mirla::welcome;

namespace {

// MIRLA_BIN_DIR comes from the build; this is the program the process tests start.
const QString kProgram = QStringLiteral(MIRLA_BIN_DIR "/Welcome_OEM");

// Function-local statics keep argc and argv alive as long as the QApplication, which keeps
// referring to them, and create it once on the first call.
QApplication& App() {
    static int argc = 1;
    static char name[] = "welcome_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

TEST(WelcomeCommandLine, RunsOnlyWhenItBeginsWithTarn) {
    const struct {
        const char* line;
        bool run;
    } cases[] = {
        {" tarn", true},     // what the main program passes
        {"tarn", true},
        {"  \t tarn x", true},
        {"tarnish", true},   // only the beginning counts
        {"", false},
        {"   ", false},
        {"Tarn", false},
        {"tar", false},
        {"x tarn", false},
    };
    // Quoting the line in the failure message makes leading spaces and tabs visible.
    for (const auto& c : cases) EXPECT_EQ(ShouldRun(c.line), c.run) << '"' << c.line << '"';

    const char* argv[] = {"Welcome_OEM", " tarn", "now"};
    // The arguments after the program name are joined with spaces: " tarn" and "now" give " tarn
    // now", and the program name alone gives an empty line.
    EXPECT_EQ(CommandLineOf(3, argv), " tarn now");
    EXPECT_EQ(CommandLineOf(1, argv), "");
}

TEST(WelcomeWalk, WalksToTheRightEndAndBackWithNineFramePeriod) {
    WelcomeWalk walk;
    std::vector<int> xs{walk.x};
    for (int i = 0; i < 300; ++i) {
        const int before = walk.frame;
        walk.tick(258);
        // The frame advances modulo 9 on every tick, whatever the position, checked on all 300
        // ticks.
        EXPECT_EQ(walk.frame, (before + 1) % 9);
        xs.push_back(walk.x);
    }
    EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), 210);
    EXPECT_EQ(*std::min_element(xs.begin(), xs.end()), -3);
    // 0 -> 210 in 70 ticks, back to -3 in 71, then right again.
    EXPECT_EQ(xs[70], 210);
    // One step of 3 back on the tick after reaching 210 shows the turn happens at the edge, not
    // before it.
    EXPECT_EQ(xs[71], 207);
    EXPECT_EQ(xs[141], -3);
    // From -3 the walk steps +3 to 0, and 70 more ticks of 3 reach 210 again at index 212.
    EXPECT_EQ(xs[142], 0);
    EXPECT_EQ(xs[212], 210);
    // The turning points follow the background width only.
    WelcomeWalk narrow;
    int maxX = 0;
    for (int i = 0; i < 100; ++i) {
        narrow.tick(100);
        maxX = std::max(maxX, narrow.x);
    }
    EXPECT_EQ(maxX, 51);  // the first step past 100 - 50
}

TEST(WelcomeWindow, ToolWindowThatTakesNoFocusOrClicks) {
    App();
    WelcomeWindow window;
    ASSERT_TRUE(window.loaded());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    // Qt::Tool is a window type, not a single flag bit, so it is compared after masking with
    // WindowType_Mask rather than with testFlag.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool) << "tool window: no taskbar entry";
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(window.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(window.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(window.size(), QSize(258, 91)) << "the background's size";
    for (int k = 0; k < kFrameCount; ++k) {
        const QSize s = window.frameSize(k);
        EXPECT_TRUE(s.width() >= 50 && s.width() <= 65 && s.height() >= 57 && s.height() <= 63)
            << k << ": " << s.width() << "x" << s.height();
    }
    window.show();
    // Shown without activation, the window must neither take focus nor become the active window.
    EXPECT_FALSE(window.hasFocus());
    EXPECT_NE(QApplication::activeWindow(), &window);
}

// Counts the pixels of the figure's box that differ from the background alone.
int ChangedPixels(const QImage& a, const QImage& b, QRect box) {
    int n = 0;
    // Clipping the box to a's rectangle keeps pixel() in range for a; b must be at least as large
    // as the clipped box.
    box &= a.rect();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    }
    return n;
}

TEST(WelcomeWindow, TimerDrivesTheWalkAndTheComposedPicture) {
    App();
    WelcomeWindow window;
    ASSERT_TRUE(window.loaded());
    EXPECT_TRUE(window.timer().isActive());
    EXPECT_EQ(window.timer().interval(), 200);
    window.show();

    // The first picture: frame 0 at x = 0, y = 25.
    EXPECT_EQ(window.walk().x, 0);
    EXPECT_EQ(window.walk().frame, 0);
    const QImage first = window.screenImage().copy();

    std::vector<int> xs{window.walk().x}, frames{window.walk().frame};
    // onTimer is called directly, so the test does not wait on the 200 ms timer; 150 calls pass
    // the first full round trip of 142.
    for (int i = 0; i < 150; ++i) {
        window.onTimer();
        xs.push_back(window.walk().x);
        frames.push_back(window.walk().frame);
    }
    EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), 210);
    EXPECT_EQ(*std::min_element(xs.begin(), xs.end()), -3);
    // Over all 151 samples each frame number repeats nine ticks later.
    for (std::size_t i = 9; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 9]);

    // The figure moves over the background: back at x = 0 after 142 ticks,
    // at x = 24 with frame 150 % 9 = 6 after 150.
    ASSERT_EQ(xs[142], 0);
    ASSERT_EQ(xs[150], 24);
    const QImage now = window.screenImage().copy();
    // At x 0 and x 24 a figure at most 65 wide ends by x 89, so this box holds both positions and
    // must change, while the region from x 120 holds neither.
    EXPECT_GT(ChangedPixels(first, now, QRect(0, 25, 90, 66)), 100);
    EXPECT_EQ(ChangedPixels(first, now, QRect(120, 0, 138, 91)), 0) << "the far right stays";

    // Constant alpha 254 over per-pixel alpha: the panel's most opaque pixel
    // ends at 254 at most, the corners stay clear.
    int maxAlpha = 0;
    for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) maxAlpha = std::max(maxAlpha, qAlpha(now.pixel(x, y)));
    }
    EXPECT_EQ(maxAlpha, 254);
    EXPECT_EQ(qAlpha(now.pixel(0, 0)), 0);

    // The screenshot of the window shows the composed picture.
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(shot.size(), now.size());
    EXPECT_EQ(ChangedPixels(shot, now, shot.rect()), 0);
    // WELCOME_SCREENSHOT is a path given by the build; the test fails if the file cannot be
    // written.
    EXPECT_TRUE(shot.save(QStringLiteral(WELCOME_SCREENSHOT)));
}

TEST(WelcomeProgram, EndsAtOnceWithoutTarn) {
    // None of these arguments passes ShouldRun: no argument, another word, and the wrong case.
    for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("hello")},
                                    QStringList{QStringLiteral("Tarn")}}) {
        QProcess p;
        // No display at all: the program must not even try to open one.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Forcing xcb with no display would stop a program that opened a GUI connection, so a
        // normal exit with code 0 in under 3 s shows it ends before doing so.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        p.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        p.start(kProgram, args);
        ASSERT_TRUE(p.waitForFinished(5000)) << args.join(' ').toStdString();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_LT(clock.elapsed(), 3000);
    }
}

TEST(WelcomeProgram, WithTarnItKeepsRunningUntilEnded) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the window be created without any display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(kProgram, {QStringLiteral(" tarn")});
    ASSERT_TRUE(p.waitForStarted(5000));
    // A false result after 1.5 s means the process is still running.
    EXPECT_FALSE(p.waitForFinished(1500)) << "it never ends by itself";
    p.kill();  // as the main program does once its window is ready
    p.waitForFinished(5000);
}

}  // namespace
