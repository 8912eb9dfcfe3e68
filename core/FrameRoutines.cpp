/*
 * Implements the frame-level picture routines. ShrinkFrame box-averages the first three bytes of
 * each source pixel into a four-byte destination pixel with alpha 255, FlipRows mirrors a picture
 * vertically in place, and StretchToThumbnail picks nearest source pixels between two Bitmap32
 * pictures after clamping the requested sizes to the pictures' real ones.
 */
#include "core/FrameRoutines.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace mirla {

void ShrinkFrame(const std::uint8_t* src, std::uint8_t* dst, int srcWidth, int srcHeight,
                 int srcBpp, int dstWidth, int dstHeight, int dstBpp) {
    (void)srcHeight;  // the vertical factor is the horizontal one
    (void)dstBpp;     // the destination is always four bytes per pixel
    if (dstWidth <= 0 || dstHeight <= 0) return;
    // 320 to 80 gives a whole factor 4; 320 to 100 does not divide and clears the destination
    // instead.
    if (srcWidth % dstWidth != 0) {
        std::memset(dst, 0,
                    static_cast<std::size_t>(srcBpp) * static_cast<std::size_t>(dstWidth) *
                        static_cast<std::size_t>(dstHeight));
        return;
    }
    const int f = srcWidth / dstWidth;
    // f = 4 averages 4 x 4 blocks, so area is 16.
    const unsigned area = static_cast<unsigned>(f * f);
    const std::size_t srcStride = static_cast<std::size_t>(srcWidth) * static_cast<std::size_t>(srcBpp);
    for (int r = 0; r < dstHeight; ++r) {
        std::uint8_t* out = dst + static_cast<std::size_t>(r) * static_cast<std::size_t>(dstWidth) * 4;
        for (int c = 0; c < dstWidth; ++c) {
            unsigned s0 = 0, s1 = 0, s2 = 0;
            // Destination row r reads source rows r*f to r*f+f-1, so the source must have at least
            // dstHeight * f rows.
            for (int y = r * f; y < r * f + f; ++y) {
                const std::uint8_t* p = src + static_cast<std::size_t>(y) * srcStride +
                                        static_cast<std::size_t>(c * f) * static_cast<std::size_t>(srcBpp);
                for (int x = 0; x < f; ++x, p += srcBpp) {
                    s0 += p[0];
                    s1 += p[1];
                    s2 += p[2];
                }
            }
            // The division truncates: a block summing to 31 over area 16 gives 1.
            out[0] = static_cast<std::uint8_t>(s0 / area);
            out[1] = static_cast<std::uint8_t>(s1 / area);
            out[2] = static_cast<std::uint8_t>(s2 / area);
            out[3] = 255;
            out += 4;
        }
    }
}

void FlipRows(std::uint8_t* picture, int width, int height, int bpp) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(bpp);
    // Only the top half is swapped with the bottom half; with an odd height the middle row stays
    // put.
    for (int i = 0; i < height / 2; ++i) {
        std::uint8_t* a = picture + static_cast<std::size_t>(i) * rowBytes;
        std::uint8_t* b = picture + static_cast<std::size_t>(height - 1 - i) * rowBytes;
        std::swap_ranges(a, a + rowBytes, b);
    }
}

void StretchToThumbnail(const Bitmap32& src, int srcWidth, int srcHeight, Bitmap32& dst,
                        int dstWidth, int dstHeight) {
    srcWidth = std::min(srcWidth, src.width());
    srcHeight = std::min(srcHeight, src.height());
    dstWidth = std::min(dstWidth, dst.width());
    dstHeight = std::min(dstHeight, dst.height());
    if (srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0) return;
    for (int y = 0; y < dstHeight; ++y) {
        // Nearest row by truncation: 240 rows to 60 gives sy = 4 for y = 1. The 64-bit product
        // avoids overflow.
        const int sy = static_cast<int>(static_cast<long long>(y) * srcHeight / dstHeight);
        const std::uint8_t* in = src.row(sy);
        std::uint8_t* out = dst.row(y);
        for (int x = 0; x < dstWidth; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * srcWidth / dstWidth);
            // All four bytes, alpha included, are taken from the source pixel.
            std::memcpy(out + x * 4, in + sx * 4, 4);
        }
    }
}

}  // namespace mirla
