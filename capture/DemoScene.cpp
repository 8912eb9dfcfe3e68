#include "capture/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mirla::capture {

namespace {

// The shipped portrait is 512 x 512 with the face about 95 pixels wide near
// (224, 113). The face finder's coarse scan finds faces of 60 to 72 frame
// pixels far more reliably than smaller ones, so the scale keeps the face
// in that band (0.64 .. 0.74) while the view drifts.
constexpr double kFaceCenterX = 224.0;
constexpr double kBaseScale = 0.69;
constexpr double kScaleSwing = 0.045;

double Wave(double seconds, double period) {
    return std::sin(2.0 * std::numbers::pi * seconds / period);
}

std::uint8_t Clamp255(double v) {
    return static_cast<std::uint8_t>(std::clamp(v + 0.5, 0.0, 255.0));
}

void RenderGradient(double seconds, std::uint8_t* bgr) {
    const int shift = static_cast<int>(seconds * 20.0);
    for (int y = 0; y < kDemoHeight; ++y) {
        for (int x = 0; x < kDemoWidth; ++x) {
            std::uint8_t* p = bgr + (y * kDemoWidth + x) * 3;
            p[0] = static_cast<std::uint8_t>((x + shift) & 0xFF);
            p[1] = static_cast<std::uint8_t>(y & 0xFF);
            p[2] = static_cast<std::uint8_t>(128);
        }
    }
}

}  // namespace

DemoView DemoViewAt(double seconds, int portraitWidth, int portraitHeight) {
    DemoView v;
    v.scale = kBaseScale + kScaleSwing * Wave(seconds, 17.0);
    const double halfW = kDemoWidth / 2.0 / v.scale;
    const double halfH = kDemoHeight / 2.0 / v.scale;
    // Keep the view inside the portrait so that no edge ever shows; when the
    // portrait is smaller than the view, centre it.
    const auto keepInside = [](double c, double half, int size) {
        if (2 * half >= size) return size / 2.0;
        return std::clamp(c, half, size - half);
    };
    v.centerX = keepInside(kFaceCenterX + 22.0 * Wave(seconds, 11.0), halfW, portraitWidth);
    // Look at the top of the picture, where the face is, as a webcam on a
    // desk would; only a little up and down, the face finder prefers the
    // face in the upper middle of the frame.
    v.centerY = keepInside(halfH + 2.0 + 3.0 * Wave(seconds, 13.0), halfH, portraitHeight);
    v.light = 1.0 + 0.12 * Wave(seconds, 7.0);
    return v;
}

void RenderDemoFrame(const PortraitView& portrait, double seconds, std::uint8_t* bgr) {
    if (!portrait.red || portrait.width < 2 || portrait.height < 2) {
        RenderGradient(seconds, bgr);
        return;
    }
    const DemoView v = DemoViewAt(seconds, portrait.width, portrait.height);
    const double inv = 1.0 / v.scale;
    const double left = v.centerX - kDemoWidth / 2.0 * inv;
    const double top = v.centerY - kDemoHeight / 2.0 * inv;
    const int maxX = portrait.width - 1;
    const int maxY = portrait.height - 1;
    for (int y = 0; y < kDemoHeight; ++y) {
        const double sy = std::clamp(top + (y + 0.5) * inv - 0.5, 0.0, static_cast<double>(maxY));
        const int y0 = std::min(static_cast<int>(sy), maxY - 1);
        const double fy = sy - y0;
        for (int x = 0; x < kDemoWidth; ++x) {
            const double sx =
                std::clamp(left + (x + 0.5) * inv - 0.5, 0.0, static_cast<double>(maxX));
            const int x0 = std::min(static_cast<int>(sx), maxX - 1);
            const double fx = sx - x0;
            const int i00 = y0 * portrait.width + x0;
            const int i10 = i00 + 1;
            const int i01 = i00 + portrait.width;
            const int i11 = i01 + 1;
            const auto sample = [&](const std::uint8_t* plane) {
                const double top2 = plane[i00] + (plane[i10] - plane[i00]) * fx;
                const double bottom = plane[i01] + (plane[i11] - plane[i01]) * fx;
                return (top2 + (bottom - top2) * fy) * v.light;
            };
            std::uint8_t* p = bgr + (y * kDemoWidth + x) * 3;
            p[0] = Clamp255(sample(portrait.blue));
            p[1] = Clamp255(sample(portrait.green));
            p[2] = Clamp255(sample(portrait.red));
        }
    }
}

}  // namespace mirla::capture
