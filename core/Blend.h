#pragma once
// Source-over blending of premultiplied 32-bit pictures, the way the
// platform's alpha blend with per-pixel alpha and a constant alpha works:
//   sa  = srcAlpha * constAlpha / 255
//   out = src * constAlpha / 255 + dst * (255 - sa) / 255     (each channel)
// with exact rounding of every division by 255. Results above 255 (a source
// that is not properly premultiplied) are clamped.
#include <cstdint>

#include "core/Bitmap32.h"

namespace mirla {

// Rounded x / 255 for 0 <= x <= 255 * 255.
inline constexpr std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Blends the source rectangle (sx, sy, w, h) onto the destination at (dx, dy),
// clipped against both pictures.
void AlphaBlend(PixelView dst, int dx, int dy, ConstPixelView src, int sx, int sy, int w, int h,
                std::uint8_t constAlpha);

// Blends the whole source stretched (nearest neighbour) into the destination
// rectangle (dx, dy, dw, dh), clipped against the destination.
void AlphaBlendStretched(PixelView dst, int dx, int dy, int dw, int dh, ConstPixelView src,
                         std::uint8_t constAlpha);

// Copies the source rectangle onto the destination at (dx, dy), clipped.
void CopyRect(PixelView dst, int dx, int dy, ConstPixelView src, int sx, int sy, int w, int h);

}  // namespace mirla
