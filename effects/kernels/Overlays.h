#pragma once
// Placing effect pictures over the live picture and over the 80 x 60 list
// thumbnails. All pictures are premultiplied 32-bit; the blends are the
// source-over blends of core/Blend.h, clipped at the borders. Free functions
// on plain views: the caller owns every buffer; nothing here allocates.
#include <cstdint>

#include "core/Bitmap32.h"
#include "effects/kernels/FaceOverlayPicture.h"

namespace mirla {

// The face pictures sit this many pixels left of and above the face square's
// corner, whatever the face size.
inline constexpr int kFaceOverlayOffset = 65;

struct OverlayRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const OverlayRect&) const = default;
};

// Where the face picture goes on the frame for the face square (x, y, side):
// (x - 65, y - 65) and 3 * side square.
OverlayRect FaceOverlayRect(int faceX, int faceY, int faceSide);

// The same place on an 80 x 60 thumbnail: every number divided by 4,
// truncated toward zero.
OverlayRect FaceThumbRect(int faceX, int faceY, int faceSide);

// Blends the whole picture over the display at (0, 0) with constant alpha
// level and the picture's own alpha.
void DrawFullOverlay(PixelView display, ConstPixelView picture, std::uint8_t level);

// Stretches the 240 x 240 face picture to the face (ScaleFacePicture) and
// blends it over the display with constant alpha level. Returns where it
// went; overlay.view() then holds the stretched picture.
OverlayRect DrawFaceOverlay(PixelView display, ConstPixelView facePicture, int faceX, int faceY,
                            int faceSide, std::uint8_t level, FaceOverlayPicture& overlay);

// The small frame copied into the list thumbnail, then the 80 x 60 picture
// blended over it at full strength (the slider never touches thumbnails).
void ComposeLayerThumb(ConstPixelView picture, ConstPixelView smallFrame, PixelView listThumb);

// The small frame copied into the list thumbnail, then the 60 x 60 face
// thumbnail source stretched onto the face's place at full strength.
void ComposeFaceThumb(ConstPixelView thumbSource, ConstPixelView smallFrame, PixelView listThumb,
                      int faceX, int faceY, int faceSide);

}  // namespace mirla
