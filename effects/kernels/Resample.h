#pragma once
// Smooth stretching of premultiplied 32-bit pictures. Both routines keep the
// premultiplied invariant (no colour byte above its alpha) because every
// output byte is a convex, monotonically rounded mix of input bytes.
#include "core/Bitmap32.h"

namespace mirla {

// Load-time quality: area averaging on an axis that shrinks, linear
// interpolation on an axis that grows, the identity at equal size. The whole
// source goes onto the whole destination view. Allocates its weight tables,
// so it is meant for loading pictures, not for a frame tick.
void ResamplePicture(ConstPixelView src, PixelView dst);

// Per-frame quality: bilinear sampling at pixel centres, edges clamped.
// Allocates nothing.
void StretchBilinear(ConstPixelView src, PixelView dst);

}  // namespace mirla
