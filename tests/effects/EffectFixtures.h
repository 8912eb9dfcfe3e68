#pragma once
// Small picture files for the effect tests, written into temporary folders.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

namespace fixtures {

// A w x h picture of one colour (straight alpha), saved in the format of the
// path's extension unless format is given.
inline bool WritePicture(const QString& path, int w, int h, QColor colour,
                         const char* format = nullptr) {
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path, format);
}

// Left half one colour, right half another.
inline bool WriteSplitPicture(const QString& path, int w, int h, QColor left, QColor right) {
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(left);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) image.setPixelColor(x, y, right);
    return image.save(path);
}

}  // namespace fixtures
