#pragma once
// Small geometry records shared by the face finder, the tracker and the
// effects that draw at the face. Plain values: whoever holds one owns it.

namespace FD {

// A pixel position or a corner: x to the right, y downwards.
class CPoint {
public:
    constexpr CPoint() = default;
    constexpr CPoint(int px, int py) : x(px), y(py) {}
    friend constexpr bool operator==(const CPoint&, const CPoint&) = default;

    int x = 0;
    int y = 0;
};

// A width and a height in pixels.
class CSize {
public:
    constexpr CSize() = default;
    constexpr CSize(int w, int h) : cx(w), cy(h) {}
    friend constexpr bool operator==(const CSize&, const CSize&) = default;

    int cx = 0;
    int cy = 0;
};

}  // namespace FD
