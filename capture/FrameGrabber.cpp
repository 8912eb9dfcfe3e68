/*
 * Keeps one process-wide State with references to the grabber bin and its parts, plus a copy
 * buffer reused across frames. CreateFrameGrabber builds the bin as queue, videoconvert,
 * videoflip, capsfilter and fakesink, and gives it a ghost "sink" pad before adding it to the
 * graph. ConfigureFrameGrabber then fixes the output format to BGR on the capsfilter, so it must
 * follow creation. ReadGrabbedFormat and GetNewestFrame read the negotiated format; GetNewestFrame
 * also copies the sink's last sample into the buffer and records its timestamp.
 * ReleaseFrameGrabber returns all state to its initial values.
 */
#include "capture/FrameGrabber.h"

#include <gst/video/video.h>

#include <memory>

#include "capture/CaptureResult.h"

namespace mirla::FrameGrabber {

using capture::ElementRef;

namespace {

// The format fields stay 0 until a format is read. newestTime is -1 until a frame with a valid
// timestamp is copied. allocations counts buffer (re)allocations since the last release.
struct State {
    ElementRef grabber;  // the "Sample Grabber" bin
    ElementRef sink;     // its last element, which keeps the newest sample
    ElementRef format;   // its format filter
    std::unique_ptr<std::uint8_t[]> buffer;
    std::size_t bufferSize = 0;
    int allocations = 0;
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;
    std::int64_t newestTime = -1;
};

State& S() {
    static State s;
    return s;
}

// bytesPerPixel is the pixel stride of component 0, 3 for packed BGR. Caps that cannot be parsed
// leave the previous values in place.
void StoreFormat(const GstCaps* caps) {
    GstVideoInfo info;
    if (!caps || !gst_video_info_from_caps(&info, caps)) return;
    State& s = S();
    s.width = GST_VIDEO_INFO_WIDTH(&info);
    s.height = GST_VIDEO_INFO_HEIGHT(&info);
    s.bytesPerPixel = GST_VIDEO_INFO_COMP_PSTRIDE(&info, 0);
}

}  // namespace

int CreateFrameGrabber(GstElement* graph) {
    if (!graph) return capture::kErrPointer;
    // Drops any earlier grabber's references and resets the buffer and counters. State is assigned
    // only at the end, so every failure below leaves no grabber recorded.
    ReleaseFrameGrabber();
    State& s = S();
    ElementRef bin = ElementRef::adopt(gst_bin_new("Sample Grabber"));
    // A short leaky queue: the grabber must never hold the camera back, and
    // an old frame is worth nothing once a newer one exists.
    ElementRef queue = capture::MakeElement("queue", nullptr);
    ElementRef convert = capture::MakeElement("videoconvert", nullptr);
    // Rows bottom row first, as the frame conversion expects.
    ElementRef flip = capture::MakeElement("videoflip", nullptr);
    ElementRef format = capture::MakeElement("capsfilter", nullptr);
    ElementRef sink = capture::MakeElement("fakesink", "newest");
    if (!bin || !queue || !convert || !flip || !format || !sink) return capture::kErrNotFound;
    // leaky 2 drops the oldest queued buffers when full. The limit is two buffers only, because
    // zero bytes and zero time mean no limit.
    g_object_set(queue.get(), "leaky", 2, "max-size-buffers", 2u, "max-size-bytes", 0u,
                 "max-size-time", guint64{0}, nullptr);
    g_object_set(flip.get(), "method", 5 /* vertical-flip */, nullptr);
    // Hand frames over as soon as they arrive; the tick decides when to
    // look. The sink keeps the newest one for the tick to copy.
    g_object_set(sink.get(), "sync", FALSE, "async", FALSE, "qos", FALSE, "enable-last-sample",
                 TRUE, nullptr);
    gst_bin_add_many(GST_BIN(bin.get()), queue.get(), convert.get(), flip.get(), format.get(),
                     sink.get(), nullptr);
    if (!gst_element_link_many(queue.get(), convert.get(), flip.get(), format.get(), sink.get(),
                               nullptr)) {
        return capture::kErrFail;
    }
    capture::PadRef target =
        capture::PadRef::adopt(gst_element_get_static_pad(queue.get(), "sink"));
    // The ghost pad exposes the queue's input as the bin's "sink" pad; ReadGrabbedFormat checks
    // whether that pad is linked.
    GstPad* ghost = gst_ghost_pad_new("sink", target.get());
    if (!ghost || !gst_element_add_pad(bin.get(), ghost)) return capture::kErrFail;
    if (!gst_bin_add(GST_BIN(graph), bin.get())) return capture::kErrFail;
    s.grabber = std::move(bin);
    s.sink = std::move(sink);
    s.format = std::move(format);
    return capture::kOk;
}

int ConfigureFrameGrabber() {
    State& s = S();
    if (!s.format) return capture::kErrPointer;
    capture::CapsPtr caps(
        gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGR", nullptr));
    g_object_set(s.format.get(), "caps", caps.get(), nullptr);
    return capture::kOk;
}

int ReadGrabbedFormat() {
    State& s = S();
    if (!s.grabber) return capture::kErrPointer;
    capture::PadRef pad =
        capture::PadRef::adopt(gst_element_get_static_pad(s.grabber.get(), "sink"));
    // Before negotiation the sink has no current caps, and the call still returns kOk with the
    // format fields unchanged.
    if (!pad || !gst_pad_is_linked(pad.get())) return capture::kErrNotFound;
    capture::PadRef sinkPad =
        capture::PadRef::adopt(gst_element_get_static_pad(s.sink.get(), "sink"));
    capture::CapsPtr caps(sinkPad ? gst_pad_get_current_caps(sinkPad.get()) : nullptr);
    if (caps) StoreFormat(caps.get());
    return capture::kOk;
}

const std::uint8_t* GetNewestFrame() {
    State& s = S();
    if (!s.sink) return nullptr;
    GstSample* raw = nullptr;
    // The property hands back a reference of its own to the newest sample, which SamplePtr adopts;
    // without a sample yet the result is null.
    g_object_get(s.sink.get(), "last-sample", &raw, nullptr);
    capture::SamplePtr sample(raw);
    if (!sample) return nullptr;
    GstBuffer* buffer = gst_sample_get_buffer(sample.get());
    if (!buffer) return nullptr;
    StoreFormat(gst_sample_get_caps(sample.get()));
    const std::size_t size = gst_buffer_get_size(buffer);
    if (size == 0) return nullptr;
    // The buffer is reallocated only when the size changes. For example, 320 x 240 BGR frames of
    // 230400 bytes reuse one buffer, while a switch to 640 x 480 (921600 bytes) allocates again
    // and raises the count.
    if (size != s.bufferSize) {
        s.buffer.reset();
        s.buffer = std::make_unique<std::uint8_t[]>(size);
        s.bufferSize = size;
        ++s.allocations;
    }
    // A short copy returns null, leaves the buffer partly overwritten and keeps the previous
    // newestTime.
    if (gst_buffer_extract(buffer, 0, s.buffer.get(), size) != size) return nullptr;
    s.newestTime =
        GST_BUFFER_PTS_IS_VALID(buffer) ? static_cast<std::int64_t>(GST_BUFFER_PTS(buffer)) : -1;
    return s.buffer.get();
}

int GetGrabbedWidth() { return S().width; }
int GetGrabbedHeight() { return S().height; }
int GetGrabbedBytesPerPixel() { return S().bytesPerPixel; }
std::size_t GetFrameBufferSize() { return S().bufferSize; }
int GetFrameBufferAllocations() { return S().allocations; }
std::int64_t GetNewestFrameTime() { return S().newestTime; }
GstElement* GrabberElement() { return S().grabber.get(); }

// Only the module's references are dropped; the bin is not removed from the graph here. Afterwards
// CreateFrameGrabber can start again from initial state.
void ReleaseFrameGrabber() {
    State& s = S();
    s.buffer.reset();
    s.bufferSize = 0;
    s.allocations = 0;
    s.width = s.height = s.bytesPerPixel = 0;
    s.newestTime = -1;
    s.sink.reset();
    s.format.reset();
    s.grabber.reset();
}

}  // namespace mirla::FrameGrabber
