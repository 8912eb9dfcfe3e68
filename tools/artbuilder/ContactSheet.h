#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace art {

struct SheetItem {
    QString label;  // file name and size
    QImage image;   // null when the file could not be read; shown as a red box
};

// Lays the pictures out in rows, each over a checkerboard so that its
// transparency shows, with its label underneath. Small pictures are enlarged
// by a whole factor so that button details stay visible.
QImage composeContactSheet(const std::vector<SheetItem>& items, int sheetWidth);

// Reads back a raw frame file of the given size (3 bytes per pixel, top row first).
QImage fromRawBgr(const QByteArray& bytes, int width, int height);

}  // namespace art
