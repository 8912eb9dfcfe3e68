#pragma once
// The whole-picture image effects of the Image category. Each kernel reads
// the source, writes the changed picture into the work picture and then sets
// the work picture into the display picture as its bits (when a display is
// given; with an empty display the result stays in the work picture). The
// source is never changed. The arithmetic (double precision, truncation
// toward zero, the byte-position weights) is part of the look users know and
// is kept exactly; the tests pin it byte for byte.
//
// All views must have the same width and height; rows may have any stride of
// at least width * 4 bytes. A kernel returns false and touches nothing when
// its arguments do not fit together. Kernels keep no state and allocate
// nothing; any thread may call them with its own buffers.
#include <cstdint>
#include <span>

#include "core/Bitmap32.h"

namespace mirla {

// Image effect numbers: list item numbers of the Image category.
enum ImageEffectId : int {
    kTint = 0,
    kContrast = 1,
    kBrightness = 2,
    kMirror = 3,
    kMosaic = 4,
    kColorKeepGreen = 5,
    kColorKeepRed = 6,
    kKaleidoscope = 7,
    kFirework = 8,
    kLighting = 9,
};
inline constexpr int kImageEffectCount = 10;
inline constexpr int kKernelEffectCount = 8;  // 0..7 are kernels, 8 and 9 animations

// p is the strength, effect level / 255.0; values outside 0..1 are clamped.
bool ApplyTint(ConstPixelView src, PixelView work, PixelView display, double p);
bool ApplyContrast(ConstPixelView src, PixelView work, PixelView display, double p);
bool ApplyBrightness(ConstPixelView src, PixelView work, PixelView display, double p);
bool ApplyMirror(ConstPixelView src, PixelView work, PixelView display);
bool ApplyMosaic(ConstPixelView src, PixelView work, PixelView display, double p);
bool ApplyColorKeepGreen(ConstPixelView src, PixelView work, PixelView display, double p);
bool ApplyColorKeepRed(ConstPixelView src, PixelView work, PixelView display, double p);

// The source must be packed (stride = width * 4). scratch receives the half
// size picture and needs (width / 2) * (height / 2) * 4 bytes.
bool ApplyKaleidoscope(ConstPixelView src, PixelView work, PixelView display,
                       std::span<std::uint8_t> scratch);

// Runs kernel id (0..7) with the arguments above; false for any other id.
bool ApplyImageEffect(int id, ConstPixelView src, PixelView work, PixelView display, double p,
                      std::span<std::uint8_t> kaleidoscopeScratch);

// Mosaic block size for a width x height picture at strength p, after the
// shrinking to divisors; {0, 0} while the mosaic is off.
struct MosaicBlock {
    int width = 0;
    int height = 0;
};
MosaicBlock MosaicBlockSize(int width, int height, double p);

}  // namespace mirla
