/*
 * Helpers for the capture tests. WaitUntil polls a condition while pumping the Qt event loop, so
 * posted events are delivered between checks. WriteClip builds a throwaway GStreamer pipeline that
 * encodes solid two-tone RGB frames into an MJPEG AVI file. It pushes every frame through the
 * appsrc before signalling end of stream, then blocks on the bus for the end-of-stream or error
 * message and tears the pipeline down either way.
 */
#include "CaptureTestSupport.h"

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <thread>

namespace capture_test {

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // Events are processed before each check, so a condition that depends on posted events can
    // turn true; the 10 ms sleep keeps the loop from spinning.
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last pass after the deadline, so a condition met during the final sleep still counts.
    QCoreApplication::processEvents();
    return done();
}

bool WriteClip(const std::string& path, int width, int height, int frames, std::uint32_t top,
               std::uint32_t bottom) {
    // GStreamer must be initialised before a pipeline can be parsed, and this runs gst_init only
    // once per process.
    if (!gst_is_initialized()) gst_init(nullptr, nullptr);
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(
        "appsrc name=in format=time ! videoconvert ! jpegenc quality=95 ! avimux ! filesink "
        "name=out",
        &error);
    // On a parse failure only the error needs freeing, since nothing else was created yet.
    if (!pipeline) {
        if (error) g_error_free(error);
        return false;
    }
    GstElement* in = gst_bin_get_by_name(GST_BIN(pipeline), "in");
    GstElement* out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    g_object_set(out, "location", path.c_str(), nullptr);
    GstCaps* caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGB", "width",
                                        G_TYPE_INT, width, "height", G_TYPE_INT, height,
                                        "framerate", GST_TYPE_FRACTION, 30, 1, nullptr);
    g_object_set(in, "caps", caps, nullptr);
    gst_caps_unref(caps);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    // Rows are padded to a multiple of 4 bytes, as raw RGB video is laid out in GStreamer; a width
    // of 10 gives 30 bytes of pixels, rounded up to 32.
    const int stride = (width * 3 + 3) & ~3;
    for (int f = 0; f < frames; ++f) {
        GstBuffer* buffer =
            gst_buffer_new_allocate(nullptr, static_cast<gsize>(stride) * height, nullptr);
        GstMapInfo map;
        gst_buffer_map(buffer, &map, GST_MAP_WRITE);
        for (int y = 0; y < height; ++y) {
            // Rows above height / 2 take top; with an odd height such as 5, the middle row 2 is
            // already bottom.
            const std::uint32_t c = y < height / 2 ? top : bottom;
            for (int x = 0; x < width; ++x) {
                std::uint8_t* p = map.data + static_cast<std::size_t>(y) * stride + x * 3;
                // Colours are read as 0xRRGGBB, so 0x102030 writes the bytes 0x10, 0x20, 0x30.
                p[0] = static_cast<std::uint8_t>(c >> 16);
                p[1] = static_cast<std::uint8_t>(c >> 8);
                p[2] = static_cast<std::uint8_t>(c);
            }
        }
        gst_buffer_unmap(buffer, &map);
        // Timestamps at 30 frames a second: frame 3 starts at 3/30 s = 100 ms and lasts a
        // thirtieth of a second.
        GST_BUFFER_PTS(buffer) = gst_util_uint64_scale(static_cast<guint64>(f), GST_SECOND, 30);
        GST_BUFFER_DURATION(buffer) = GST_SECOND / 30;
        // The appsrc takes ownership of the pushed buffer, so it is not unreffed here.
        gst_app_src_push_buffer(GST_APP_SRC(in), buffer);
    }
    gst_app_src_end_of_stream(GST_APP_SRC(in));
    GstBus* bus = gst_element_get_bus(pipeline);
    // Waits up to 20 seconds. Only a reached end of stream means the file was fully written; an
    // error or a timeout yields false.
    GstMessage* msg = gst_bus_timed_pop_filtered(
        bus, 20 * GST_SECOND, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool ok = msg && GST_MESSAGE_TYPE(msg) == GST_MESSAGE_EOS;
    if (msg) gst_message_unref(msg);
    gst_object_unref(bus);
    // The pipeline is set to NULL before the last references to it and its elements are dropped.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(in);
    gst_object_unref(out);
    gst_object_unref(pipeline);
    return ok;
}

}  // namespace capture_test
