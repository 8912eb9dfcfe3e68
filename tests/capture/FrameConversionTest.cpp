// The conversion of grabbed camera frames into the frame buffer must be
// byte-exact: every effect and the face finder work on its result.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "capture/FrameGrabber.h"
#include "core/FrameSizes.h"

namespace fg = mirla::FrameGrabber;

namespace {

std::vector<std::uint8_t> RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> v(n);
    for (auto& b : v) b = static_cast<std::uint8_t>(rng() & 0xFF);
    return v;
}

// Straightforward reference: output pixel (x, y) counted from the top is the
// mean of the f x f source block whose rows, counted from the bottom of the
// picture, are (239 - y) * f ... ; source rows are stored bottom row first.
std::vector<std::uint8_t> Reference(const std::vector<std::uint8_t>& src, int f) {
    const int srcW = 320 * f;
    std::vector<std::uint8_t> out(mirla::kFrameBytes);
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            for (int k = 0; k < 3; ++k) {
                unsigned sum = 0;
                for (int dy = 0; dy < f; ++dy) {
                    const int storedRow = (239 - y) * f + dy;
                    for (int dx = 0; dx < f; ++dx) {
                        sum +=
                            src[(static_cast<std::size_t>(storedRow) * srcW + x * f + dx) * 3 + k];
                    }
                }
                out[(static_cast<std::size_t>(y) * 320 + x) * 4 + k] =
                    static_cast<std::uint8_t>(sum / static_cast<unsigned>(f * f));
            }
            out[(static_cast<std::size_t>(y) * 320 + x) * 4 + 3] = 255;
        }
    }
    return out;
}

TEST(FrameConversion, AcceptedSizesMatchTheReferenceByteForByte) {
    for (int f : {1, 2}) {
        const auto src = RandomBytes(static_cast<std::size_t>(320 * f) * 240 * f * 3, 7u + f);
        std::vector<std::uint8_t> out(mirla::kFrameBytes, 0xAB);
        ASSERT_TRUE(fg::ConvertFrame(src.data(), 320 * f, 240 * f, out.data()));
        EXPECT_EQ(out, Reference(src, f)) << "factor " << f;
    }
}

TEST(FrameConversion, BlockMeanTruncates) {
    // One 2 x 2 block of byte values 10, 11, 11, 11 gives 43 / 4 = 10.
    std::vector<std::uint8_t> src(640 * 480 * 3, 0);
    const std::size_t row = 640 * 3;
    src[0] = 10;
    src[3] = 11;
    src[row] = 11;
    src[row + 3] = 11;
    std::vector<std::uint8_t> out(mirla::kFrameBytes);
    fg::ScaleToFrameBuffer(src.data(), out.data(), 640, 480, 320, 240);
    // The first stored block is the bottom-left of the picture.
    const std::size_t bottomLeft = static_cast<std::size_t>(239) * 320 * 4;
    EXPECT_EQ(out[bottomLeft], 10);
    EXPECT_EQ(out[bottomLeft + 3], 255);
}

TEST(FrameConversion, FullSizeFrameIsFlippedAndGetsOpaqueFourthByte) {
    auto src = RandomBytes(320 * 240 * 3, 3);
    std::vector<std::uint8_t> out(mirla::kFrameBytes);
    ASSERT_TRUE(fg::ConvertFrame(src.data(), 320, 240, out.data()));
    // Top output row = last stored row.
    const std::uint8_t* lastRow = src.data() + static_cast<std::size_t>(239) * 320 * 3;
    for (int x = 0; x < 320; ++x) {
        ASSERT_EQ(out[x * 4 + 0], lastRow[x * 3 + 0]);
        ASSERT_EQ(out[x * 4 + 1], lastRow[x * 3 + 1]);
        ASSERT_EQ(out[x * 4 + 2], lastRow[x * 3 + 2]);
    }
    for (std::size_t i = 3; i < out.size(); i += 4) ASSERT_EQ(out[i], 255);
}

TEST(FrameConversion, OtherSizesWriteNothing) {
    struct Size {
        int w, h;
    };
    const auto src = RandomBytes(1280 * 960 * 3, 5);
    for (const Size s : {Size{352, 288}, Size{640, 360}, Size{1280, 960}, Size{160, 120},
                         Size{320, 480}, Size{0, 0}}) {
        std::vector<std::uint8_t> out(mirla::kFrameBytes, 0x5A);
        EXPECT_FALSE(fg::ConvertFrame(src.data(), s.w, s.h, out.data())) << s.w << "x" << s.h;
        EXPECT_EQ(out, std::vector<std::uint8_t>(mirla::kFrameBytes, 0x5A));
    }
}

TEST(FrameConversion, NoGrabberMeansNoFrame) {
    fg::ReleaseFrameGrabber();
    EXPECT_EQ(fg::GetNewestFrame(), nullptr);
    std::vector<std::uint8_t> src(640 * 480 * 3), out(mirla::kFrameBytes, 1);
    EXPECT_FALSE(fg::ConvertGrabbedFrame(src.data(), out.data()));
    EXPECT_EQ(out[0], 1);
}

}  // namespace
