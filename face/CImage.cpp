/*
 * Holds a column-stored grey picture and refills it from a row-major byte plane.
 */
#include "face/CImage.h"

// A non-positive side in either dimension gives an empty 0 x 0 picture.
CImage::CImage(int width, int height)
    : width_(width > 0 && height > 0 ? width : 0),
      height_(width > 0 && height > 0 ? height : 0),
      values_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

bool CImage::FillFromPlane(int width, int height, const std::uint8_t* plane) {
    if (plane == nullptr || width != width_ || height != height_) return false;
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* row = plane + static_cast<std::size_t>(y) * width_;
        for (int x = 0; x < width_; ++x) values_[Index(x, y)] = row[x];
    }
    return true;
}
