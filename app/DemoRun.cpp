/*
 * Runs a scripted demonstration against the main window. The constructor builds a fixed list of
 * named steps, Start records baselines and starts the timer, and each timeout prints the next
 * step's name and runs it. The timeout after the last step stops the timer, prints Summary and
 * accepts the dialog; with 14 steps and the default 1000 ms interval, that comes at about 15 s.
 */
#include "app/DemoRun.h"

#include <QDateTime>
#include <QFileInfo>
#include <cstdio>

#include "app/MainDlg.h"

namespace mirla {

DemoRun::DemoRun(CTarn_MirlaDlg& dlg, int stepMs) : QObject(&dlg), dlg_(dlg) {
    timer_.setInterval(stepMs);
    connect(&timer_, &QTimer::timeout, this, &DemoRun::Next);
    // Each such step opens the category, selects the effect only when it is not already the
    // applied one, then takes a photo.
    const auto apply = [this](int category, int index, const char* name) {
        return Step{QString::fromLatin1(name), [this, category, index] {
                        dlg_.ShowCategory(category);
                        if (dlg_.effectState().selectedEffect != index ||
                            dlg_.effectState().appliedCategory != category) {
                            dlg_.SelectEffect(index);
                        }
                        dlg_.OnSnapshot();
                    }};
    };
    steps_ = {
        {QStringLiteral("virtual camera on"), [this] { dlg_.HandleControlCommand("vcam 1"); }},
        apply(1, 0, "face: hat"),
        apply(1, 1, "face: crown"),
        apply(1, 5, "face: border"),
        apply(0, 0, "background layer 1"),
        apply(0, 3, "background layer 4"),
        apply(2, 0, "image: tint"),
        apply(2, 4, "image: mosaic"),
        apply(2, 7, "image: kaleidoscope"),
        apply(2, 8, "image: firework"),
        apply(2, 9, "image: lighting"),
        {QStringLiteral("user-defined"),
         [this] {
             dlg_.ShowCategory(3);
             // With no user effects, the step only shows the empty category and takes no photo.
             if (dlg_.catalogue().userEffects().count() > 0) {
                 dlg_.SelectEffect(0);
                 dlg_.OnSnapshot();
             }
         }},
        {QStringLiteral("clear, then a burst"),
         [this] {
             dlg_.ClearEffect();
             dlg_.OnSnapshots();
         }},
        {QStringLiteral("burst running"), [] {}},
    };
}

void DemoRun::Start() {
    // Baselines are taken at Start so the rate counts only the ticks of the run itself.
    startTicks_ = dlg_.ticks();
    startMs_ = QDateTime::currentMSecsSinceEpoch();
    timer_.start();
}

void DemoRun::Next() {
    if (next_ < steps_.size()) {
        const Step& s = steps_[next_++];
        std::printf("demo: %s\n", qPrintable(s.what));
        std::fflush(stdout);
        s.act();
        return;
    }
    timer_.stop();
    std::printf("%s", qPrintable(Summary()));
    std::fflush(stdout);
    dlg_.accept();
}

QString DemoRun::Summary() const {
    // Elapsed time is floored at 1 ms so the rate never divides by zero; 450 ticks in 15000 ms
    // give 30.0 ticks per second.
    const double seconds =
        static_cast<double>(std::max<qint64>(1, QDateTime::currentMSecsSinceEpoch() - startMs_)) / 1000.0;
    const qint64 ticks = dlg_.ticks() - startTicks_;
    const qint64 faceTicks = dlg_.ticksWithFace();
    const qint64 faceStepTicks = dlg_.faceStepTicks();
    QString files;
    int written = 0;
    for (const QString& p : dlg_.photos()) {
        // Only photos that exist on disk are counted and listed, one indented line each.
        if (QFileInfo::exists(p)) {
            ++written;
            files += QStringLiteral("  ") + p + QLatin1Char('\n');
        }
    }
    const QString raw = dlg_.folders().rawFrameFile();
    const bool rawWritten = QFileInfo::exists(raw);
    // The face share is 0.0 when there were no face-step ticks; 120 of 150 prints 80.0.
    return QStringLiteral(
               "demo summary\n"
               "  camera: %1\n"
               "  ticks per second: %2 (%3 ticks in %4 s)\n"
               "  ticks with a face found: %5 of %6 face-step ticks (%7%)\n"
               "  time to the first presented frame: %8 ms\n"
               "  photos written: %9\n%10"
               "  virtual camera frame file: %11\n")
        .arg(dlg_.currentDeviceName().isEmpty() ? QStringLiteral("(none)") : dlg_.currentDeviceName())
        .arg(static_cast<double>(ticks) / seconds, 0, 'f', 1)
        .arg(ticks)
        .arg(seconds, 0, 'f', 1)
        .arg(faceTicks)
        .arg(faceStepTicks)
        .arg(faceStepTicks > 0
                 ? 100.0 * static_cast<double>(faceTicks) / static_cast<double>(faceStepTicks)
                 : 0.0,
             0, 'f', 1)
        .arg(dlg_.firstFrameMs())
        .arg(written)
        .arg(files)
        .arg(rawWritten ? raw + QStringLiteral(" (230400 bytes per frame)") : QStringLiteral("not written"));
}

}  // namespace mirla
