#pragma once
// The outline of a skinned window: every pixel of its skin that is exactly
// the key colour (pure red for all of the program's skins) lies outside the
// window. The region costs one test per pixel, so each window builds it once,
// when it is set up. Main (GUI) thread only.
#include <QColor>
#include <QImage>
#include <QRegion>
#include <QSize>

class QWidget;

namespace mirla {

inline const QColor kSkinKeyColor(255, 0, 0);

// The region (0, 0, size) less every pixel where `skin` is exactly `key` and
// fully opaque. Pixels of the window outside the skin stay in the region.
QRegion SkinRegion(const QImage& skin, QSize size, const QColor& key = kSkinKeyColor);

// Builds the region for the window's current size and sets it as the window's
// mask. Returns the region.
QRegion ShapeWindow(QWidget& window, const QImage& skin, const QColor& key = kSkinKeyColor);

}  // namespace mirla
