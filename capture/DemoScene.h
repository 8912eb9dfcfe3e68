#pragma once
// The picture of the built-in demo camera: a portrait seen through a slowly
// panning and zooming camera with gently changing light, so that a user
// without a webcam sees a live, moving picture with a real face in it.
// Plain functions on plain buffers; safe from any thread.
#include <cstdint>

namespace mirla::capture {

inline constexpr int kDemoWidth = 320;
inline constexpr int kDemoHeight = 240;
inline constexpr int kDemoFps = 30;

// The portrait as three planes red, green, blue of width x height bytes.
struct PortraitView {
    const std::uint8_t* red = nullptr;
    const std::uint8_t* green = nullptr;
    const std::uint8_t* blue = nullptr;
    int width = 0;
    int height = 0;
};

// Where the camera looks at time t (seconds): the centre of the view in
// portrait pixels and the scale from portrait to frame pixels.
struct DemoView {
    double centerX = 0;
    double centerY = 0;
    double scale = 1;
    double light = 1;  // brightness gain
};

DemoView DemoViewAt(double seconds, int portraitWidth, int portraitHeight);

// Renders the frame at time t into `bgr` (kDemoWidth x kDemoHeight, packed
// blue, green, red, top row first, stride kDemoWidth * 3). Without a
// portrait a plain moving gradient is drawn instead.
void RenderDemoFrame(const PortraitView& portrait, double seconds, std::uint8_t* bgr);

}  // namespace mirla::capture
