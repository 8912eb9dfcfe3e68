// The demo camera must keep a face of the size the face finder finds best
// in view, never show the portrait's edge, and keep moving.
#include <gtest/gtest.h>

#include <vector>

#include "capture/DemoScene.h"

using namespace mirla::capture;

namespace {

TEST(DemoScene, FaceStaysInTheFindersSizeBandAndTheViewInsideThePortrait) {
    constexpr double kFaceWidth = 95.0;  // of the shipped 512 x 512 portrait
    for (double t = 0; t < 120.0; t += 0.25) {
        const DemoView v = DemoViewAt(t, 512, 512);
        const double face = kFaceWidth * v.scale;
        ASSERT_GE(face, 60.0) << t;
        ASSERT_LE(face, 72.0) << t;
        const double halfW = kDemoWidth / 2.0 / v.scale;
        const double halfH = kDemoHeight / 2.0 / v.scale;
        ASSERT_GE(v.centerX - halfW, 0.0) << t;
        ASSERT_LE(v.centerX + halfW, 512.0) << t;
        ASSERT_GE(v.centerY - halfH, 0.0) << t;
        ASSERT_LE(v.centerY + halfH, 512.0) << t;
    }
}

TEST(DemoScene, FramesChangeOverTimeWithOrWithoutAPortrait) {
    std::vector<std::uint8_t> red(64 * 64), green(64 * 64), blue(64 * 64);
    for (int i = 0; i < 64 * 64; ++i) {
        red[i] = static_cast<std::uint8_t>(i % 64 * 4);
        green[i] = static_cast<std::uint8_t>(i / 64 * 4);
        blue[i] = 90;
    }
    const PortraitView portrait{red.data(), green.data(), blue.data(), 64, 64};
    for (const PortraitView& p : {portrait, PortraitView{}}) {
        std::vector<std::uint8_t> a(kDemoWidth * kDemoHeight * 3), b(a.size());
        RenderDemoFrame(p, 1.0, a.data());
        RenderDemoFrame(p, 2.0, b.data());
        EXPECT_NE(a, b);
    }
}

}  // namespace
