/*
 * Checks the raw frame routines on byte buffers: ShrinkFrame averaging square blocks into a
 * smaller picture, FlipRows reversing row order, Bitmap32 copying bits in and out, and
 * StretchToThumbnail picking every fourth pixel. Each test fills its source with a pattern whose
 * expected output can be worked out by hand, which pins down truncation, row order and the alpha
 * byte.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "core/Bitmap32.h"
#include "core/FrameRoutines.h"

using namespace mirla;

TEST(ShrinkFrame, TruncatedMeanOfEachBlockAndOpaqueFourthByte) {
    // One 4x4 block: byte 0 holds fifteen 1s and one 2, fourth bytes are junk.
    std::vector<std::uint8_t> src(4 * 4 * 4, 0);
    for (int i = 0; i < 16; ++i) {
        src[i * 4] = 1;
        src[i * 4 + 1] = static_cast<std::uint8_t>(i * 16);  // 0..240 -> mean 120
        src[i * 4 + 2] = 255;
        src[i * 4 + 3] = 7;
    }
    src[5 * 4] = 2;
    // The destination starts at 9, so each checked byte is shown to have been written.
    std::vector<std::uint8_t> dst(4, 9);
    ShrinkFrame(src.data(), dst.data(), 4, 4, 4, 1, 1, 4);
    EXPECT_EQ(dst[0], 1);  // 17 / 16
    EXPECT_EQ(dst[1], 120);
    EXPECT_EQ(dst[2], 255);
    // The fourth byte comes out as 255 whatever the source held, here 7.
    EXPECT_EQ(dst[3], 255);
}

TEST(ShrinkFrame, FrameToThumbnailAveragesFourByFourBlocks) {
    std::vector<std::uint8_t> src(320 * 240 * 4);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            std::uint8_t* p = &src[(y * 320 + x) * 4];
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = static_cast<std::uint8_t>((x + y) & 0xFF);
            p[3] = 0;
        }
    std::vector<std::uint8_t> dst(80 * 60 * 4);
    ShrinkFrame(src.data(), dst.data(), 320, 240, 4, 80, 60, 4);
    // Block (c=10, r=7): x 40..43, y 28..31.
    const std::uint8_t* p = &dst[(7 * 80 + 10) * 4];
    // The 16 pixels of the block sum to 4 * 166 = 664 for byte 0 and 4 * 118 = 472 for byte 1;
    // divided by 16 these give 41.5 and 29.5, which truncate to 41 and 29.
    EXPECT_EQ(p[0], (40 + 41 + 42 + 43) * 4 / 16);
    EXPECT_EQ(p[1], (28 + 29 + 30 + 31) * 4 / 16);
    // A source alpha of 0 still gives an opaque 255; the next check reads byte 1 of row 59, where
    // 950 / 4 truncates to 237.
    EXPECT_EQ(p[3], 255);
    // Rows keep their order: the last row averages source rows 236..239.
    EXPECT_EQ(dst[(59 * 80) * 4 + 1], (236 + 237 + 238 + 239) / 4);
}

TEST(ShrinkFrame, WidthNotAMultipleClearsTheDestination) {
    std::vector<std::uint8_t> src(10 * 4 * 3, 200);
    std::vector<std::uint8_t> dst(4 * 3 * 2 + 8, 0xAA);
    // The source width of 10 pixels cannot be split into whole blocks, so no averaging takes place
    // and only the first 3 * 4 * 2 = 24 bytes are zeroed.
    ShrinkFrame(src.data(), dst.data(), 10, 4, 3, 4, 2, 4);
    // Clears srcBpp * dstWidth * dstHeight bytes and nothing beyond.
    for (std::size_t i = 0; i < 3 * 4 * 2; ++i) EXPECT_EQ(dst[i], 0) << i;
    // Byte 24 keeps its 0xAA fill, which shows the clear stops exactly there.
    EXPECT_EQ(dst[24], 0xAA);
}

TEST(FlipRows, TwiceIsIdentityAndOddMiddleRowStays) {
    for (int height : {1, 2, 3, 7, 240}) {
        const int width = 5;
        std::vector<std::uint8_t> pic(static_cast<std::size_t>(width * height * 4));
        // Consecutive byte values, wrapping at 256, make a row that moved or stayed put show up in
        // the comparisons.
        std::iota(pic.begin(), pic.end(), 0);
        const auto original = pic;
        FlipRows(pic.data(), width, height, 4);
        if (height > 1) {
            // After one flip, the first byte holds the first byte of the old last row.
            EXPECT_EQ(pic[0], original[static_cast<std::size_t>((height - 1) * width * 4)]);
        } else {
            EXPECT_EQ(pic, original);
        }
        // With an odd height, the row at height / 2 is its own mirror and must not move, for
        // example row 3 of 7.
        if (height % 2 == 1) {
            const std::size_t mid = static_cast<std::size_t>((height / 2) * width * 4);
            EXPECT_TRUE(std::equal(pic.begin() + static_cast<long>(mid),
                                   pic.begin() + static_cast<long>(mid) + width * 4,
                                   original.begin() + static_cast<long>(mid)));
        }
        // A second flip must restore the buffer exactly, which also covers the even heights that
        // have no middle row.
        FlipRows(pic.data(), width, height, 4);
        EXPECT_EQ(pic, original) << "height " << height;
    }
}

TEST(Bitmap32, FrameLayoutBitsRoundTrip) {
    Bitmap32 bmp(320, 240);
    std::vector<std::uint8_t> in(320 * 240 * 4);
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<std::uint8_t>(i * 31 + 7);
    // setBits and getBits return the number of bytes copied, which is 320 * 240 * 4 = 307200 for a
    // whole picture.
    EXPECT_EQ(bmp.setBits(in.data(), in.size()), in.size());
    std::vector<std::uint8_t> out(in.size());
    EXPECT_EQ(bmp.getBits(out.data(), out.size()), in.size());
    EXPECT_EQ(in, out);
    // A longer request never runs past the picture.
    std::vector<std::uint8_t> big(in.size() + 100, 1);
    // None of the 100 extra bytes are taken, so the count stays at the size of the picture.
    EXPECT_EQ(bmp.setBits(big.data(), big.size()), in.size());
}

TEST(StretchToThumbnail, DropsRowsAndColumnsWithoutAveraging) {
    Bitmap32 src(320, 240), dst(80, 60);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            std::uint8_t* p = src.row(y) + x * 4;
            // Only columns divisible by 4 have blue 10. An average over a 4-pixel group would give
            // (10 + 3 * 250) / 4 = 190, so reading 10 everywhere proves the other columns are
            // dropped.
            p[0] = static_cast<std::uint8_t>(x % 4 == 0 ? 10 : 250);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = 0;
            p[3] = 255;
        }
    StretchToThumbnail(src, 320, 240, dst, 80, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            EXPECT_EQ(dst.row(y)[x * 4], 10);
            // Green holds the source row, so thumbnail row y equal to source row 4y shows that
            // every fourth row is taken, in order.
            EXPECT_EQ(dst.row(y)[x * 4 + 1], y * 4);
        }
}
