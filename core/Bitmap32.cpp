/*
 * Allocation, whole-picture byte transfers and fill for Bitmap32, all on one packed vector of four
 * bytes per pixel.
 */
#include "core/Bitmap32.h"

#include <algorithm>
#include <cstring>

namespace mirla {

Bitmap32::Bitmap32(int width, int height) { allocate(width, height); }

void Bitmap32::allocate(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Negative sizes clamp to 0; the byte count is computed in size_t so 320 x 240 gives 307200
    // bytes.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

std::size_t Bitmap32::setBits(const std::uint8_t* src, std::size_t count) {
    // Counts beyond the picture are cut: a 320 x 240 picture takes at most 307200 bytes from src,
    // whatever count says.
    const std::size_t n = std::min(count, pixels_.size());
    if (n != 0) std::memcpy(pixels_.data(), src, n);
    return n;
}

std::size_t Bitmap32::getBits(std::uint8_t* dst, std::size_t count) const {
    const std::size_t n = std::min(count, pixels_.size());
    if (n != 0) std::memcpy(dst, pixels_.data(), n);
    return n;
}

void Bitmap32::fill(std::uint8_t b, std::uint8_t g, std::uint8_t r, std::uint8_t a) {
    for (std::size_t i = 0; i + 3 < pixels_.size(); i += 4) {
        pixels_[i] = b;
        pixels_[i + 1] = g;
        pixels_[i + 2] = r;
        pixels_[i + 3] = a;
    }
}

}  // namespace mirla
