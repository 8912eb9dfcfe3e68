// The camera is asked for 320 x 240 whenever it offers that size in any
// format; otherwise it keeps its own size.
#include <gtest/gtest.h>

#include "capture/CaptureFormat.h"
#include "capture/CaptureResult.h"

using namespace mirla::capture;

namespace {

struct Case {
    const char* camera;
    int result;
    const char* expectedFilter;  // caps that must equal the choice (nullptr: not checked)
    const char* decoder;
};

TEST(CaptureFormat, ChoiceTable) {
    EnsureGstInit();
    const Case cases[] = {
        // Fixed list with 320 x 240 in it.
        {"video/x-raw,format=YUY2,width=640,height=480; "
         "video/x-raw,format=YUY2,width=320,height=240",
         kOk, "video/x-raw,format=YUY2,width=320,height=240", ""},
        // A size range that includes it.
        {"video/x-raw,format=I420,width=[160,1280],height=[120,960]", kOk,
         "video/x-raw,format=I420,width=320,height=240", ""},
        // No 320 x 240 at all: the camera's own size.
        {"video/x-raw,format=BGR,width=640,height=480,framerate=30/1", kOk,
         "video/x-raw,format=BGR,width=640,height=480,framerate=30/1", ""},
        {"video/x-raw,format=BGR,width=352,height=288", kOk,
         "video/x-raw,format=BGR,width=352,height=288", ""},
        // 320 x 240 only compressed: that is still taken, and decoded.
        {"video/x-raw,format=YUY2,width=640,height=480; image/jpeg,width=320,height=240", kOk,
         "image/jpeg,width=320,height=240", "jpegdec"},
        // Raw wins over JPEG at the same size.
        {"image/jpeg,width=320,height=240; video/x-raw,format=YUY2,width=320,height=240", kOk,
         "video/x-raw,format=YUY2,width=320,height=240", ""},
        // Nothing the program can show.
        {"video/x-h264,width=320,height=240", kErrNoInterface, nullptr, ""},
        {"EMPTY", kErrNoInterface, nullptr, ""},
        {"ANY", kOk, "ANY", ""},
    };
    for (const Case& c : cases) {
        CapsPtr camera(gst_caps_from_string(c.camera));
        ASSERT_TRUE(camera) << c.camera;
        FormatChoice choice;
        EXPECT_EQ(ChooseCaptureFormat(camera.get(), &choice), c.result) << c.camera;
        if (!c.expectedFilter) continue;
        CapsPtr expected(gst_caps_from_string(c.expectedFilter));
        ASSERT_TRUE(choice.filter) << c.camera;
        GCharPtr got(gst_caps_to_string(choice.filter.get()));
        EXPECT_TRUE(gst_caps_is_equal(choice.filter.get(), expected.get()))
            << c.camera << " -> " << got.get();
        EXPECT_EQ(choice.decoder, c.decoder) << c.camera;
    }
}

}  // namespace
