/*
 * Composes a preview of a skinned window from its layout. The skin is loaded from the program
 * folder, and every pure red pixel is made transparent. Each layout item is then painted in file
 * order, so later items cover earlier ones. Button pictures go at their top-left corner, one still
 * picture fills the video areas, lists get a tiled background with a grid of thumbnails, edit
 * fields become dark boxes, and text items show their sample. If the skin fails to load, the
 * result is a null image.
 */
#include "WindowPreview.h"

#include <QDir>
#include <QPainter>

#include "PaintKit.h"

namespace art {

namespace {

QImage cutOutline(const QImage& skin) {
    // Only pixels whose RGB is exactly ff0000 become fully transparent, whatever their alpha. For
    // example, 0xffff0000 becomes 0, while 0xfffe0000 is kept.
    QImage out = skin.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] & 0xffffff) == 0xff0000) row[x] = 0;
    }
    return out;
}

void drawList(QPainter& p, const QRect& r, const QImage& tile, const QImage& thumb) {
    p.fillRect(r, Qt::black);
    // A texture brush repeats from the painter's origin, so the tile lines up with the image
    // rather than with the list's corner.
    if (!tile.isNull()) p.fillRect(r, QBrush(tile));
    if (thumb.isNull()) return;
    p.save();
    // The clip cuts off the lower part of a last row that overruns the list.
    p.setClipRect(r);
    // Rows are 70 px apart and may start up to 40 px beyond the bottom. Columns are 85 px apart
    // and only whole thumbnails fit. For example, with left = 30 and width = 201 (right = 230),
    // columns start at x 33 and 118, and x 203 is skipped.
    for (int y = r.top() + 5; y + 60 <= r.bottom() + 40; y += 70)
        for (int x = r.left() + 3; x + 80 <= r.right(); x += 85)
            p.drawImage(QRect(x, y, 80, 60), thumb);
    p.restore();
}

}  // namespace

QImage composeWindowPreview(const WindowLayout& layout, const QString& programFolder) {
    const QDir dir(programFolder);
    const QImage skin(dir.filePath(layout.skin));
    if (skin.isNull()) return {};
    QImage img = cutOutline(skin);
    // These are loaded once and reused for every Area and List item.
    const QImage still(dir.filePath(QStringLiteral("img/others/default_img W.png")));
    const QImage tile(dir.filePath(QStringLiteral("img/others/listback.bmp")));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    for (const LayoutItem& item : layout.items) {
        switch (item.kind) {
            case LayoutItem::Kind::Picture:
                // The picture is drawn at its own size; the width and height of the rectangle are
                // not used.
                p.drawImage(item.rect.topLeft(), QImage(dir.filePath(item.picture)));
                break;
            case LayoutItem::Kind::Area:
                p.drawImage(item.rect, still);
                break;
            case LayoutItem::Kind::List:
                drawList(p, item.rect, tile, still);
                break;
            case LayoutItem::Kind::Edit:
                p.fillRect(item.rect, QColor(0x10, 0x12, 0x15));
                p.setPen(QPen(pal::kEdgeHi, 1.0));
                // The half-pixel inset keeps the 1 px border inside the item's rectangle.
                p.drawRect(QRectF(item.rect).adjusted(0.5, 0.5, -0.5, -0.5));
                break;
            case LayoutItem::Kind::Text:
                p.setPen(item.darkText ? QColor(0x20, 0x20, 0x20) : QColor(Qt::white));
                // The text wraps within the rectangle, and any newlines in the sample also break
                // lines.
                p.drawText(item.rect, item.align | Qt::TextWordWrap, item.sample);
                break;
        }
    }
    return img;
}

}  // namespace art
