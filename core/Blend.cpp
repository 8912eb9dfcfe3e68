/*
 * Implements the blend and copy kernels over pixel views. AlphaBlend and CopyRect pass their
 * rectangle through Clip first, then walk rows using each view's own stride, so views with padded
 * rows work too. AlphaBlendStretched clips only against the destination and maps each destination
 * pixel back to a source pixel. Both blends skip all-zero source pixels and leave the arithmetic
 * to BlendPixel.
 */
#include "core/Blend.h"

#include <algorithm>
#include <cstring>

namespace mirla {
namespace {

inline void BlendPixel(std::uint8_t* d, const std::uint8_t* s, std::uint32_t ca) {
    // Effective source alpha: with s[3] = 128 and ca = 255, Div255(32640) gives 128, so keep is
    // 127.
    const std::uint32_t sa = Div255(s[3] * ca);
    const std::uint32_t keep = 255 - sa;
    for (int c = 0; c < 4; ++c) {
        // Alpha is blended like the colours, as channel 3 of the loop.
        const std::uint32_t v = Div255(s[c] * ca) + Div255(d[c] * keep);
        d[c] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
    }
}

// Clips a w x h transfer from (sx, sy) in a sw x sh source to (dx, dy) in a
// dw x dh destination; false when nothing is left.
bool Clip(int& dx, int& dy, int& sx, int& sy, int& w, int& h, int dw, int dh, int sw, int sh) {
    // Negative origins shift both sides: sx = -3, dx = 10, w = 20 becomes sx = 0, dx = 13, w = 17.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    // With both origins now non-negative, the width is cut to whichever right edge comes first.
    w = std::min({w, dw - dx, sw - sx});
    h = std::min({h, dh - dy, sh - sy});
    return w > 0 && h > 0;
}

}  // namespace

void AlphaBlend(PixelView dst, int dx, int dy, ConstPixelView src, int sx, int sy, int w, int h,
                std::uint8_t constAlpha) {
    if (!Clip(dx, dy, sx, sy, w, h, dst.width, dst.height, src.width, src.height)) return;
    const std::uint32_t ca = constAlpha;
    for (int y = 0; y < h; ++y) {
        std::uint8_t* d = dst.data + static_cast<std::ptrdiff_t>(dy + y) * dst.stride + dx * 4;
        const std::uint8_t* s = src.data + static_cast<std::ptrdiff_t>(sy + y) * src.stride + sx * 4;
        for (int x = 0; x < w; ++x, d += 4, s += 4) {
            // An all-zero source pixel would leave the destination unchanged (dst * 255 / 255), so
            // skipping it only saves work.
            if (s[3] == 0 && s[0] == 0 && s[1] == 0 && s[2] == 0) continue;  // fully clear
            BlendPixel(d, s, ca);
        }
    }
}

void AlphaBlendStretched(PixelView dst, int dx, int dy, int dw, int dh, ConstPixelView src,
                         std::uint8_t constAlpha) {
    if (dw <= 0 || dh <= 0 || src.width <= 0 || src.height <= 0) return;
    const int x0 = std::max(dx, 0), y0 = std::max(dy, 0);
    const int x1 = std::min(dx + dw, dst.width), y1 = std::min(dy + dh, dst.height);
    const std::uint32_t ca = constAlpha;
    for (int y = y0; y < y1; ++y) {
        // Destination row back to source row: dh = 480, src.height = 240, y - dy = 5 gives sy = 2.
        // Since y starts at max(dy, 0), y - dy is never negative, and the 64-bit product cannot
        // overflow.
        const int sy = static_cast<int>(static_cast<long long>(y - dy) * src.height / dh);
        const std::uint8_t* srow = src.data + static_cast<std::ptrdiff_t>(sy) * src.stride;
        std::uint8_t* d = dst.data + static_cast<std::ptrdiff_t>(y) * dst.stride + x0 * 4;
        for (int x = x0; x < x1; ++x, d += 4) {
            const int sx = static_cast<int>(static_cast<long long>(x - dx) * src.width / dw);
            const std::uint8_t* s = srow + sx * 4;
            if (s[3] == 0 && s[0] == 0 && s[1] == 0 && s[2] == 0) continue;
            BlendPixel(d, s, ca);
        }
    }
}

void CopyRect(PixelView dst, int dx, int dy, ConstPixelView src, int sx, int sy, int w, int h) {
    if (!Clip(dx, dy, sx, sy, w, h, dst.width, dst.height, src.width, src.height)) return;
    for (int y = 0; y < h; ++y) {
        // Rows are copied with memcpy, so the two rectangles must not share memory.
        std::memcpy(dst.data + static_cast<std::ptrdiff_t>(dy + y) * dst.stride + dx * 4,
                    src.data + static_cast<std::ptrdiff_t>(sy + y) * src.stride + sx * 4,
                    static_cast<std::size_t>(w) * 4);
    }
}

}  // namespace mirla
