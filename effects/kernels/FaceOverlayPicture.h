#pragma once
// The face overlay of one frame: the 240 x 240 face picture stretched to
// three times the face size. The buffer is allocated once for the largest
// face the 320 x 240 frame can hold and reused every frame, so drawing a face
// overlay allocates nothing. Owned by whoever draws the overlays (the main
// window's effect renderer); used on that thread only.
#include <cstdint>
#include <vector>

#include "core/Bitmap32.h"
#include "core/FrameSizes.h"

namespace mirla {

class FaceOverlayPicture {
public:
    // A face square is at most as high as the frame.
    static constexpr int kMaxSide = 3 * kFrameHeight;

    FaceOverlayPicture();

    // Stretches the whole picture into side x side pixels (side is clamped
    // to 0..kMaxSide) and returns the result, packed (stride side * 4), valid
    // until the next call.
    ConstPixelView Scale(ConstPixelView picture, int side);

    // The result of the last Scale.
    ConstPixelView view() const;

private:
    std::vector<std::uint8_t> pixels_;
    int side_ = 0;
};

}  // namespace mirla
