#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "PictureList.h"

namespace art {

// The raw frame format of the virtual camera: 3 bytes per pixel (blue, green,
// red), top row first, no header. Opaque pictures only; alpha is dropped.
QByteArray toRawBgr(const QImage& image);

// Writes image in the entry's format: BMP as 24-bit without alpha (skins must
// keep their exact key colour), PNG as 32-bit with alpha (24-bit when the
// picture is wholly opaque), raw as toRawBgr.
// Creates missing folders. Returns false and sets *error on failure.
bool writePicture(const QImage& image, PictureFormat format, const QString& file, QString* error);

}  // namespace art
