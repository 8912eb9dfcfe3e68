#pragma once
// The 32-bit picture that stands for a platform device bitmap: blue, green,
// red, alpha per pixel, top row first, rows packed (stride = width * 4).
// Where alpha matters (effect pictures, the recording indicator) the colour
// bytes are premultiplied by it. A Bitmap32 owns its pixels; it is allocated
// once and never resized on a frame path.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mirla {

// A non-owning view on pixels in frame layout, for kernels that take plain
// (data, width, height, stride) arguments.
struct ConstPixelView {
    const std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes from one row to the next
};

struct PixelView {
    std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    operator ConstPixelView() const { return {data, width, height, stride}; }
};

class Bitmap32 {
public:
    Bitmap32() = default;
    Bitmap32(int width, int height);  // zero-filled

    // Allocates width x height pixels (zero-filled). Only for construction
    // and load time.
    void allocate(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return width_ * 4; }
    std::size_t sizeBytes() const { return pixels_.size(); }
    bool empty() const { return pixels_.empty(); }

    std::uint8_t* bits() { return pixels_.data(); }
    const std::uint8_t* bits() const { return pixels_.data(); }
    std::uint8_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * stride(); }
    const std::uint8_t* row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * stride();
    }

    PixelView view() { return {bits(), width_, height_, stride()}; }
    ConstPixelView view() const { return {bits(), width_, height_, stride()}; }

    // Whole-picture transfers in frame layout, as the platform's SetBitmapBits
    // and GetBitmapBits: at most sizeBytes() bytes are copied; the number
    // copied is returned.
    std::size_t setBits(const std::uint8_t* src, std::size_t count);
    std::size_t getBits(std::uint8_t* dst, std::size_t count) const;

    // Every pixel becomes the given bytes.
    void fill(std::uint8_t b, std::uint8_t g, std::uint8_t r, std::uint8_t a);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace mirla
