/*
 * Checks the image effect kernels on small bitmaps. Each test builds source, work and display
 * pictures, runs one effect through ApplyImageEffect or a direct Apply function, and compares
 * bytes. Solid and Pattern make the inputs, At reads one pixel back, and RunOne pushes a single
 * pixel through an effect and returns what the display received. The tests pin down exact
 * per-pixel arithmetic for the colour effects, byte ranges over every slider level, the copy from
 * work to display, refusal of inputs that do not fit, and the geometry of mirror, mosaic and
 * kaleidoscope.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "core/FrameSizes.h"
#include "effects/kernels/ImageEffects.h"

using namespace mirla;

namespace {

using Pixel = std::array<std::uint8_t, 4>;

// The four values land in memory in the order given, as the mirror test's {1, 2, 3, 4} round trip
// through At relies on.
Bitmap32 Solid(int w, int h, Pixel px) {
    Bitmap32 b(w, h);
    b.fill(px[0], px[1], px[2], px[3]);
    return b;
}

// A picture where every pixel differs, so misplaced pixels show.
Bitmap32 Pattern(int w, int h) {
    Bitmap32 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = b.row(y) + x * 4;
            // Byte 0 steps by 7 per column and 3 per row, byte 1 by 5 and 11, and byte 2 falls by
            // 3 and 1, all wrapping at 256 through the casts; the fourth byte is fixed at 255.
            p[0] = static_cast<std::uint8_t>(x * 7 + y * 3);
            p[1] = static_cast<std::uint8_t>(x * 5 + y * 11 + 40);
            p[2] = static_cast<std::uint8_t>(255 - x * 3 - y);
            p[3] = 255;
        }
    return b;
}

Pixel At(const Bitmap32& b, int x, int y) {
    Pixel p;
    // A pixel is four bytes at offset x * 4 within row y, so reading through row() works for any
    // stride.
    std::memcpy(p.data(), b.row(y) + x * 4, 4);
    return p;
}

// One pixel through one effect at strength p.
Pixel RunOne(int effect, Pixel in, double p) {
    const Bitmap32 src = Solid(1, 1, in);
    Bitmap32 work(1, 1), display(1, 1);
    std::vector<std::uint8_t> scratch(16);
    // EXPECT_TRUE is used because ASSERT cannot return from a function returning Pixel. On a
    // refusal the untouched display pixel, all zero, is returned, so the table comparison fails as
    // well.
    EXPECT_TRUE(ApplyImageEffect(effect, src.view(), work.view(), display.view(), p, scratch));
    return At(display, 0, 0);
}

}  // namespace

TEST(ImageEffects, PixelArithmeticIsExact) {
    // The expected outputs fit a truncated mix between the input and the effect's full result. For
    // example, contrast at p = 100/255 gives 100 * 0.608 + 155 * 0.392 = 121.6, stored as 121.
    // Keep green at that level scales 200 by 0.608 to 121.6, stored as 121, while green stays 150.
    // Brightness adds (1 - p) * 255 and stops at 255: level 127 adds 128, so 100 becomes 228 and
    // 127 and 128 saturate.
    struct Case {
        const char* what;
        int effect;
        Pixel in;
        double p;
        Pixel out;
    } cases[] = {
        {"tint full: grey of 140.5 truncates", kTint, {100, 150, 200, 255}, 1.0, {140, 140, 140, 255}},
        {"tint half", kTint, {100, 150, 200, 255}, 0.5, {120, 145, 170, 255}},
        {"tint weights by byte position", kTint, {10, 20, 30, 255}, 1.0, {18, 18, 18, 255}},
        {"tint of 1,1,1 is 0.999... in doubles", kTint, {1, 1, 1, 255}, 1.0, {0, 0, 0, 255}},
        {"tint off", kTint, {100, 150, 200, 7}, 0.0, {100, 150, 200, 255}},
        {"tint at level 100", kTint, {100, 150, 200, 255}, 100 / 255.0, {115, 146, 176, 255}},
        {"contrast half is even grey", kContrast, {100, 150, 200, 255}, 0.5, {127, 127, 127, 255}},
        {"contrast full is negative", kContrast, {100, 150, 200, 255}, 1.0, {155, 105, 55, 255}},
        {"contrast at level 100", kContrast, {100, 150, 200, 255}, 100 / 255.0, {121, 132, 143, 255}},
        {"brightness full leaves", kBrightness, {100, 150, 200, 0}, 1.0, {100, 150, 200, 255}},
        {"brightness none is white", kBrightness, {0, 10, 200, 255}, 0.0, {255, 255, 255, 255}},
        {"brightness level 127 adds 128", kBrightness, {100, 127, 128, 255}, 127 / 255.0, {228, 255, 255, 255}},
        {"keep green full", kColorKeepGreen, {100, 150, 200, 255}, 1.0, {0, 150, 0, 255}},
        {"keep green at level 100", kColorKeepGreen, {100, 150, 200, 255}, 100 / 255.0, {60, 150, 121, 255}},
        {"keep red full", kColorKeepRed, {100, 150, 200, 255}, 1.0, {0, 0, 200, 255}},
        {"keep red at level 100", kColorKeepRed, {100, 150, 200, 255}, 100 / 255.0, {60, 91, 200, 255}},
        {"strength above 1 is clamped", kContrast, {100, 150, 200, 255}, 7.0, {155, 105, 55, 255}},
        {"negative strength is clamped", kContrast, {100, 150, 200, 255}, -3.0, {100, 150, 200, 255}},
    };
    // In every case the fourth output byte is 255, even when the input had 7 or 0. Strengths
    // outside 0 to 1 act as the nearest end: 7.0 gives the full negative and -3.0 the unchanged
    // pixel.
    for (const Case& c : cases) {
        EXPECT_EQ(RunOne(c.effect, c.in, c.p), c.out) << c.what;
    }
}

TEST(ImageEffects, EveryLevelKeepsBytesInRange) {
    // Every effect level the slider can give, on the extreme pixels: no
    // result may wrap around (a wrapped byte shows as a wrong colour). The
    // truncated double sums may end one below the range (255 * (1 - p) +
    // 255 * p can be 254.999...), never further.
    const Pixel extremes[] = {{0, 0, 0, 255}, {255, 255, 255, 255}, {0, 255, 0, 255}};
    for (int effect : {kTint, kContrast, kBrightness, kColorKeepGreen, kColorKeepRed}) {
        for (int a = 0; a <= 255; ++a) {
            for (const Pixel& in : extremes) {
                // lo and hi are the results at the two ends of the slider. Every level in between
                // must land between them.
                const Pixel out = RunOne(effect, in, a / 255.0);
                const Pixel lo = RunOne(effect, in, 0.0);
                const Pixel hi = RunOne(effect, in, 1.0);
                // Only the three colour bytes are checked; the fourth is pinned to 255 by
                // PixelArithmeticIsExact.
                for (int k = 0; k < 3; ++k) {
                    // out[k] + 1 is int arithmetic, so a result of 0 cannot wrap. This allows
                    // exactly one unit below the smaller end and no more.
                    ASSERT_GE(out[k] + 1, std::min(lo[k], hi[k])) << effect << " level " << a;
                    ASSERT_LE(out[k], std::max(lo[k], hi[k])) << effect << " level " << a;
                }
            }
        }
    }
}

TEST(ImageEffects, SourceStaysAndDisplayGetsTheWorkPicture) {
    // Odd sizes and a display with a wider stride than the pictures.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 5}, std::pair{17, 9}, std::pair{80, 60}}) {
        const Bitmap32 src = Pattern(w, h);
        const Bitmap32 before = src;
        for (int effect = 0; effect < kKernelEffectCount; ++effect) {
            Bitmap32 work(w, h);
            Bitmap32 wide(w + 3, h);
            // display borrows wide's buffer with its w + 3 pixel stride, so the three pixels after
            // each row must stay as constructed.
            PixelView display{wide.bits(), w, h, wide.stride()};
            // Scratch holds one full picture, w * h * 4 bytes.
            std::vector<std::uint8_t> scratch(static_cast<std::size_t>(w * h * 4));
            ASSERT_TRUE(ApplyImageEffect(effect, src.view(), work.view(), display, 0.8, scratch));
            // The source is compared byte for byte with a copy taken before the call, for every
            // effect.
            EXPECT_EQ(std::memcmp(src.bits(), before.bits(), src.sizeBytes()), 0) << effect;
            // A mosaic too weak to form blocks shows the source rather than the work picture (see
            // WeakMosaicShowsTheSourceAndLeavesTheWorkPicture), so the row comparison does not
            // apply to it.
            if (effect == kMosaic && MosaicBlockSize(w, h, 0.8).width == 0) continue;
            for (int y = 0; y < h; ++y) {
                EXPECT_EQ(std::memcmp(wide.row(y), work.row(y), static_cast<std::size_t>(w) * 4), 0)
                    << "effect " << effect << " size " << w << "x" << h << " row " << y;
                // Byte w * 4 + 3 is the fourth byte of the first pixel beyond the display's width.
                // Bitmap32 starts zeroed, so any other value there means a write past the width.
                EXPECT_EQ(wide.row(y)[w * 4 + 3], 0) << "wrote past the display's width";
            }
        }
    }
}

TEST(ImageEffects, RejectsPicturesThatDoNotFit) {
    const Bitmap32 src = Pattern(8, 6);
    // work is one row short of the 8 x 6 source; good matches it.
    Bitmap32 work(8, 5), display(8, 6), good(8, 6);
    std::vector<std::uint8_t> scratch(4 * 3 * 4);
    // Tint refuses because work has 5 rows against the source's 6.
    EXPECT_FALSE(ApplyTint(src.view(), work.view(), display.view(), 1.0));
    // Mirror refuses because the display, here the short picture, does not match the source.
    EXPECT_FALSE(ApplyMirror(src.view(), good.view(), work.view()));
    EXPECT_FALSE(ApplyTint(ConstPixelView{}, good.view(), display.view(), 1.0));
    std::vector<std::uint8_t> small(10);
    // Ten bytes of scratch is too little for an 8 x 6 kaleidoscope.
    EXPECT_FALSE(ApplyKaleidoscope(src.view(), good.view(), display.view(), small));
    // ApplyImageEffect refuses kFirework and the index -1 even when the pictures fit.
    EXPECT_FALSE(ApplyImageEffect(kFirework, src.view(), good.view(), display.view(), 1, scratch));
    EXPECT_FALSE(ApplyImageEffect(-1, src.view(), good.view(), display.view(), 1, scratch));
    // Nothing was written by the refusals.
    for (std::size_t i = 0; i < display.sizeBytes(); ++i) ASSERT_EQ(display.bits()[i], 0);
    // An empty display is allowed: the result stays in the work picture.
    EXPECT_TRUE(ApplyContrast(src.view(), good.view(), PixelView{}, 1.0));
    // Contrast at full strength turns each byte x into 255 - x; this is checked on the first byte
    // of the work picture.
    EXPECT_EQ(good.row(0)[0], 255 - src.row(0)[0]);
}

TEST(ImageEffects, MirrorReversesEveryRow) {
    // Widths 1 and 2 give rows with nothing or one swap to do; 320 gives a long row.
    for (int w : {1, 2, 5, 320}) {
        const Bitmap32 src = Pattern(w, 3);
        Bitmap32 work(w, 3), display(w, 3);
        ASSERT_TRUE(ApplyMirror(src.view(), work.view(), display.view()));
        // Display pixel w - 1 - x of each row must equal source pixel x.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < w; ++x) ASSERT_EQ(At(display, w - 1 - x, y), At(src, x, y));
    }
    // All four bytes travel, the fourth included.
    const Bitmap32 src = Solid(2, 1, {1, 2, 3, 4});
    Bitmap32 work(2, 1), display(2, 1);
    ApplyMirror(src.view(), work.view(), display.view());
    EXPECT_EQ(At(display, 0, 0), (Pixel{1, 2, 3, 4}));
}

TEST(ImageEffects, MosaicBlockSizes) {
    // Each case maps a width, height and slider level (0 to 255, divided by 255) to the expected
    // block, and a zero block means the mosaic is off. At full strength 320 x 240 gives 32 x 24
    // blocks, which divide the picture 10 times each way. 7 x 5 can only use the whole picture.
    struct Case {
        int w, h, level, bw, bh;
    } cases[] = {
        {320, 240, 255, 32, 24},  // 36 x 27 shrink to divisors
        {80, 60, 255, 20, 20},
        {320, 240, 127, 16, 12},
        {320, 240, 15, 2, 1},     // weakest level that still makes blocks
        {320, 240, 14, 0, 0},     // block width 1 gives height 0: off
        {320, 240, 0, 0, 0},
        {7, 5, 255, 7, 5},        // primes shrink to the whole picture
        {1, 1, 255, 1, 1},
    };
    for (const Case& c : cases) {
        const MosaicBlock b = MosaicBlockSize(c.w, c.h, c.level / 255.0);
        EXPECT_EQ(b.width, c.bw) << c.w << "x" << c.h << " level " << c.level;
        EXPECT_EQ(b.height, c.bh) << c.w << "x" << c.h << " level " << c.level;
    }
}

TEST(ImageEffects, MosaicAveragesBlocksAndKeepsTheFourthByte) {
    const Bitmap32 src = Pattern(kFrameWidth, kFrameHeight);
    // work starts with a fourth byte of 77, which the mosaic must carry into the display while
    // averaging the colour bytes.
    Bitmap32 work = Solid(kFrameWidth, kFrameHeight, {9, 9, 9, 77});
    Bitmap32 display(kFrameWidth, kFrameHeight);
    ASSERT_TRUE(ApplyMosaic(src.view(), work.view(), display.view(), 1.0));
    // Block (1, 2) of 32 x 24: its truncated mean, written over all of it.
    unsigned sum[3] = {0, 0, 0};
    for (int y = 48; y < 72; ++y)
        for (int x = 32; x < 64; ++x)
            for (int k = 0; k < 3; ++k) sum[k] += src.row(y)[x * 4 + k];
    for (int y = 48; y < 72; ++y)
        for (int x = 32; x < 64; ++x) {
            const Pixel p = At(display, x, y);
            ASSERT_EQ(p, (Pixel{static_cast<std::uint8_t>(sum[0] / 768),
                                static_cast<std::uint8_t>(sum[1] / 768),
                                static_cast<std::uint8_t>(sum[2] / 768), 77}));
        }
    // Ten by ten blocks: neighbouring blocks differ, pixels inside one do not.
    EXPECT_NE(At(display, 31, 0), At(display, 32, 0));
    EXPECT_EQ(At(display, 0, 0), At(display, 31, 23));
}

TEST(ImageEffects, WeakMosaicShowsTheSourceAndLeavesTheWorkPicture) {
    const Bitmap32 src = Pattern(80, 60);
    Bitmap32 work = Solid(80, 60, {1, 2, 3, 4});
    Bitmap32 display(80, 60);
    // Level 14 gives no blocks for 320 x 240 and is expected to give none here either. The display
    // must then equal the source, and the work picture keeps {1, 2, 3, 4}.
    ASSERT_TRUE(ApplyMosaic(src.view(), work.view(), display.view(), 14 / 255.0));
    EXPECT_EQ(std::memcmp(display.bits(), src.bits(), src.sizeBytes()), 0);
    EXPECT_EQ(At(work, 5, 5), (Pixel{1, 2, 3, 4}));
}

TEST(ImageEffects, KaleidoscopeRepeatsTheHalfPictureFourTimes) {
    for (auto [w, h] : {std::pair{320, 240}, std::pair{80, 60}, std::pair{6, 5}}) {
        const Bitmap32 src = Pattern(w, h);
        Bitmap32 work(w, h), display(w, h);
        std::vector<std::uint8_t> scratch(640 * 480 * 4);
        ASSERT_TRUE(ApplyKaleidoscope(src.view(), work.view(), display.view(), scratch));
        // Each quadrant is hw x hh. The expected value is the truncated mean of the 2 x 2 source
        // block at (2x, 2y), where 8 * x is the byte offset of its left column. For 6 x 5 the odd
        // last row is not checked.
        const int hw = w / 2, hh = h / 2;
        for (int y = 0; y < hh; ++y)
            for (int x = 0; x < hw; ++x) {
                // The fourth byte is expected to be 255: Pattern sets it to 255 everywhere, and
                // only three bytes are averaged here.
                Pixel mean{0, 0, 0, 255};
                for (int k = 0; k < 3; ++k) {
                    const int s = src.row(2 * y)[8 * x + k] + src.row(2 * y)[8 * x + 4 + k] +
                                  src.row(2 * y + 1)[8 * x + k] + src.row(2 * y + 1)[8 * x + 4 + k];
                    mean[k] = static_cast<std::uint8_t>(s / 4);
                }
                ASSERT_EQ(At(display, x, y), mean);
                ASSERT_EQ(At(display, x + hw, y), mean);
                ASSERT_EQ(At(display, x, y + hh), mean);
                ASSERT_EQ(At(display, x + hw, y + hh), mean);
            }
    }
}

TEST(ImageEffects, KaleidoscopeOfAnOddWidthIsBlackNotAnOverrun) {
    // Width 3 would make the box shrink use a factor of 3 and read rows past
    // the end of the source; odd widths give the cleared half picture.
    for (int w : {3, 5, 81}) {
        const Bitmap32 src = Pattern(w, 4);
        Bitmap32 work = Solid(w, 4, {9, 9, 9, 9});
        Bitmap32 display(w, 4);
        // Scratch is filled with 0xAB so stale bytes would show. Its size is exactly the (w / 2) x
        // 2 half picture.
        std::vector<std::uint8_t> scratch(static_cast<std::size_t>(w / 2) * 2 * 4, 0xAB);
        ASSERT_TRUE(ApplyKaleidoscope(src.view(), work.view(), display.view(), scratch));
        // Only the even-width part of row 0 is checked, and every byte must be zero, the fourth
        // included.
        for (int x = 0; x < 2 * (w / 2); ++x) EXPECT_EQ(At(display, x, 0), (Pixel{0, 0, 0, 0}));
    }
}
