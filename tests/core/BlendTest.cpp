/*
 * Checks the blending helpers on Bitmap32 pictures: Div255 against exact rounded division,
 * AlphaBlend with per-pixel and constant alpha and with clipping at the destination borders, and
 * AlphaBlendStretched scaling a source into a destination rectangle. Results are read as raw
 * bytes, where byte 0 of each 4-byte pixel is blue, matching the b, g, r, a order that Solid
 * takes.
 */
#include <gtest/gtest.h>

#include "core/Blend.h"

using namespace mirla;

namespace {
Bitmap32 Solid(int w, int h, std::uint8_t b, std::uint8_t g, std::uint8_t r, std::uint8_t a) {
    Bitmap32 bmp(w, h);
    bmp.fill(b, g, r, a);
    return bmp;
}
}  // namespace

TEST(Div255, MatchesRoundedDivisionEverywhere) {
    // 255 * 255 is the largest product of two bytes, so every value a blend can divide is tried;
    // adding 127 before dividing rounds to the nearest whole number.
    for (std::uint32_t x = 0; x <= 255u * 255u; ++x) {
        ASSERT_EQ(Div255(x), (x + 127) / 255) << x;
    }
}

TEST(AlphaBlend, SourceOverWithConstantAndPixelAlpha) {
    struct Case {
        std::uint8_t srcColour, srcAlpha, constAlpha, dst, expected;
    } cases[] = {
        {200, 255, 255, 50, 200},  // opaque source replaces
        {0, 0, 255, 50, 50},       // clear source keeps the destination
        {100, 128, 255, 200, 200},  // 100 + 200 * 127 / 255 = 100 + 99.6 -> 100 + 100
        {200, 255, 128, 0, 100},   // constant alpha halves an opaque source
        {200, 255, 0, 77, 77},     // constant alpha 0 leaves the destination
    };
    // For the constant-alpha case, 200 * 128 / 255 = 100.4, which rounds to 100 over the black
    // destination.
    for (const auto& c : cases) {
        Bitmap32 dst = Solid(3, 3, c.dst, c.dst, c.dst, 255);
        const Bitmap32 src = Solid(3, 3, c.srcColour, c.srcColour, c.srcColour, c.srcAlpha);
        AlphaBlend(dst.view(), 0, 0, src.view(), 0, 0, 3, 3, c.constAlpha);
        // row(1)[4] is the blue byte of the centre pixel (1,1), so border handling plays no part
        // here.
        EXPECT_EQ(dst.row(1)[4], c.expected) << int(c.srcColour) << "/" << int(c.srcAlpha) << "/"
                                             << int(c.constAlpha);
    }
}

TEST(AlphaBlend, ClipsAtEveryBorder) {
    Bitmap32 dst = Solid(10, 8, 0, 0, 0, 255);
    const Bitmap32 src = Solid(6, 6, 255, 255, 255, 255);
    AlphaBlend(dst.view(), -3, -2, src.view(), 0, 0, 6, 6, 255);  // top-left overhang
    AlphaBlend(dst.view(), 7, 5, src.view(), 0, 0, 6, 6, 255);    // bottom-right overhang
    int white = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) white += dst.row(y)[x * 4] == 255;
    // The top-left overhang leaves columns 0..2 of rows 0..3, which is 12 pixels, and the
    // bottom-right one leaves columns 7..9 of rows 5..7, which is 9 pixels; they are counted by
    // blue at 255.
    EXPECT_EQ(white, 3 * 4 + 3 * 3);
    AlphaBlend(dst.view(), 40, 40, src.view(), 0, 0, 6, 6, 255);  // fully outside: no effect
}

TEST(AlphaBlendStretched, NearestNeighbourIntoRectangle) {
    Bitmap32 dst = Solid(8, 8, 0, 0, 0, 255);
    Bitmap32 src(2, 1);
    src.row(0)[3] = 255;
    src.row(0)[0] = 100;  // left pixel blue 100, right pixel clear
    // The 2 x 1 source fills the 4 x 4 rectangle at (2,2): destination columns 2..3 take the left
    // pixel, and columns 4..5 take the clear right one, so they keep the black destination.
    AlphaBlendStretched(dst.view(), 2, 2, 4, 4, src.view(), 255);
    EXPECT_EQ(dst.row(2)[2 * 4], 100);
    EXPECT_EQ(dst.row(5)[3 * 4], 100);
    EXPECT_EQ(dst.row(2)[4 * 4], 0);
    // Row 1 lies above the rectangle and stays untouched.
    EXPECT_EQ(dst.row(1)[2 * 4], 0);
}
