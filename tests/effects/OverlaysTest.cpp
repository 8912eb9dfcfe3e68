/*
 * Tests where a face overlay and its thumbnail are placed for a face at x, y with size s. It
 * checks how DrawFaceOverlay and DrawFullOverlay blend a layer into the display, using the effect
 * level as a constant alpha, and how the thumbnail composers rebuild from the small frame. Solid
 * fills a bitmap, and Opaque checks byte 2 of one pixel, the byte the red argument sets.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/FrameSizes.h"
#include "effects/kernels/Overlays.h"

using namespace mirla;

namespace {
Bitmap32 Solid(int w, int h, std::uint8_t b, std::uint8_t g, std::uint8_t r, std::uint8_t a) {
    Bitmap32 bmp(w, h);
    bmp.fill(b, g, r, a);
    return bmp;
}
bool Opaque(const Bitmap32& b, int x, int y, std::uint8_t red) { return b.row(y)[x * 4 + 2] == red; }
}  // namespace

TEST(Overlays, FacePlacement) {
    // The frame is (x - 65, y - 65, 3s, 3s), so 100, 80, 47 gives 35, 15, 141. The thumbnail is
    // each frame number divided by 4, truncated toward zero: -55 / 4 = -13.75 gives -13, and 141 /
    // 4 gives 35.
    struct Case {
        int x, y, s;
        OverlayRect frame, thumb;
    } cases[] = {
        {100, 80, 47, {35, 15, 141, 141}, {8, 3, 35, 35}},
        {10, 10, 60, {-55, -55, 180, 180}, {-13, -13, 45, 45}},  // toward zero, not down
        {65, 65, 65, {0, 0, 195, 195}, {0, 0, 48, 48}},
        {0, 0, 0, {-65, -65, 0, 0}, {-16, -16, 0, 0}},           // no face yet
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FaceOverlayRect(c.x, c.y, c.s), c.frame) << c.x << "," << c.y << "," << c.s;
        EXPECT_EQ(FaceThumbRect(c.x, c.y, c.s), c.thumb) << c.x << "," << c.y << "," << c.s;
    }
}

TEST(Overlays, FaceOverlayIsBlendedAtItsPlaceAndClipped) {
    Bitmap32 display = Solid(kFrameWidth, kFrameHeight, 0, 0, 0, 255);
    const Bitmap32 face = Solid(240, 240, 0, 0, 255, 255);
    FaceOverlayPicture overlay;
    // The 180 square starts at -55, so only its last 125 pixels in each direction reach the
    // display, that is columns and rows 0 to 124.
    const OverlayRect r = DrawFaceOverlay(display.view(), face.view(), 10, 10, 60, 255, overlay);
    EXPECT_EQ(r, (OverlayRect{-55, -55, 180, 180}));
    EXPECT_TRUE(Opaque(display, 0, 0, 255));
    EXPECT_TRUE(Opaque(display, 124, 124, 255));
    EXPECT_TRUE(Opaque(display, 125, 0, 0));
    EXPECT_TRUE(Opaque(display, 0, 125, 0));
    // The overlay picture stays available, packed, for the recording filter.
    EXPECT_EQ(overlay.view().width, 180);
    EXPECT_EQ(overlay.view().stride, 180 * 4);
}

TEST(Overlays, EffectLevelIsTheConstantAlpha) {
    struct Case {
        std::uint8_t level, expected;
    } cases[] = {{255, 200}, {127, 125}, {0, 50}};  // 127: 200 * 127/255 + 50 * 128/255
    for (const Case& c : cases) {
        Bitmap32 display = Solid(kFrameWidth, kFrameHeight, 50, 50, 50, 255);
        const Bitmap32 layer = Solid(kFrameWidth, kFrameHeight, 200, 200, 200, 255);
        DrawFullOverlay(display.view(), layer.view(), c.level);
        // Both the centre and the far corner take the blend, so the layer covers the whole frame.
        EXPECT_EQ(display.row(120)[160 * 4], c.expected) << int(c.level);
        EXPECT_EQ(display.row(239)[319 * 4], c.expected) << int(c.level);

        Bitmap32 display2 = Solid(kFrameWidth, kFrameHeight, 50, 50, 50, 255);
        const Bitmap32 face = Solid(240, 240, 200, 200, 200, 255);
        FaceOverlayPicture overlay;
        DrawFaceOverlay(display2.view(), face.view(), 100, 80, 47, c.level, overlay);
        // (100, 80) lies inside the face square, which spans 35 to 175 in x.
        EXPECT_EQ(display2.row(80)[100 * 4], c.expected) << int(c.level);
        EXPECT_EQ(display2.row(14)[34 * 4], 50);  // just outside the 141 square at (35, 15)
    }
}

TEST(Overlays, TransparentPartsOfALayerLeaveTheFrame) {
    Bitmap32 display = Solid(kFrameWidth, kFrameHeight, 1, 2, 3, 255);
    Bitmap32 layer(kFrameWidth, kFrameHeight);  // clear
    // Only the first pixel is white and opaque; the rest of the layer is zero, alpha included.
    std::memset(layer.row(0), 255, 4);          // one opaque white pixel
    DrawFullOverlay(display.view(), layer.view(), 255);
    EXPECT_EQ(display.row(0)[0], 255);
    EXPECT_EQ(display.row(0)[4], 1);
    // Byte 402 is byte 2 of pixel 100 in row 100, which must still be the frame's 3.
    EXPECT_EQ(display.row(100)[402], 3);
}

TEST(Overlays, ThumbnailsStartFromTheSmallFrameAndIgnoreTheSlider) {
    const Bitmap32 small = Solid(kThumbWidth, kThumbHeight, 10, 20, 30, 255);
    // thumb starts filled with 99, so any byte not rebuilt from the small frame would show.
    Bitmap32 thumb = Solid(kThumbWidth, kThumbHeight, 99, 99, 99, 99);  // stale picture

    Bitmap32 layer(kThumbWidth, kThumbHeight);
    std::memset(layer.row(59) + 79 * 4, 255, 4);
    // The layer's one opaque pixel shows as 255, and its clear pixels leave the small frame's 10.
    ComposeLayerThumb(layer.view(), small.view(), thumb.view());
    EXPECT_EQ(thumb.row(0)[0], 10);
    EXPECT_EQ(thumb.row(59)[79 * 4], 255);

    const Bitmap32 source = Solid(60, 60, 0, 0, 255, 255);
    // The face thumbnail is 35 x 35 at (8, 3), covering columns 8 to 42 and rows 3 to 37. The
    // checks probe just inside and just outside each edge.
    ComposeFaceThumb(source.view(), small.view(), thumb.view(), 100, 80, 47);
    // 35 x 35 at (8, 3); everything else the small frame.
    EXPECT_EQ(thumb.row(3)[8 * 4 + 2], 255);
    EXPECT_EQ(thumb.row(37)[42 * 4 + 2], 255);
    EXPECT_EQ(thumb.row(38)[42 * 4 + 2], 30);
    EXPECT_EQ(thumb.row(3)[43 * 4 + 2], 30);
    EXPECT_EQ(thumb.row(2)[8 * 4 + 2], 30);
    EXPECT_EQ(thumb.row(59)[79 * 4], 10);  // the layer's pixel is gone
}
