#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace art {

class IconSet;

// The small pictures of the program folder: "rec" (recording indicator),
// "nocamera" (default still picture), "levellabel" (the slider's value tag),
// "listback" (effect list tile), "standby" (camera paused card) and "icon"
// (application icon). Null image for an unknown kind.
QImage paintExtra(const QString& kind, QSize size, const IconSet& icons);

// The application mark: a warm lens on a graphite tile.
QImage paintAppIcon(QSize size);

}  // namespace art
