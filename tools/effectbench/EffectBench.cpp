// Prints, as medians over many runs, what the effect engine costs per frame:
// every image effect on the 320 x 240 frame and on an 80 x 60 thumbnail, a
// layer, an animation picture and face overlays, the thumbnail compositions,
// and the effect steps of a frame tick (display from the frame, the applied
// effect, the small frame, the previews of the shown list) for each category.
//
//   effect_bench [--program FOLDER] [--runs N]
//
// Without --program the effect pictures are generated into a temporary
// folder: opaque-to-clear alpha ramps, so that no pixel can be skipped as
// fully clear (slower than the real, mostly clear artwork).
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

#include "core/FrameRoutines.h"
#include "core/FrameSizes.h"
#include "effects/EffectCatalogue.h"
#include "effects/EffectRenderer.h"
#include "effects/EffectSelection.h"
#include "effects/kernels/ImageEffects.h"
#include "effects/kernels/Overlays.h"

using namespace mirla;

namespace {

// Timed runs per figure. main sets it from --runs with a floor of 11, so a value that is not a
// number (toInt gives 0) still yields 11 runs.
int g_runs = 400;

// CPU time of this thread: on a machine shared with builds the wall clock
// also counts the time the thread waited for a core.
double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds and nanoseconds are combined into microseconds, the same unit as WallMicros, so
    // MedianMicros can subtract either pair of readings directly.
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}
// Uses the steady clock, so differences cannot go negative if the system time changes. Only
// differences are used; the epoch itself means nothing here.
double WallMicros() {
    return std::chrono::duration<double, std::micro>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Picks the middle element by a partial sort, which reorders v in place. For an even count it
// takes the upper of the two middle values, e.g. index 200 of 400 runs. v must not be empty, which
// the floor of 11 runs ensures.
double Median(std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

struct Figure {
    double cpu = 0;
    double wall = 0;
};

// Runs the work five times untimed, then g_runs times timed. It reports the CPU and wall medians
// separately, so the two figures of a row can come from different runs.
Figure MedianMicros(const std::function<void()>& work) {
    for (int i = 0; i < 5; ++i) work();  // warm caches
    std::vector<double> cpu, wall;
    cpu.reserve(static_cast<std::size_t>(g_runs));
    wall.reserve(static_cast<std::size_t>(g_runs));
    for (int i = 0; i < g_runs; ++i) {
        // The wall readings are taken inside the CPU readings, so the CPU figure also covers the
        // two wall clock reads.
        const double c0 = ThreadMicros(), w0 = WallMicros();
        work();
        const double w1 = WallMicros(), c1 = ThreadMicros();
        cpu.push_back(c1 - c0);
        wall.push_back(w1 - w0);
    }
    return {Median(cpu), Median(wall)};
}

void Row(const char* what, Figure f) {
    // The label is padded to 44 columns so the figures line up; a longer label pushes its figures
    // to the right.
    std::printf("  %-44s %9.1f us cpu %9.1f us wall\n", what, f.cpu, f.wall);
}

// A picture with an alpha ramp from opaque (top) to nearly clear (bottom).
bool WriteRamp(const QString& path, int w, int h, QColor colour) {
    // Creates the folder part of the path first, so the save does not fail inside a fresh
    // temporary folder.
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        // Alpha falls linearly from 255 on the first row to 5 on the last. For h = 240, row 120
        // gets 255 - 30000 / 239 = 255 - 125 = 130. The max keeps a one-row picture from dividing
        // by zero.
        colour.setAlpha(255 - 250 * y / std::max(1, h - 1));
        for (int x = 0; x < w; ++x) image.setPixelColor(x, y, colour);
    }
    return image.save(path);
}

// Writes the pictures the catalogue later loads: face pictures at 400 x 400, layers at 640 x 480
// and animation pictures at 320 x 240, each in its own colour. The user effects go to the user
// folder.
void GenerateArtwork(const QString& program, const QString& user) {
    for (int k = 0; k < kFacePictureCount; ++k)
        WriteRamp(EffectCatalogue::FacePicturePath(program, k), 400, 400, QColor(200, 40, 40));
    for (int k = 0; k < kLayerCount; ++k)
        WriteRamp(EffectCatalogue::LayerPicturePath(program, k), 640, 480, QColor(40, 200, 40));
    for (int a = 0; a < kAnimationCount; ++a)
        for (int k = 0; k < kAnimationPictureCount; ++k)
            WriteRamp(EffectCatalogue::AnimationPicturePath(program, a, k), 320, 240,
                      QColor(250, 220, 60));
    // Twenty user effects, every other one a face picture: the largest user list.
    for (int i = 0; i < kMaxUserEffects; ++i) {
        // Odd indices get the FE prefix and even ones BK, with the index in two zero-padded
        // digits. For example, i = 0 gives BK_00.png and i = 1 gives FE_01.png.
        const QString name = QStringLiteral("%1_%2.png").arg(i % 2 ? "FE" : "BK").arg(i, 2, 10, QLatin1Char('0'));
        WriteRamp(user + QLatin1Char('/') + name, 320, 240, QColor(60, 60, 220));
    }
}

// Every view callback does nothing, so showing and selecting categories costs only the selection's
// own work.
struct NullView : EffectSelectionView {
    void ShowEffectList(int, int, bool) override {}
    void SetSliderPosition(int) override {}
    void SetSliderShown(bool, bool) override {}
    void SetSliderLabel(const QString&) override {}
    void DrawLevelLabel(const QString&) override {}
};

// The window's buffers, allocated once as the main window does.
struct Buffers {
    std::vector<std::uint8_t> frame = std::vector<std::uint8_t>(kFrameBytes);
    Bitmap32 display{kFrameWidth, kFrameHeight};
    std::vector<std::uint8_t> scratch = std::vector<std::uint8_t>(kFrameBytes);
    std::vector<std::uint8_t> small = std::vector<std::uint8_t>(kThumbBytes);
    Bitmap32 smallBitmap{kThumbWidth, kThumbHeight};
    std::vector<std::uint8_t> smallScratch = std::vector<std::uint8_t>(kThumbBytes);
    // Twenty thumbnail bitmaps, each allocated to thumbnail size in the constructor.
    std::array<Bitmap32, 20> thumbs;
    // 640 x 480 x 4 bytes of working space, passed to every effect, frame and thumbnail call.
    std::vector<std::uint8_t> kaleidoscope = std::vector<std::uint8_t>(640 * 480 * 4);

    Buffers() {
        for (std::size_t i = 0; i < frame.size(); ++i)
            frame[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : (i * 2654435761u) >> 24);
        for (Bitmap32& t : thumbs) t.allocate(kThumbWidth, kThumbHeight);
        display.setBits(frame.data(), frame.size());
        // The thumbnail source is built once here, so Small() and smallBitmap hold content before
        // any bench runs.
        ShrinkFrame(frame.data(), small.data(), 320, 240, 4, 80, 60, 4);
        smallBitmap.setBits(small.data(), small.size());
    }
    // Views are 320 x 240 with 1280-byte rows and 80 x 60 with 320-byte rows, four bytes per pixel
    // as the frame filling assumes.
    ConstPixelView Frame() const { return {frame.data(), 320, 240, 1280}; }
    PixelView Scratch() { return {scratch.data(), 320, 240, 1280}; }
    ConstPixelView Small() const { return {small.data(), 80, 60, 320}; }
    PixelView SmallScratch() { return {smallScratch.data(), 80, 60, 320}; }
    // Main and Thumbs bundle the same shared buffers. Every bench writes into display, scratch,
    // thumbs and kaleidoscope, so each figure overwrites the output of the one before.
    EffectFrameBuffers Main() { return {Frame(), display.view(), Scratch(), kaleidoscope}; }
    EffectThumbBuffers Thumbs() {
        return {Small(), smallBitmap.view(), SmallScratch(), kaleidoscope, thumbs};
    }
};

// Indexed by effect number; the effect loops use only the first kKernelEffectCount entries.
const char* const kEffectNames[kImageEffectCount] = {
    "Tint", "Contrast", "Brightness", "Mirror", "Mosaic", "Color (green)", "Color (red)",
    "Kaleidoscope", "Firework", "Lighting"};
const char* const kCategoryNames[kCategoryCount] = {"Background", "Face", "Image",
                                                    "User-defined"};

void BenchFrames(const EffectCatalogue& catalogue, Buffers& b) {
    std::printf("320 x 240 frame (into the display picture):\n");
    char label[64];
    // Each kernel effect runs at level 1.0, which the labels show as 255.
    for (int k = 0; k < kKernelEffectCount; ++k) {
        std::snprintf(label, sizeof label, "%d %s (level 255)", k, kEffectNames[k]);
        Row(label, MedianMicros([&] {
                ApplyImageEffect(k, b.Frame(), b.Scratch(), b.display.view(), 1.0, b.kaleidoscope);
            }));
    }
    // Mosaic again, at about half level: 127 / 255 = 0.498.
    Row("4 Mosaic (level 127)", MedianMicros([&] {
            ApplyMosaic(b.Frame(), b.Scratch(), b.display.view(), 127 / 255.0);
        }));
    Row("8 Firework picture (full-frame overlay)", MedianMicros([&] {
            // Animation 0, picture 3, drawn at full level over the display picture.
            DrawFullOverlay(b.display.view(), catalogue.AnimationPicture(0, 3).view(), 255);
        }));
    Row("background layer (level 255)", MedianMicros([&] {
            DrawFullOverlay(b.display.view(), catalogue.LayerPicture(0).view(), 255);
        }));
    Row("background layer (level 127)", MedianMicros([&] {
            DrawFullOverlay(b.display.view(), catalogue.LayerPicture(0).view(), 127);
        }));
    // One overlay object is reused across all runs and face sizes.
    FaceOverlayPicture overlay;
    // Face sides 47 to 100 with the face at 120, 90; the label reports three times the side as the
    // overlay size, e.g. 47 gives 141 x 141.
    for (int side : {47, 60, 80, 100}) {
        std::snprintf(label, sizeof label, "face overlay, face %d (%d x %d)", side, 3 * side,
                      3 * side);
        Row(label, MedianMicros([&] {
                DrawFaceOverlay(b.display.view(), catalogue.FacePicture(1).view(), 120, 90, side,
                                255, overlay);
            }));
    }
}

void BenchThumbs(const EffectCatalogue& catalogue, Buffers& b) {
    std::printf("80 x 60 thumbnail:\n");
    char label[64];
    // The same kernels on the 80 x 60 thumbnail, at level 0.6, always drawn into the first
    // thumbnail bitmap.
    for (int k = 0; k < kKernelEffectCount; ++k) {
        std::snprintf(label, sizeof label, "%d %s", k, kEffectNames[k]);
        Row(label, MedianMicros([&] {
                ApplyImageEffect(k, b.Small(), b.SmallScratch(), b.thumbs[0].view(), 0.6,
                                 b.kaleidoscope);
            }));
    }
    Row("ComposeLayerThumb", MedianMicros([&] {
            ComposeLayerThumb(catalogue.LayerThumbSource(0).view(), b.smallBitmap.view(),
                              b.thumbs[0].view());
        }));
    Row("ComposeFaceThumb (face 60)", MedianMicros([&] {
            ComposeFaceThumb(catalogue.FaceThumbSource(0).view(), b.smallBitmap.view(),
                             b.thumbs[0].view(), 120, 90, 60);
        }));
}

// Steps 6 and 8 to 10 of the frame tick with one category shown and applied.
void BenchTicks(EffectCatalogue& catalogue, Buffers& b) {
    std::printf("effect steps of a frame tick, category shown and applied (face 60 found):\n");
    NullView view;
    EffectSelection selection(catalogue, view, {}, false);
    EffectRenderer renderer(catalogue);
    const FaceRecord face{120, 90, 60};
    PreviewPulse pulse;
    struct Case {
        int category, effect;
        const char* what;
    } cases[] = {
        {kBackgroundCategory, 0, "layer 0"},       {kFaceCategory, 1, "face picture 1"},
        {kImageCategory, kTint, "Tint"},           {kImageCategory, kMosaic, "Mosaic"},
        {kImageCategory, kKaleidoscope, "Kaleidoscope"}, {kImageCategory, kFirework, "Firework"},
        {kUserCategory, 1, "user face picture"},   {kUserCategory, 0, "user background"},
    };
    char label[80];
    // Each case first shows its category, then selects the effect only when it is not already both
    // selected and applied in that category. This gives the same state whichever case ran before.
    for (const Case& c : cases) {
        selection.ShowCategory(c.category);
        if (selection.state().selectedEffect != c.effect ||
            selection.state().appliedCategory != c.category) {
            selection.SelectEffect(c.effect);
        }
        // The label names the category and the effect, and counts the items that category lists
        // with the loaded user effect count.
        std::snprintf(label, sizeof label, "%s: %s (%d listed)", kCategoryNames[c.category],
                      c.what, EffectItemCount(c.category, catalogue.userEffects().count()));
        Row(label, MedianMicros([&] {
                // Each run advances the animation, sets the display and small pictures from the
                // frame bytes again, draws the applied effect and the previews at the current
                // pulse level, then advances the pulse. Animated effects and the pulse therefore
                // step through their states across runs.
                selection.AdvanceAnimation();
                b.display.setBits(b.frame.data(), b.frame.size());
                renderer.DrawAppliedEffect(selection.state(), face, true, b.Main(), nullptr);
                ShrinkFrame(b.frame.data(), b.small.data(), 320, 240, 4, 80, 60, 4);
                b.smallBitmap.setBits(b.small.data(), b.small.size());
                renderer.DrawThumbnails(selection.state(), face, pulse.level, b.Thumbs());
                pulse.Advance();
            }));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Must happen before QGuiApplication is built. Offscreen lets the bench run without a display,
    // while a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString program;
    const QStringList args = app.arguments();
    // Any unknown argument, or an option without its value, prints the usage and exits with 2.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--program") && i + 1 < args.size()) {
            program = args[++i];
        } else if (args[i] == QLatin1String("--runs") && i + 1 < args.size()) {
            g_runs = std::max(11, args[++i].toInt());
        } else {
            std::fprintf(stderr, "usage: effect_bench [--program FOLDER] [--runs N]\n");
            return 2;
        }
    }
    // Created in both cases. With --program only its path is used, to name a user folder that
    // nothing writes into.
    QTemporaryDir temp;
    QString userFolder;
    if (program.isEmpty()) {
        if (!temp.isValid()) {
            std::fprintf(stderr, "effectbench: no temporary folder\n");
            return 1;
        }
        // Program pictures go to the folder root and user effects to its user effects subfolder.
        program = temp.path();
        userFolder = temp.path() + QStringLiteral("/user effects");
        GenerateArtwork(program, userFolder);
    } else {
        userFolder = temp.path() + QStringLiteral("/user effects");  // empty
    }

    EffectCatalogue catalogue;
    QElapsedTimer loading;
    loading.start();
    // Loading is timed once: CPU in milliseconds from the thread clock, wall from the elapsed
    // timer.
    const double loadCpu0 = ThreadMicros();
    catalogue.LoadEffectPictures(program, userFolder);
    const double loadCpu = (ThreadMicros() - loadCpu0) / 1000.0;
    std::printf("effectbench: %d runs per figure, medians; pictures from %s\n", g_runs,
                program == temp.path() ? "generated artwork" : qPrintable(program));
    std::printf("loading every effect picture: %.0f ms cpu, %lld ms wall (%d user effects)\n",
                loadCpu, static_cast<long long>(loading.elapsed()),
                catalogue.userEffects().count());

    // Buffers are built after loading and shared by the three benches, which run in this order.
    Buffers buffers;
    BenchFrames(catalogue, buffers);
    BenchThumbs(catalogue, buffers);
    BenchTicks(catalogue, buffers);
    return 0;
}
