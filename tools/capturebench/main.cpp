// mirla_capturebench [--seconds S] [--device N] [--tick MS] [--face] [--save FILE.png]
//
// Runs the live-picture graph and a frame tick on the main thread, as the
// main window does, and prints:
//  - grab-to-tick latency: from the moment a frame reaches the grabber's
//    sink (a pad probe of this tool; the program itself runs nothing on the
//    streaming threads) to the tick that first copies it;
//  - the cost of GetNewestFrame + ConvertGrabbedFrame per tick;
//  - with --face (when the face library is built): the time to the first
//    face and the share of ticks with the face-found flag set;
//  - with --save, the last converted frame is written as a PNG.
#include <QImage>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "capture/CaptureDevices.h"
#include "capture/CaptureGraph.h"
#include "capture/FrameGrabber.h"
#include "capture/PlanarPicture.h"
#include "core/FrameSizes.h"
#if MIRLA_BENCH_FACE
#include "face/FaceStep.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;

struct Arrivals {
    // The mutex guards both byPts and count, because OnBuffer writes them on a streaming thread
    // while the main loop reads them.
    std::mutex mutex;
    std::map<std::int64_t, Clock::time_point> byPts;
    long count = 0;
};

// Runs once for each buffer that reaches the sink pad. Buffers without a valid PTS are neither
// recorded nor counted. A repeated PTS overwrites the earlier arrival time.
GstPadProbeReturn OnBuffer(GstPad*, GstPadProbeInfo* info, gpointer data) {
    auto* arrivals = static_cast<Arrivals*>(data);
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    if (buffer && GST_BUFFER_PTS_IS_VALID(buffer)) {
        std::lock_guard lock(arrivals->mutex);
        arrivals->byPts[static_cast<std::int64_t>(GST_BUFFER_PTS(buffer))] = Clock::now();
        ++arrivals->count;
        // Keeps at most 600 entries by dropping the smallest PTS; at 30 frames a second that is
        // about 20 s of history.
        if (arrivals->byPts.size() > 600) arrivals->byPts.erase(arrivals->byPts.begin());
    }
    return GST_PAD_PROBE_OK;
}

// Uses the nearest rank: the index is p·(n−1) rounded, clamped to the last element. For example,
// with n = 20 and p = 0.95, 18.55 truncates to 18. An empty vector gives 0. The vector is taken by
// value, so the sort leaves the caller's order alone.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(
        v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

double Mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    int device = -1;
    int tickMs = 33;
    bool face = false;
    std::string savePath;
    // An unknown argument, or an option without its value, prints the usage and exits with 2. atof
    // and atoi give 0 for text that is not a number.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (a == "--device" && i + 1 < argc)
            device = std::atoi(argv[++i]);
        else if (a == "--tick" && i + 1 < argc)
            tickMs = std::atoi(argv[++i]);
        else if (a == "--face")
            face = true;
        else if (a == "--save" && i + 1 < argc)
            savePath = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: mirla_capturebench [--seconds S] [--device N] [--tick MS] "
                         "[--face] [--save FILE.png]\n");
            return 2;
        }
    }
    namespace cd = mirla::CaptureDevices;
    namespace cg = mirla::CaptureGraph;
    namespace fg = mirla::FrameGrabber;
    cd::SetProgramFolder(MIRLA_BIN_DIR);
    cd::SetMessageHandler([](int id) { std::fprintf(stderr, "message %d\n", id); });
    const auto names = cd::VideoDeviceNames();
    // Any device number below 1 picks the last listed device. With no devices it stays 0, and the
    // next check fails.
    if (device < 1) {
        // The demo camera is the last one listed.
        device = static_cast<int>(names.size());
    }
    if (device < 1 || cg::BuildPreviewGraph(nullptr, device) < 0 || cg::RunCaptureGraph() < 0) {
        std::fprintf(stderr, "cannot start camera %d\n", device);
        return 1;
    }
    std::printf("camera: %s (device %d)\n", cg::GetOpenedDeviceName().c_str(), device);

    Arrivals arrivals;
    // Both lookups return references of their own, which are released at the end.
    GstElement* sink = gst_bin_get_by_name(GST_BIN(fg::GrabberElement()), "newest");
    GstPad* pad = sink ? gst_element_get_static_pad(sink, "sink") : nullptr;
    // Without the pad no arrivals are recorded, so the latency lists stay empty and their
    // statistics print as 0.
    if (pad) gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, OnBuffer, &arrivals, nullptr);

    std::vector<std::uint8_t> frameBuffer(mirla::kFrameBytes);
    // The face step reads its input from this 320×240 planar picture.
    mirla::capture::PlanarPicture planar(320, 240, 3);
#if MIRLA_BENCH_FACE
    FaceStep faceStep;
    if (face && !faceStep.LoadModel(std::string(MIRLA_BIN_DIR) + "/data/")) {
        std::fprintf(stderr, "face model not found under %s/data/\n", MIRLA_BIN_DIR);
        return 1;
    }
#else
    if (face) {
        std::fprintf(stderr, "built without the face library\n");
        return 1;
    }
#endif
    std::vector<double> latencies, scheduledLatencies, lateness, tickCosts, faceCosts;
    long ticks = 0, ticksWithFrame = 0, faceTicks = 0, faceFoundTicks = 0, converted = 0;
    double firstFace = -1;
    std::int64_t lastSeen = -1;
    long shown = 0;
    const Clock::time_point start = Clock::now();
    const auto period = std::chrono::milliseconds(tickMs);
    // Deadlines advance from start by a fixed period rather than from each wake-up, so lateness
    // never builds up as drift. A deadline already in the past makes sleep_until return at once.
    Clock::time_point next = start + period;
    while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
        std::this_thread::sleep_until(next);
        const Clock::time_point scheduled = next;
        next += period;
        const Clock::time_point tick = Clock::now();
        lateness.push_back(std::chrono::duration<double, std::milli>(tick - scheduled).count());
        ++ticks;
        const std::uint8_t* frame = fg::GetNewestFrame();
        // Frames count only while the graph reports the running state.
        if (frame && cg::GetCaptureGraphState() == cg::kStateRunning) {
            ++ticksWithFrame;
            if (fg::ConvertGrabbedFrame(frame, frameBuffer.data())) ++converted;
            const std::int64_t pts = fg::GetNewestFrameTime();
            // Only the first tick that sees a new PTS records a latency. Later ticks that find the
            // same newest frame add nothing.
            if (pts != lastSeen) {
                lastSeen = pts;
                ++shown;
                std::lock_guard lock(arrivals.mutex);
                const auto it = arrivals.byPts.find(pts);
                // A PTS that was evicted or never probed gives no sample.
                if (it != arrivals.byPts.end()) {
                    latencies.push_back(
                        std::chrono::duration<double, std::milli>(tick - it->second).count());
                    // The same, had the tick woken exactly on time (a frame
                    // that arrived during a late wake-up counts as 0).
                    scheduledLatencies.push_back(std::max(
                        0.0,
                        std::chrono::duration<double, std::milli>(scheduled - it->second).count()));
                }
            }
        }
        // The cost includes the arrival lock and lookup but not the face step below.
        tickCosts.push_back(std::chrono::duration<double, std::milli>(Clock::now() - tick).count());
#if MIRLA_BENCH_FACE
        // Unlike the conversion above, this also runs while the graph is not in the running state,
        // as long as a frame pointer exists.
        if (face && frame) {
            const Clock::time_point f0 = Clock::now();
            mirla::capture::CopyFrameToPlanar(frameBuffer.data(), planar);
            faceStep.TrackFace(planar.data(), 320, 240);
            faceCosts.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - f0).count());
            ++faceTicks;
            if (faceStep.faceFound()) {
                ++faceFoundTicks;
                if (firstFace < 0)
                    firstFace = std::chrono::duration<double>(Clock::now() - start).count();
            }
        }
#endif
    }
    long arrived;
    {
        // The probe may still be counting, so count is read under the lock.
        std::lock_guard lock(arrivals.mutex);
        arrived = arrivals.count;
    }
    const long within = static_cast<long>(
        std::count_if(latencies.begin(), latencies.end(), [&](double ms) { return ms <= tickMs; }));
    std::printf("ran %.1f s, tick period %d ms: %ld ticks, %ld with a frame, %ld converted\n",
                seconds, tickMs, ticks, ticksWithFrame, converted);
    std::printf(
        "frames at the grabber: %ld; shown by a tick: %ld; never shown (a newer one came first): "
        "%ld\n",
        arrived, shown, std::max(0L, arrived - shown));
    std::printf(
        "grab-to-tick latency ms: mean %.2f  p50 %.2f  p95 %.2f  max %.2f  (%ld of %zu within one "
        "tick period)\n",
        Mean(latencies), Percentile(latencies, 0.5), Percentile(latencies, 0.95),
        latencies.empty() ? 0.0 : *std::max_element(latencies.begin(), latencies.end()), within,
        latencies.size());
    const long withinScheduled =
        static_cast<long>(std::count_if(scheduledLatencies.begin(), scheduledLatencies.end(),
                                        [&](double ms) { return ms <= tickMs; }));
    std::printf(
        "  measured to the scheduled tick time: mean %.2f  max %.2f  (%ld of %zu within one tick "
        "period)\n",
        Mean(scheduledLatencies),
        scheduledLatencies.empty()
            ? 0.0
            : *std::max_element(scheduledLatencies.begin(), scheduledLatencies.end()),
        withinScheduled, scheduledLatencies.size());
    std::printf("tick wake-up lateness ms: mean %.2f  p95 %.2f  max %.2f\n", Mean(lateness),
                Percentile(lateness, 0.95),
                lateness.empty() ? 0.0 : *std::max_element(lateness.begin(), lateness.end()));
    std::printf("GetNewestFrame + ConvertGrabbedFrame ms per tick: mean %.3f  p95 %.3f\n",
                Mean(tickCosts), Percentile(tickCosts, 0.95));
    if (face) {
        std::printf(
            "face step: first face after %.2f s; face found in %ld of %ld ticks (%.1f %%); %.2f ms "
            "per tick (p95 %.2f)\n",
            firstFace, faceFoundTicks, faceTicks,
            faceTicks ? 100.0 * static_cast<double>(faceFoundTicks) / static_cast<double>(faceTicks)
                      : 0.0,
            Mean(faceCosts), Percentile(faceCosts, 0.95));
    }
    if (!savePath.empty()) {
        // The QImage uses frameBuffer's memory without copying it, with 320 × 4 bytes per row.
        // frameBuffer outlives the save.
        const QImage shot(frameBuffer.data(), 320, 240, 320 * 4, QImage::Format_RGB32);
        if (!shot.save(QString::fromStdString(savePath)))
            std::fprintf(stderr, "cannot write %s\n", savePath.c_str());
    }
    // The references taken at the lookup are released before the graph is torn down.
    if (pad) gst_object_unref(pad);
    if (sink) gst_object_unref(sink);
    cg::TearDownCaptureGraph();
    return 0;
}
