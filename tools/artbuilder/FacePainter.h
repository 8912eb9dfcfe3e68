#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace art {

// Face pictures: drawn on a 240 x 240 canvas around a face square that sits in
// the middle third (80..160); everything else is transparent. Null image for
// an unknown kind.
QImage paintFace(const QString& kind, QSize size);

// The border-like face pictures (FaceBorderPainter.cpp); same conventions.
QImage paintFaceBorder(const QString& kind, QSize size);

}  // namespace art
