/*
 * Feeds frames from a generator into an appsrc from a thread of its own, so a rendered demo scene
 * or a looping clip file acts in the capture graph like a live webcam. A FrameGenerator supplies
 * the caps and, on each call to next, one buffer with the time it is due. DemoGenerator renders
 * around a portrait picture, and ClipGenerator pulls decoded buffers from a private pipeline. The
 * create functions return null when the generator or the appsrc cannot be made. start launches
 * run, which waits for each buffer's due time, clears its timestamps and pushes it, holding frames
 * back while a watched file is gone.
 */
#include "capture/SyntheticCamera.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/video/video.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <chrono>
#include <filesystem>
#include <vector>

#include "capture/DemoScene.h"

namespace mirla::capture {

namespace {

// Integer division, so a rate that does not divide a second evenly rounds the frame length down.
constexpr GstClockTime kDemoFrameTime = GST_SECOND / kDemoFps;

// The shipped photo carries a colour profile that libpng complains about on
// every start; the profile changes nothing here, so its chunk is left out
// before decoding. Anything unexpected in the file falls back to the bytes
// as they are.
QImage LoadWithoutColourProfile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    QByteArray cleaned;
    if (bytes.startsWith(QByteArray(kSignature, 8))) {
        cleaned = bytes.left(8);
        qsizetype pos = 8;
        // Each chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte CRC,
        // hence length + 12. A chunk with 13 data bytes spans 25 bytes, and the loop stops once
        // fewer than 12 bytes remain.
        while (pos + 12 <= bytes.size()) {
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + pos);
            const qsizetype length = (qsizetype{p[0]} << 24) | (qsizetype{p[1]} << 16) |
                                     (qsizetype{p[2]} << 8) | qsizetype{p[3]};
            const qsizetype chunk = length + 12;
            // A chunk running past the end of the file abandons the cleaning, and the original
            // bytes are decoded instead.
            if (length < 0 || pos + chunk > bytes.size()) {
                cleaned.clear();
                break;
            }
            if (bytes.mid(pos + 4, 4) != "iCCP") cleaned += bytes.mid(pos, chunk);
            pos += chunk;
        }
    }
    QImage image;
    // Falls back to the unmodified bytes when cleaning was abandoned or its result does not
    // decode.
    if (cleaned.isEmpty() || !image.loadFromData(cleaned, "PNG")) image.loadFromData(bytes, "PNG");
    // Three bytes per pixel in red, green, blue order, which the plane split in DemoGenerator
    // relies on.
    return image.convertToFormat(QImage::Format_RGB888);
}

class DemoGenerator final : public FrameGenerator {
public:
    explicit DemoGenerator(const std::string& portraitPath) {
        const QImage image = LoadWithoutColourProfile(portraitPath);
        // An unreadable portrait leaves portrait_ empty and view_ at its default.
        if (image.isNull()) return;
        const int w = image.width();
        const int h = image.height();
        portrait_.assign(static_cast<std::size_t>(w) * h * 3, 0);
        std::uint8_t* planes[3] = {portrait_.data(),
                                   portrait_.data() + static_cast<std::size_t>(w) * h,
                                   portrait_.data() + static_cast<std::size_t>(w) * h * 2};
        for (int y = 0; y < h; ++y) {
            const uchar* row = image.constScanLine(y);
            for (int x = 0; x < w; ++x) {
                // Splits the interleaved red, green and blue bytes into three planes; pixel (x, y)
                // goes to offset y * w + x of each plane.
                for (int c = 0; c < 3; ++c) planes[c][y * w + x] = row[x * 3 + c];
            }
        }
        // view_ points into portrait_, which is never resized afterwards, so these pointers stay
        // valid.
        view_ = {planes[0], planes[1], planes[2], w, h};
    }
    CapsPtr caps() const override {
        // BGR at three bytes per pixel, matching kBytes in next.
        return CapsPtr(gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGR", "width",
                                           G_TYPE_INT, kDemoWidth, "height", G_TYPE_INT,
                                           kDemoHeight, "framerate", GST_TYPE_FRACTION, kDemoFps, 1,
                                           nullptr));
    }
    BufferPtr next(GstClockTime* due) override {
        constexpr gsize kBytes = static_cast<gsize>(kDemoWidth) * kDemoHeight * 3;
        BufferPtr buffer(gst_buffer_new_allocate(nullptr, kBytes, nullptr));
        GstMapInfo map;
        // A failed allocation or map gives null without advancing frame_, so run simply asks
        // again.
        if (!buffer || !gst_buffer_map(buffer.get(), &map, GST_MAP_WRITE)) return nullptr;
        // Scene time follows the frame count, not the clock; at a rate of 30, frame 45 renders
        // second 1.5.
        const double seconds = static_cast<double>(frame_) / kDemoFps;
        RenderDemoFrame(view_, seconds, map.data);
        gst_buffer_unmap(buffer.get(), &map);
        *due = frame_ * kDemoFrameTime;
        GST_BUFFER_DURATION(buffer.get()) = kDemoFrameTime;
        ++frame_;
        return buffer;
    }

private:
    std::vector<std::uint8_t> portrait_;  // planes red, green, blue
    PortraitView view_;
    std::uint64_t frame_ = 0;
};

// Decodes a clip with its own small pipeline and hands out its buffers in a
// loop; the capture graph never sees the decoder, so looping needs no seek
// in the live graph.
class ClipGenerator final : public FrameGenerator {
public:
    static std::unique_ptr<ClipGenerator> Open(const std::string& path, bool audio) {
        EnsureGstInit();
        // The launch text is a constant; the path only ever becomes the
        // file source's "location" property.
        const char* launch =
            audio ? "filesrc name=file ! decodebin ! audioconvert ! audioresample ! "
                    "audio/x-raw,format=S16LE,layout=interleaved,rate=48000,channels=2 ! "
                    "appsink name=out sync=false max-buffers=8"
                  : "filesrc name=file ! decodebin ! videoconvert ! video/x-raw,format=BGR ! "
                    "appsink name=out sync=false max-buffers=4";
        GError* raw = nullptr;
        // gst_parse_launch can return a pipeline together with a non-fatal error; either one
        // counts as failure here.
        ElementRef pipeline = ElementRef::adopt(gst_parse_launch(launch, &raw));
        ErrorPtr error(raw);
        if (!pipeline || error) return nullptr;
        auto gen = std::unique_ptr<ClipGenerator>(new ClipGenerator);
        gen->pipeline_ = std::move(pipeline);
        ElementRef file =
            ElementRef::adopt(gst_bin_get_by_name(GST_BIN(gen->pipeline_.get()), "file"));
        gen->sink_ = ElementRef::adopt(gst_bin_get_by_name(GST_BIN(gen->pipeline_.get()), "out"));
        // gen is destroyed on return, and its destructor sets the pipeline to NULL.
        if (!file || !gen->sink_) return nullptr;
        g_object_set(file.get(), "location", path.c_str(), nullptr);
        // Preroll to learn the clip's format before the graph asks for it.
        gst_element_set_state(gen->pipeline_.get(), GST_STATE_PAUSED);
        // Waits up to 5 seconds for the preroll; a change still pending after that, or a failed
        // one, rejects the clip.
        if (gst_element_get_state(gen->pipeline_.get(), nullptr, nullptr, 5 * GST_SECOND) !=
            GST_STATE_CHANGE_SUCCESS) {
            gst_element_set_state(gen->pipeline_.get(), GST_STATE_NULL);
            return nullptr;
        }
        // A timeout of 0 is enough because a successful preroll has the sample ready.
        SamplePtr preroll(gst_app_sink_try_pull_preroll(GST_APP_SINK(gen->sink_.get()), 0));
        if (!preroll || !gst_sample_get_caps(preroll.get())) {
            gst_element_set_state(gen->pipeline_.get(), GST_STATE_NULL);
            return nullptr;
        }
        // Copied, because the caps belong to the sample, which is released on return.
        gen->caps_.reset(gst_caps_copy(gst_sample_get_caps(preroll.get())));
        // With sync=false the private pipeline is held back only by the appsink's max-buffers, not
        // by a clock; run does the pacing.
        gst_element_set_state(gen->pipeline_.get(), GST_STATE_PLAYING);
        return gen;
    }
    ~ClipGenerator() override {
        if (pipeline_) gst_element_set_state(pipeline_.get(), GST_STATE_NULL);
    }
    CapsPtr caps() const override { return CapsPtr(gst_caps_copy(caps_.get())); }

    BufferPtr next(GstClockTime* due) override {
        GstAppSink* sink = GST_APP_SINK(sink_.get());
        // Waits at most 100 ms, so run can check stop_ and presence between tries.
        SamplePtr sample(gst_app_sink_try_pull_sample(sink, 100 * GST_MSECOND));
        if (!sample) {
            // At end of stream this seeks back to the start; the call itself still yields nothing.
            if (gst_app_sink_is_eos(sink)) Rewind();
            return nullptr;
        }
        GstBuffer* buffer = gst_sample_get_buffer(sample.get());
        if (!buffer) return nullptr;
        // A buffer without a timestamp is given the end time of the one before it.
        const GstClockTime pts = GST_BUFFER_PTS_IS_VALID(buffer) ? GST_BUFFER_PTS(buffer) : last_;
        const GstClockTime duration =
            GST_BUFFER_DURATION_IS_VALID(buffer) ? GST_BUFFER_DURATION(buffer) : kDemoFrameTime;
        // For example, a pts of 2.0 s with a duration of 0.04 s leaves last_ at 2.04 s.
        last_ = pts + duration;
        *due = loopOffset_ + pts;
        // An extra reference lets the buffer outlive the sample released on return.
        return BufferPtr(gst_buffer_ref(buffer));
    }

private:
    ClipGenerator() = default;
    void Rewind() {
        // The next pass starts where this one ended, so the stream's times
        // keep rising from loop to loop.
        loopOffset_ += last_ > 0 ? last_ : kDemoFrameTime;
        last_ = 0;
        gst_element_seek_simple(
            pipeline_.get(), GST_FORMAT_TIME,
            static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT), 0);
    }

    ElementRef pipeline_;
    ElementRef sink_;
    CapsPtr caps_;
    GstClockTime loopOffset_ = 0;
    GstClockTime last_ = 0;
};

}  // namespace

SyntheticCamera::SyntheticCamera(std::unique_ptr<FrameGenerator> generator, std::string watchedPath)
    : generator_(std::move(generator)), path_(std::move(watchedPath)) {
    // Without an appsrc the camera cannot work; the create functions check appsrc_ and return
    // null.
    appsrc_ = MakeElement("appsrc", nullptr);
    if (!appsrc_) return;
    CapsPtr caps = generator_->caps();
    // Live, timestamped on arrival like a webcam; when nobody takes the
    // frames (a stopped graph) old ones are dropped rather than queued.
    g_object_set(appsrc_.get(), "caps", caps.get(), "format", GST_FORMAT_TIME, "is-live", TRUE,
                 "do-timestamp", TRUE, "block", FALSE, "max-buffers", guint64{2}, "leaky-type", 2,
                 nullptr);
}

SyntheticCamera::~SyntheticCamera() {
    {
        std::lock_guard lock(mutex_);
        // stop_ is set under the mutex, so run cannot miss the wake-up between checking stop_ and
        // starting to wait.
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

std::unique_ptr<SyntheticCamera> SyntheticCamera::CreateDemo(const std::string& portraitPath) {
    EnsureGstInit();
    auto camera = std::unique_ptr<SyntheticCamera>(
        new SyntheticCamera(std::make_unique<DemoGenerator>(portraitPath), std::string()));
    return camera->appsrc_ ? std::move(camera) : nullptr;
}

std::unique_ptr<SyntheticCamera> SyntheticCamera::CreateFileVideo(const std::string& path) {
    auto generator = ClipGenerator::Open(path, false);
    if (!generator) return nullptr;
    auto camera = std::unique_ptr<SyntheticCamera>(new SyntheticCamera(std::move(generator), path));
    return camera->appsrc_ ? std::move(camera) : nullptr;
}

std::unique_ptr<SyntheticCamera> SyntheticCamera::CreateFileAudio(const std::string& path) {
    auto generator = ClipGenerator::Open(path, true);
    if (!generator) return nullptr;
    auto camera = std::unique_ptr<SyntheticCamera>(new SyntheticCamera(std::move(generator), path));
    return camera->appsrc_ ? std::move(camera) : nullptr;
}

CapsPtr SyntheticCamera::caps() const { return generator_->caps(); }

void SyntheticCamera::start() {
    // A second call, or a camera without an appsrc, does nothing.
    if (thread_.joinable() || !appsrc_) return;
    thread_ = std::thread([this] { run(); });
}

bool SyntheticCamera::present() const {
    if (path_.empty()) return true;
    std::error_code ec;
    // With an error_code the call does not throw; an error reads as absent.
    return std::filesystem::exists(path_, ec);
}

void SyntheticCamera::run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    Clock::time_point nextPresenceCheck = start;
    bool isPresent = true;
    bool realign = true;  // the next buffer fixes the time base
    // The lock is held except around the generator and push calls, so the destructor's stop
    // request is seen at the next wait.
    std::unique_lock lock(mutex_);
    while (!stop_) {
        const Clock::time_point now = Clock::now();
        if (now >= nextPresenceCheck) {
            isPresent = present();
            // The check runs at most every 100 ms, however fast frames arrive.
            nextPresenceCheck = now + std::chrono::milliseconds(100);
        }
        if (!isPresent) {
            // An unplugged device delivers nothing; when it returns it goes
            // on from now rather than catching up on the frames it missed.
            wake_.wait_for(lock, std::chrono::milliseconds(50));
            realign = true;
            continue;
        }
        lock.unlock();
        GstClockTime due = 0;
        BufferPtr buffer = generator_->next(&due);
        lock.lock();
        // No buffer (a pull timeout, a rewind or a failed allocation) just loops again, which also
        // rechecks stop_ and presence.
        if (!buffer) continue;
        if (realign) {
            // Sets the time base so this buffer is due right now; a due time of 5 s, for example,
            // puts start 5 s in the past, and later buffers keep their spacing from it.
            start = Clock::now() - std::chrono::nanoseconds(due);
            realign = false;
        }
        // True only when stop_ was set during the wait; a timeout means the buffer is due.
        if (wake_.wait_until(lock, start + std::chrono::nanoseconds(due),
                             [this] { return stop_; })) {
            break;
        }
        // Let the source stamp the frame with the pipeline's clock on
        // arrival, as a webcam's driver does.
        buffer.reset(gst_buffer_make_writable(buffer.release()));
        GST_BUFFER_PTS(buffer.get()) = GST_CLOCK_TIME_NONE;
        GST_BUFFER_DTS(buffer.get()) = GST_CLOCK_TIME_NONE;
        lock.unlock();
        // The appsrc takes over the buffer. The push runs without the lock so that a slow push
        // does not hold up the destructor.
        gst_app_src_push_buffer(GST_APP_SRC(appsrc_.get()), buffer.release());
        lock.lock();
    }
}

}  // namespace mirla::capture
