/*
 * Works out where face pictures sit on the frame and on the list thumbnails, and blends effect
 * pictures over the live display or a thumbnail. Both thumbnail composers first reset the
 * thumbnail from the small frame, so a missing picture leaves the bare frame. The face drawer
 * scales through the caller's FaceOverlayPicture before blending.
 */
#include "effects/kernels/Overlays.h"

#include "core/Blend.h"

namespace mirla {

OverlayRect FaceOverlayRect(int faceX, int faceY, int faceSide) {
    // For a face at (100, 80) with side 40 the rectangle starts at (35, 15) and has side 120.
    const int side = 3 * faceSide;
    return {faceX - kFaceOverlayOffset, faceY - kFaceOverlayOffset, side, side};
}

OverlayRect FaceThumbRect(int faceX, int faceY, int faceSide) {
    // C++ integer division truncates toward zero, as the thumbnail needs for
    // faces near the top or left border.
    const int side = 3 * faceSide / 4;
    // For faceX 30 the left edge is (30 - 65) / 4 = -8, not -9; a face side of 40 gives a
    // thumbnail side of 30.
    return {(faceX - kFaceOverlayOffset) / 4, (faceY - kFaceOverlayOffset) / 4, side, side};
}

void DrawFullOverlay(PixelView display, ConstPixelView picture, std::uint8_t level) {
    if (display.data == nullptr || picture.data == nullptr) return;
    AlphaBlend(display, 0, 0, picture, 0, 0, display.width, display.height, level);
}

OverlayRect DrawFaceOverlay(PixelView display, ConstPixelView facePicture, int faceX, int faceY,
                            int faceSide, std::uint8_t level, FaceOverlayPicture& overlay) {
    OverlayRect rect = FaceOverlayRect(faceX, faceY, faceSide);
    const ConstPixelView scaled = overlay.Scale(facePicture, rect.width);
    // The side comes from what Scale returned, so the returned rectangle is the area actually
    // drawn. With a zero width nothing is blended and a zero-sized rectangle comes back.
    rect.width = rect.height = scaled.width;
    if (display.data != nullptr && scaled.width > 0) {
        AlphaBlend(display, rect.left, rect.top, scaled, 0, 0, scaled.width, scaled.height, level);
    }
    return rect;
}

void ComposeLayerThumb(ConstPixelView picture, ConstPixelView smallFrame, PixelView listThumb) {
    if (listThumb.data == nullptr || smallFrame.data == nullptr) return;
    CopyRect(listThumb, 0, 0, smallFrame, 0, 0, listThumb.width, listThumb.height);
    if (picture.data == nullptr) return;
    AlphaBlend(listThumb, 0, 0, picture, 0, 0, listThumb.width, listThumb.height, 255);
}

void ComposeFaceThumb(ConstPixelView thumbSource, ConstPixelView smallFrame, PixelView listThumb,
                      int faceX, int faceY, int faceSide) {
    if (listThumb.data == nullptr || smallFrame.data == nullptr) return;
    CopyRect(listThumb, 0, 0, smallFrame, 0, 0, listThumb.width, listThumb.height);
    if (thumbSource.data == nullptr) return;
    const OverlayRect r = FaceThumbRect(faceX, faceY, faceSide);
    AlphaBlendStretched(listThumb, r.left, r.top, r.width, r.height, thumbSource, 255);
}

}  // namespace mirla
