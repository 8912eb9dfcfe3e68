#pragma once
// The grey picture the face finder searches. The main window owns one of
// 320 x 240, allocated once and refilled for every frame that reaches the
// face step; the finder only reads it during a search. One thread at a time.
#include <cstdint>
#include <vector>

class CImage {
public:
    CImage() = default;
    CImage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixel (x, y); x is the column. The caller keeps x, y inside the picture.
    std::int32_t at(int x, int y) const { return values_[Index(x, y)]; }
    void set(int x, int y, std::int32_t v) { values_[Index(x, y)] = v; }
    // Column x as height consecutive values (the picture is stored by columns).
    const std::int32_t* column(int x) const { return values_.data() + Index(x, 0); }

    // Takes pixel (x, y) from plane byte y * width + x. The plane must be of
    // the picture's own size: a plane of another size is refused (false)
    // rather than read past its end or left half-copied.
    bool FillFromPlane(int width, int height, const std::uint8_t* plane);

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) +
               static_cast<std::size_t>(y);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::int32_t> values_;
};
