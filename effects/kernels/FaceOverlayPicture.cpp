/*
 * Scales a face picture into one buffer of kMaxSide x kMaxSide pixels, allocated in the
 * constructor. Scale writes the packed result, and view returns that same region until the next
 * Scale.
 */
#include "effects/kernels/FaceOverlayPicture.h"

#include <algorithm>
#include <cstring>

#include "effects/kernels/Resample.h"

namespace mirla {

FaceOverlayPicture::FaceOverlayPicture()
    : pixels_(static_cast<std::size_t>(kMaxSide) * kMaxSide * 4, 0) {}

ConstPixelView FaceOverlayPicture::Scale(ConstPixelView picture, int side) {
    // side_ is stored so that view() describes the same region later.
    side_ = std::clamp(side, 0, kMaxSide);
    const PixelView out{pixels_.data(), side_, side_, side_ * 4};
    if (side_ == 0) return out;
    // An empty source gives all-zero (transparent) pixels instead of a stretch.
    if (picture.data == nullptr || picture.width <= 0 || picture.height <= 0) {
        // Nothing to stretch: a clear picture leaves the frame as it is.
        std::memset(pixels_.data(), 0, static_cast<std::size_t>(side_) * side_ * 4);
        return out;
    }
    StretchBilinear(picture, out);
    return out;
}

ConstPixelView FaceOverlayPicture::view() const {
    return {pixels_.data(), side_, side_, side_ * 4};
}

}  // namespace mirla
