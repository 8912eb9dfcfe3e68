#pragma once

#include <QImage>
#include <QString>

#include "PictureList.h"

namespace art {

class IconSet;

// Draws the picture one entry of the picture list names. Returns a null image
// and sets *error for an unknown painter or bad arguments; the result always
// has the entry's size otherwise.
QImage renderPicture(const PictureEntry& entry, const IconSet& icons, QString* error);

}  // namespace art
