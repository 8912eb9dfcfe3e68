#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace art {

// The Welcome program's pictures: "back" (the window, with per-pixel alpha)
// and "walker" frame 0..8 of a small figure walking on the spot. The frames
// are drawn at (x, 25) over the background, so the figure's feet stand on the
// line the background draws at y = 82. Null image for an unknown kind.
QImage paintWelcome(const QStringList& args, QSize size);

}  // namespace art
