/*
 * Tests ResamplePicture and StretchBilinear, which fill a destination view of any size from a
 * source view, and also FaceOverlayPicture::Scale. Both stretchers run through the shared Stretch
 * pointer type for the identity, premultiplied-range and growing cases. Area averaging, flat
 * shrinking and drawing into a sub-rectangle are checked on ResamplePicture alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "effects/kernels/FaceOverlayPicture.h"
#include "effects/kernels/Resample.h"

using namespace mirla;

namespace {

// A premultiplied picture with random alpha and colours at most the alpha.
Bitmap32 RandomPremultiplied(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    Bitmap32 b(w, h);
    for (std::size_t i = 0; i < b.sizeBytes(); i += 4) {
        // rng() % (a + 1) keeps each colour byte between 0 and the alpha, the premultiplied rule.
        const int a = static_cast<int>(rng() % 256);
        for (int k = 0; k < 3; ++k) b.bits()[i + k] = static_cast<std::uint8_t>(rng() % (a + 1));
        b.bits()[i + 3] = static_cast<std::uint8_t>(a);
    }
    return b;
}

using Stretch = void (*)(ConstPixelView, PixelView);

}  // namespace

TEST(Resample, EqualSizeIsTheIdentity) {
    for (Stretch f : {&ResamplePicture, &StretchBilinear}) {
        const Bitmap32 src = RandomPremultiplied(13, 7, 1);
        Bitmap32 dst(13, 7);
        f(src.view(), dst.view());
        EXPECT_EQ(std::memcmp(src.bits(), dst.bits(), src.sizeBytes()), 0);
    }
}

TEST(Resample, KeepsColoursAtMostTheirAlpha) {
    // A colour byte above its alpha would overflow in the blend.
    const std::pair<int, int> sizes[] = {{1, 1}, {3, 2}, {60, 60}, {80, 60}, {141, 141},
                                         {320, 240}, {511, 3}};
    // One 97 x 61 random source is stretched to sizes both smaller and larger, including 1 x 1 and
    // very thin shapes.
    const Bitmap32 src = RandomPremultiplied(97, 61, 2);
    for (Stretch f : {&ResamplePicture, &StretchBilinear}) {
        for (auto [w, h] : sizes) {
            Bitmap32 dst(w, h);
            f(src.view(), dst.view());
            for (std::size_t i = 0; i < dst.sizeBytes(); i += 4)
                for (int k = 0; k < 3; ++k)
                    ASSERT_LE(dst.bits()[i + k], dst.bits()[i + 3]) << w << "x" << h;
        }
    }
}

TEST(Resample, AreaAverageOnShrinking) {
    // 4 x 1 -> 2 x 1: each output is the mean of two inputs; 3 -> 2 splits
    // the middle pixel between both outputs.
    Bitmap32 src(4, 1);
    const std::uint8_t v[4] = {0, 100, 200, 255};
    for (int x = 0; x < 4; ++x) std::memset(src.row(0) + x * 4, v[x], 4);
    Bitmap32 dst(2, 1);
    ResamplePicture(src.view(), dst.view());
    EXPECT_EQ(dst.row(0)[0], 50);
    EXPECT_EQ(dst.row(0)[4], 228);  // 227.5 rounds up

    Bitmap32 three(3, 1);
    for (int x = 0; x < 3; ++x) std::memset(three.row(0) + x * 4, v[x + 1], 4);
    ResamplePicture(three.view(), dst.view());
    EXPECT_EQ(dst.row(0)[0], 133);  // (100 + 200 / 2) / 1.5
    EXPECT_EQ(dst.row(0)[4], 237);  // (200 / 2 + 255) / 1.5 = 236.7
}

TEST(Resample, ShrinkingAFlatPictureStaysFlat) {
    Bitmap32 src(640, 480);
    src.fill(10, 20, 30, 200);
    Bitmap32 dst(80, 60);
    ResamplePicture(src.view(), dst.view());
    for (std::size_t i = 0; i < dst.sizeBytes(); i += 4) {
        // Only bytes 0 and 3 are checked. Each output averages 8 x 8 = 64 source pixels and must
        // still be exactly 10 and 200.
        ASSERT_EQ(dst.bits()[i], 10);
        ASSERT_EQ(dst.bits()[i + 3], 200);
    }
}

TEST(Resample, GrowingInterpolatesBetweenCentres) {
    // 2 x 1 -> 4 x 1: centres of outputs at 0.25 / 0.75 of the source pixels.
    Bitmap32 src(2, 1);
    std::memset(src.row(0), 0, 4);
    std::memset(src.row(0) + 4, 200, 4);
    for (Stretch f : {&ResamplePicture, &StretchBilinear}) {
        Bitmap32 dst(4, 1);
        // In source pixel units the output centres sit at -0.25, 0.25, 0.75 and 1.25. The outer
        // two clamp to the edge pixels, and the inner two give 200 * 0.25 = 50 and 200 * 0.75 =
        // 150.
        f(src.view(), dst.view());
        EXPECT_EQ(dst.row(0)[0], 0);     // clamped at the edge
        EXPECT_EQ(dst.row(0)[4], 50);    // a quarter of the way
        EXPECT_EQ(dst.row(0)[8], 150);
        EXPECT_EQ(dst.row(0)[12], 200);
    }
}

TEST(Resample, DrawsIntoASubRectangleOnly) {
    Bitmap32 src(10, 10);
    src.fill(255, 255, 255, 255);
    Bitmap32 dst(80, 60);
    // The view is 25 x 12 but keeps dst's 80-pixel stride, so the 10 x 10 white source must
    // stretch into that corner and leave the rest zero.
    ResamplePicture(src.view(), PixelView{dst.bits(), 25, 12, dst.stride()});
    EXPECT_EQ(dst.row(11)[24 * 4 + 3], 255);
    EXPECT_EQ(dst.row(11)[25 * 4 + 3], 0);
    EXPECT_EQ(dst.row(12)[0 + 3], 0);
}

TEST(FaceOverlayPicture, ScalesIntoAPackedSquareAndReusesItsBuffer) {
    FaceOverlayPicture overlay;
    Bitmap32 face(240, 240);
    face.fill(0, 0, 128, 128);
    // The result is 141 x 141 with stride 141 * 4, and the far corner still carries the fill's
    // third byte, 128.
    const ConstPixelView a = overlay.Scale(face.view(), 141);
    EXPECT_EQ(a.width, 141);
    EXPECT_EQ(a.stride, 141 * 4);
    EXPECT_EQ(a.data[140 * a.stride + 140 * 4 + 2], 128);
    const ConstPixelView b = overlay.Scale(face.view(), 5000);  // clamped to the largest face
    EXPECT_EQ(b.width, FaceOverlayPicture::kMaxSide);
    // The data pointer is the same, so the second Scale reuses the first call's buffer, and a view
    // from an earlier call then shows the newer picture.
    EXPECT_EQ(b.data, a.data);
    // A negative side gives an empty picture.
    EXPECT_EQ(overlay.Scale(face.view(), -3).width, 0);
    // No picture: a clear square.
    const ConstPixelView c = overlay.Scale(ConstPixelView{}, 10);
    EXPECT_EQ(c.data[9 * c.stride + 9 * 4 + 3], 0);
}
