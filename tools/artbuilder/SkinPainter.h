#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace art {

class IconSet;

// Window skins, drawn around the fixed control positions of each window.
// Returns a null image for an unknown kind.
QImage paintSkin(const QString& kind, QSize size, const IconSet& icons);

}  // namespace art
