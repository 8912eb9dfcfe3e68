#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace art {

// Background layers: full-frame pictures laid over the live picture, drawn on a
// 320 x 240 grid with the centre left transparent. Null image for an unknown kind.
QImage paintLayer(const QStringList& args, QSize size);

// The scenery layers (LayerScenePainter.cpp): light leaks, sunflowers, monkey, lion.
QImage paintLayerScene(const QStringList& args, QSize size);

}  // namespace art
