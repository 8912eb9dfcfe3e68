/*
 * Applies image effects to 32-bit frames. Each effect reads the source view, writes the result
 * into a work view of the same size, and then copies work into the display view when one is given.
 * Fits checks the sizes first; on a mismatch the effect returns false and writes nothing.
 * Strengths are clamped to 0..1, and channel results are truncated to bytes. ApplyImageEffect
 * picks the effect by id. The kaleidoscope also needs scratch memory from the caller, enough for a
 * half-width, half-height picture.
 */
#include "effects/kernels/ImageEffects.h"

#include <algorithm>
#include <cstring>

#include "core/FrameRoutines.h"

namespace mirla {
namespace {

double ClampStrength(double p) {
    // The negated test also catches NaN, because every comparison with NaN is false.
    if (!(p >= 0.0)) return 0.0;  // also NaN
    return p > 1.0 ? 1.0 : p;
}

// The low byte of the value truncated toward zero, as the effects define it.
inline std::uint8_t TruncByte(double v) {
    // Truncates toward zero, so 126.9 gives 126.
    return static_cast<std::uint8_t>(static_cast<int>(v));
}

inline const std::uint8_t* RowOf(ConstPixelView v, int y) {
    return v.data + static_cast<std::ptrdiff_t>(y) * v.stride;
}
inline std::uint8_t* RowOf(PixelView v, int y) {
    return v.data + static_cast<std::ptrdiff_t>(y) * v.stride;
}

// A view is usable only if it has exactly the given size and each row holds at least w pixels of 4
// bytes.
bool Usable(ConstPixelView v, int w, int h) {
    return v.data != nullptr && v.width == w && v.height == h && v.stride >= w * 4;
}

bool Fits(ConstPixelView src, PixelView work, PixelView display) {
    if (src.data == nullptr || src.width <= 0 || src.height <= 0) return false;
    if (!Usable(src, src.width, src.height) || !Usable(work, src.width, src.height)) return false;
    // A null display is allowed and means the result stays only in work.
    return display.data == nullptr || Usable(display, src.width, src.height);
}

// Copies a whole picture row by row (the platform's "set bitmap bits").
void CopyPicture(ConstPixelView from, PixelView to) {
    if (to.data == nullptr) return;
    const std::size_t rowBytes = static_cast<std::size_t>(from.width) * 4;
    for (int y = 0; y < from.height; ++y) std::memcpy(RowOf(to, y), RowOf(from, y), rowBytes);
}

// Runs fn(source pixel, work pixel) over every pixel, then shows the result.
template <typename Fn>
void PerPixel(ConstPixelView src, PixelView work, PixelView display, Fn fn) {
    for (int y = 0; y < src.height; ++y) {
        const std::uint8_t* s = RowOf(src, y);
        std::uint8_t* d = RowOf(work, y);
        // The callback receives byte pointers to one 4-byte pixel of the source and one of work.
        for (int x = 0; x < src.width; ++x, s += 4, d += 4) fn(s, d);
    }
    CopyPicture(work, display);
}

}  // namespace

bool ApplyTint(ConstPixelView src, PixelView work, PixelView display, double p) {
    if (!Fits(src, work, display)) return false;
    p = ClampStrength(p);
    const double q = 1.0 - p;
    PerPixel(src, work, display, [p, q](const std::uint8_t* s, std::uint8_t* d) {
        // The weights go to the byte positions exactly as the effect always had them.
        const int grey = static_cast<int>(0.59 * s[1] + 0.3 * s[0] + 0.11 * s[2]);
        for (int k = 0; k < 3; ++k) d[k] = TruncByte(s[k] * q + grey * p);
        d[3] = 255;
    });
    return true;
}

bool ApplyContrast(ConstPixelView src, PixelView work, PixelView display, double p) {
    if (!Fits(src, work, display)) return false;
    p = ClampStrength(p);
    const double q = 1.0 - p;
    PerPixel(src, work, display, [p, q](const std::uint8_t* s, std::uint8_t* d) {
        // Blends each channel toward its inverse: p = 1 gives the negative, and s = 200 at p =
        // 0.25 gives 13.75 + 150 = 163.
        for (int k = 0; k < 3; ++k) d[k] = TruncByte((255 - s[k]) * p + s[k] * q);
        d[3] = 255;
    });
    return true;
}

bool ApplyBrightness(ConstPixelView src, PixelView work, PixelView display, double p) {
    if (!Fits(src, work, display)) return false;
    p = ClampStrength(p);
    // The offset is an integer taken to single precision, and so is the sum.
    const float offset = static_cast<float>(255 - static_cast<int>(p * 255));
    PerPixel(src, work, display, [offset](const std::uint8_t* s, std::uint8_t* d) {
        for (int k = 0; k < 3; ++k) {
            const float sum = static_cast<float>(s[k]) + offset;
            // The sum is capped at 255: s = 200 with offset 128 gives 255, and s = 100 gives 228.
            d[k] = static_cast<std::uint8_t>(static_cast<int>(std::min(sum, 255.0f)));
        }
        d[3] = 255;
    });
    return true;
}

bool ApplyMirror(ConstPixelView src, PixelView work, PixelView display) {
    if (!Fits(src, work, display)) return false;
    const int w = src.width;
    for (int y = 0; y < src.height; ++y) {
        const std::uint8_t* s = RowOf(src, y);
        std::uint8_t* d = RowOf(work, y);
        // Source pixel x goes to column w - 1 - x, with all four bytes moved.
        for (int x = 0; x < w; ++x) std::memcpy(d + (w - 1 - x) * 4, s + x * 4, 4);
    }
    CopyPicture(work, display);
    return true;
}

MosaicBlock MosaicBlockSize(int width, int height, double p) {
    p = ClampStrength(p);
    // The block height comes from the unshrunk width: p = 1 gives 36 x 27, and p = 0.5 gives 18 x
    // 13.
    int bw = static_cast<int>(p * 36);
    int bh = static_cast<int>(bw * 0.25 * 3.0);  // from the block width before shrinking
    // When p * 36 is below 2, bh rounds to 0, so there are no blocks.
    if (bw < 1 || bh < 1 || width <= 0 || height <= 0) return {};
    while (width % bw != 0) --bw;
    while (height % bh != 0) --bh;
    return {bw, bh};
}

bool ApplyMosaic(ConstPixelView src, PixelView work, PixelView display, double p) {
    if (!Fits(src, work, display)) return false;
    const MosaicBlock block = MosaicBlockSize(src.width, src.height, p);
    if (block.width < 1) {
        // Too weak for blocks: the untouched source is shown, the work picture is left alone.
        CopyPicture(src, display.data != nullptr ? display : work);
        return true;
    }
    // Blocks are at most 36 x 27 pixels, so an unsigned sum of 255 per pixel cannot overflow.
    const unsigned area = static_cast<unsigned>(block.width * block.height);
    for (int by = 0; by < src.height; by += block.height) {
        for (int bx = 0; bx < src.width; bx += block.width) {
            unsigned sum[3] = {0, 0, 0};
            for (int y = by; y < by + block.height; ++y) {
                const std::uint8_t* s = RowOf(src, y) + bx * 4;
                for (int x = 0; x < block.width; ++x, s += 4) {
                    sum[0] += s[0];
                    sum[1] += s[1];
                    sum[2] += s[2];
                }
            }
            // The mean is truncated: a channel sum of 1000 over 8 pixels gives 125.
            const std::uint8_t mean[3] = {static_cast<std::uint8_t>(sum[0] / area),
                                          static_cast<std::uint8_t>(sum[1] / area),
                                          static_cast<std::uint8_t>(sum[2] / area)};
            for (int y = by; y < by + block.height; ++y) {
                std::uint8_t* d = RowOf(work, y) + bx * 4;
                // The fourth byte of the work picture is deliberately not written.
                for (int x = 0; x < block.width; ++x, d += 4) std::memcpy(d, mean, 3);
            }
        }
    }
    CopyPicture(work, display);
    return true;
}

bool ApplyColorKeepGreen(ConstPixelView src, PixelView work, PixelView display, double p) {
    if (!Fits(src, work, display)) return false;
    // Only the first and third bytes are faded; at p = 1 only the second byte remains.
    const double q = 1.0 - ClampStrength(p);
    PerPixel(src, work, display, [q](const std::uint8_t* s, std::uint8_t* d) {
        d[0] = TruncByte(s[0] * q);
        d[1] = s[1];
        d[2] = TruncByte(s[2] * q);
        d[3] = 255;
    });
    return true;
}

bool ApplyColorKeepRed(ConstPixelView src, PixelView work, PixelView display, double p) {
    if (!Fits(src, work, display)) return false;
    // Here the first two bytes are faded and the third kept; at p = 1 only the third byte remains.
    const double q = 1.0 - ClampStrength(p);
    PerPixel(src, work, display, [q](const std::uint8_t* s, std::uint8_t* d) {
        d[0] = TruncByte(s[0] * q);
        d[1] = TruncByte(s[1] * q);
        d[2] = s[2];
        d[3] = 255;
    });
    return true;
}

bool ApplyKaleidoscope(ConstPixelView src, PixelView work, PixelView display,
                       std::span<std::uint8_t> scratch) {
    // The rows must be packed, because the whole source is handed to ShrinkFrame as one block.
    if (!Fits(src, work, display) || src.stride != src.width * 4) return false;
    const int hw = src.width / 2;
    const int hh = src.height / 2;
    const std::size_t halfRow = static_cast<std::size_t>(hw) * 4;
    // The scratch must hold the half-size picture, hw x hh pixels of 4 bytes.
    if (scratch.size() < halfRow * static_cast<std::size_t>(hh)) return false;
    if (src.width % 2 != 0) {
        // The box shrink needs a whole factor of two; an odd width gets the
        // cleared picture the shrink gives for a mismatch (and a width of 3,
        // whose factor would be 3, must not read past the last row).
        std::memset(scratch.data(), 0, halfRow * static_cast<std::size_t>(hh));
    } else if (hw > 0 && hh > 0) {
        // Fills the scratch with the source shrunk to hw x hh.
        ShrinkFrame(src.data, scratch.data(), src.width, src.height, 4, hw, hh, 4);
    }
    // The half-size picture is written into all four quarters of work, rows 0..hh-1 and hh..2hh-1,
    // left half and right half.
    for (int r = 0; r < hh; ++r) {
        const std::uint8_t* half = scratch.data() + halfRow * static_cast<std::size_t>(r);
        std::memcpy(RowOf(work, r), half, halfRow);
        std::memcpy(RowOf(work, r) + halfRow, half, halfRow);
        std::memcpy(RowOf(work, hh + r), half, halfRow);
        std::memcpy(RowOf(work, hh + r) + halfRow, half, halfRow);
    }
    CopyPicture(work, display);
    return true;
}

bool ApplyImageEffect(int id, ConstPixelView src, PixelView work, PixelView display, double p,
                      std::span<std::uint8_t> kaleidoscopeScratch) {
    // Mirror and Kaleidoscope ignore p. Any id outside these cases returns false and leaves work
    // and display untouched.
    switch (id) {
        case kTint: return ApplyTint(src, work, display, p);
        case kContrast: return ApplyContrast(src, work, display, p);
        case kBrightness: return ApplyBrightness(src, work, display, p);
        case kMirror: return ApplyMirror(src, work, display);
        case kMosaic: return ApplyMosaic(src, work, display, p);
        case kColorKeepGreen: return ApplyColorKeepGreen(src, work, display, p);
        case kColorKeepRed: return ApplyColorKeepRed(src, work, display, p);
        case kKaleidoscope: return ApplyKaleidoscope(src, work, display, kaleidoscopeScratch);
        default: return false;
    }
}

}  // namespace mirla
