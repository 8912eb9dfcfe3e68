#pragma once
// The picture routines that belong to no effect.
#include <cstdint>

#include "core/Bitmap32.h"

namespace mirla {

// Box average by the whole factor f = srcWidth / dstWidth (used both ways).
// When srcWidth is not a multiple of dstWidth the destination is cleared
// instead (srcBpp * dstWidth * dstHeight bytes). The destination is always
// written with four bytes per pixel, the fourth being 255.
void ShrinkFrame(const std::uint8_t* src, std::uint8_t* dst, int srcWidth, int srcHeight,
                 int srcBpp, int dstWidth, int dstHeight, int dstBpp);

// Swaps row i with row height-1-i, in place.
void FlipRows(std::uint8_t* picture, int width, int height, int bpp);

// Nearest-neighbour stretch of the whole source onto the whole destination
// (rows and columns are dropped or repeated, never averaged).
void StretchToThumbnail(const Bitmap32& src, int srcWidth, int srcHeight, Bitmap32& dst,
                        int dstWidth, int dstHeight);

}  // namespace mirla
