#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace art {

// One picture of a looping 11-picture animation ("firework" or "lightning"),
// 320 x 240 with transparency, frame 0..10. Picture 10 leads smoothly back to
// picture 0. Null image for an unknown kind or frame.
QImage paintAnimationFrame(const QString& kind, int frame, QSize size);

}  // namespace art
