#pragma once
// Turning picture files into the premultiplied 32-bit pictures the effects
// draw with, and the two drawings that stand in for a picture that does not
// decode. Qt is used only to decode files and to draw text and outlines; all
// stretching is our own (effects/kernels/Resample.h). Load time only; called
// from the thread that builds the effect catalogue.
#include <QString>

#include "core/Bitmap32.h"

namespace mirla {

// Decodes a PNG, JPEG or BMP file (by content) into a premultiplied picture
// of its own size. False, with out left empty, when it does not decode.
bool DecodePicture(const QString& path, Bitmap32& out);

// Allocates a transparent width x height picture and, when the source is not
// empty, draws the whole source stretched into its (0, 0, drawW, drawH).
void RenderStretched(const Bitmap32& source, int width, int height, int drawW, int drawH,
                     Bitmap32& out);

// The outline of the whole picture in opaque red with a pen 4 pixels wide
// centred on the border (so 2 pixels of it are inside): the stand-in for a
// face picture that does not decode.
void DrawMissingOutline(Bitmap32& picture);

// "Image not found" in opaque red, regular Arial (or the sans-serif family
// when Arial is missing) at the given point size, horizontally centred on
// centreX with its top at top: the stand-in for a layer that does not decode.
void DrawMissingText(Bitmap32& picture, const QString& text, double points, int centreX,
                     int top);

}  // namespace mirla
