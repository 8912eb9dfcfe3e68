/*
 * Turns a skin picture into a window outline. SkinRegion converts the skin to ARGB32, asks RowRuns
 * for the kept spans of each row, merges consecutive rows with equal spans into bands and hands
 * the band rectangles to QRegion. ShapeWindow builds the region at the widget's current size and
 * sets it as the mask.
 */
#include "controls/WindowShape.h"

#include <QVector>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace mirla {
namespace {

struct Run {
    int left;
    int right;  // exclusive
    bool operator==(const Run&) const = default;
};

// The runs of one row that stay inside the window.
std::vector<Run> RowRuns(const QImage& skin, int y, int width, QRgb key) {
    std::vector<Run> runs;
    // Columns this row takes from the skin; rows below the skin, or a null skin, give 0, so the
    // whole row becomes one run.
    const int inSkin = y < skin.height() ? std::min(width, skin.width()) : 0;
    const auto* line = inSkin > 0 ? reinterpret_cast<const QRgb*>(skin.constScanLine(y)) : nullptr;
    int x = 0;
    while (x < width) {
        while (x < inSkin && line[x] == key) {
            ++x;
        }
        if (x >= width) {
            break;
        }
        const int left = x;
        // A run ends only at a key pixel inside the skin, so columns past the skin's width always
        // stay in the window.
        while (x < width && !(x < inSkin && line[x] == key)) {
            ++x;
        }
        runs.push_back({left, x});
    }
    return runs;
}

}  // namespace

QRegion SkinRegion(const QImage& skin, QSize size, const QColor& key) {
    const int width = std::max(0, size.width());
    const int height = std::max(0, size.height());
    if (width == 0 || height == 0) {
        return {};
    }
    const QImage argb = skin.isNull() ? QImage() : skin.convertToFormat(QImage::Format_ARGB32);
    // The key gets alpha 255 because ARGB32 pixels are compared with their alpha, so only fully
    // opaque key pixels match.
    const QRgb keyRgb = qRgba(key.red(), key.green(), key.blue(), 255);
    // Rows with the same runs are merged into one band, the shape QRegion
    // wants its rectangles in.
    QVector<QRect> rects;
    std::vector<Run> band;
    int bandTop = 0;
    auto flush = [&](int bottom) {
        for (const Run& r : band) {
            rects.append(QRect(r.left, bandTop, r.right - r.left, bottom - bandTop));
        }
    };
    for (int y = 0; y < height; ++y) {
        std::vector<Run> runs = RowRuns(argb, y, width, keyRgb);
        // Rows 0 to 2 with equal runs become one band, flushed as rectangles of height 3 when row
        // 3 differs; the flush at y == 0 has an empty band and adds nothing.
        if (y == 0 || runs != band) {
            flush(y);
            band = std::move(runs);
            bandTop = y;
        }
    }
    flush(height);
    QRegion region;
    region.setRects(rects.constData(), static_cast<int>(rects.size()));
    return region;
}

QRegion ShapeWindow(QWidget& window, const QImage& skin, const QColor& key) {
    const QRegion region = SkinRegion(skin, window.size(), key);
    window.setMask(region);
    return region;
}

}  // namespace mirla
