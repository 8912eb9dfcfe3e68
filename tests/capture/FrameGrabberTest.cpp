// The grabber on its own: frames pushed by the test through an appsrc, so
// the format can change between polls as a renegotiating camera's would.
#include <gst/app/gstappsrc.h>
#include <gtest/gtest.h>

#include <vector>

#include "CaptureTestSupport.h"
#include "capture/CaptureResult.h"
#include "capture/FrameGrabber.h"
#include "capture/GraphUtils.h"
#include "core/FrameSizes.h"

namespace fg = mirla::FrameGrabber;
using namespace mirla::capture;
using namespace std::chrono_literals;

namespace {

// Fixture with a live appsrc in a fresh pipeline and the grabber created and configured in it. The
// two are left unlinked, so a test can check the state before linking.
class FrameGrabberTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureGstInit();
        graph_ = ElementRef::adopt(gst_pipeline_new("grab"));
        src_ = MakeElement("appsrc", "src");
        // With do-timestamp each pushed buffer is stamped on arrival, so successive pushes give
        // the grabber differing frame times.
        g_object_set(src_.get(), "format", GST_FORMAT_TIME, "is-live", TRUE, "do-timestamp", TRUE,
                     nullptr);
        gst_bin_add(GST_BIN(graph_.get()), src_.get());
        ASSERT_EQ(fg::CreateFrameGrabber(graph_.get()), kOk);
        ASSERT_EQ(fg::ConfigureFrameGrabber(), kOk);
    }
    // The pipeline is stopped before the grabber is released, so streaming has ended first.
    void TearDown() override {
        gst_element_set_state(graph_.get(), GST_STATE_NULL);
        fg::ReleaseFrameGrabber();
    }
    // Pushes one frame whose top rows are `top` and bottom rows `bottom`
    // (RGB), and waits until the grabber holds it.
    void Push(int w, int h, std::uint8_t top, std::uint8_t bottom) {
        // Caps are set before each push, so a size change in the middle of a test renegotiates the
        // stream.
        CapsPtr caps(gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGB", "width",
                                         G_TYPE_INT, w, "height", G_TYPE_INT, h, "framerate",
                                         GST_TYPE_FRACTION, 30, 1, nullptr));
        g_object_set(src_.get(), "caps", caps.get(), nullptr);
        // Same 4-byte row padding as raw RGB in GStreamer; the memset fills the padding too.
        const gsize stride = static_cast<gsize>((w * 3 + 3) & ~3);
        GstBuffer* buffer = gst_buffer_new_allocate(nullptr, stride * h, nullptr);
        GstMapInfo map;
        gst_buffer_map(buffer, &map, GST_MAP_WRITE);
        for (int y = 0; y < h; ++y)
            std::memset(map.data + y * stride, y < h / 2 ? top : bottom, stride);
        gst_buffer_unmap(buffer, &map);
        // The frame time read before pushing lets the wait tell the new frame from the previous
        // one, and the width check waits out a size change.
        const std::int64_t before = fg::GetNewestFrameTime();
        ASSERT_EQ(gst_app_src_push_buffer(GST_APP_SRC(src_.get()), buffer), GST_FLOW_OK);
        ASSERT_TRUE(capture_test::WaitUntil(
            [&] {
                return fg::GetNewestFrame() && fg::GetNewestFrameTime() != before &&
                       fg::GetGrabbedWidth() == w;
            },
            3s));
    }
    ElementRef graph_;
    ElementRef src_;
};

TEST_F(FrameGrabberTest, FormatIsReadOnlyOnceLinkedAndFollowsTheFrames) {
    // The grabbed format can only be read once the grabber's input is linked.
    EXPECT_EQ(fg::ReadGrabbedFormat(), kErrNotFound) << "input not linked yet";
    ASSERT_EQ(LinkFilters(graph_.get(), src_.get(), fg::GrabberElement()), kOk);
    EXPECT_EQ(fg::ReadGrabbedFormat(), kOk);
    EXPECT_EQ(fg::GetNewestFrame(), nullptr) << "no sample yet";
    ASSERT_NE(gst_element_set_state(graph_.get(), GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);

    // A 320 x 240 frame with a top half of 200 and a bottom half of 50.
    Push(320, 240, 200, 50);
    EXPECT_EQ(fg::GetGrabbedBytesPerPixel(), 3);
    EXPECT_EQ(fg::GetFrameBufferSize(), 320u * 240 * 3);
    // Stored bottom row first: the first bytes are the picture's bottom.
    EXPECT_EQ(fg::GetNewestFrame()[0], 50);
    std::vector<std::uint8_t> frame(mirla::kFrameBytes);
    // Conversion flips the rows, so byte 0 of the frame buffer comes from the top half.
    ASSERT_TRUE(fg::ConvertGrabbedFrame(fg::GetNewestFrame(), frame.data()));
    EXPECT_EQ(frame[0], 200) << "top of the frame buffer is the top of the picture";

    // Same size again: no new allocation; a new size: exactly one.
    Push(320, 240, 10, 20);
    // The allocation count is cumulative since creation; a frame of the same size reuses the
    // buffer.
    EXPECT_EQ(fg::GetFrameBufferAllocations(), 1);
    Push(640, 480, 30, 40);
    EXPECT_EQ(fg::GetFrameBufferAllocations(), 2);
    EXPECT_EQ(fg::GetFrameBufferSize(), 640u * 480 * 3);
    // Polling alone must not allocate.
    for (int i = 0; i < 5; ++i) fg::GetNewestFrame();
    EXPECT_EQ(fg::GetFrameBufferAllocations(), 2);
    ASSERT_TRUE(fg::ConvertGrabbedFrame(fg::GetNewestFrame(), frame.data()));
    EXPECT_EQ(frame[0], 30);
    // 352 x 288 is not a size the conversion accepts, so it refuses the frame.
    Push(352, 288, 1, 2);
    EXPECT_FALSE(fg::ConvertGrabbedFrame(fg::GetNewestFrame(), frame.data()));
}

}  // namespace
