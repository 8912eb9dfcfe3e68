/*
 * Builds one preview image out of many pictures. composeContactSheet first places every cell in
 * left-to-right rows and only then knows the sheet height. It then paints each cell in order:
 * checkerboard, then the picture or a red-outlined box, then the label. shownSize picks each
 * picture's on-sheet scale, and fromRawBgr separately unpacks a three-byte-per-pixel frame buffer.
 */
#include "ContactSheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "PaintKit.h"

namespace art {

namespace {

constexpr int kPad = 12;
constexpr int kLabel = 30;

QSize shownSize(const QImage& img) {
    if (img.isNull()) return {80, 60};
    // Enlarge small pictures by a whole factor, shrink nothing below its own size.
    const int longest = std::max(img.width(), img.height());
    // Example: a 15 × 15 check box (longest side 15) is shown 4× at 60 × 60. A 64-wide picture is
    // doubled, and anything over 70 keeps its own size.
    const int factor = longest <= 30 ? 4 : (longest <= 70 ? 2 : 1);
    return img.size() * factor;
}

void checker(QPainter& p, const QRect& r) {
    p.save();
    p.setClipRect(r);
    const int cell = 8;
    // QRect::bottom() is top + height - 1, hence the + 1 so the last cells are reached. The clip
    // trims cells that overrun the box.
    for (int y = r.top(); y < r.bottom() + 1; y += cell)
        for (int x = r.left(); x < r.right() + 1; x += cell)
            p.fillRect(QRect(x, y, cell, cell),
                       ((x - r.left()) / cell + (y - r.top()) / cell) % 2 ? QColor(0x9a, 0x9a, 0x9a)
                                                                          : QColor(0xc8, 0xc8, 0xc8));
    p.restore();
}

}  // namespace

QImage composeContactSheet(const std::vector<SheetItem>& items, int sheetWidth) {
    // First pass: positions.
    struct Placed { QRect box; size_t index; };
    std::vector<Placed> placed;
    int x = kPad;
    int y = kPad;
    int rowHeight = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const QSize s = shownSize(items[i].image);
        const int cellW = std::max(s.width(), 110);
        // Wrap when the cell would pass the right margin, but never on a row's first cell, so a
        // picture wider than the sheet still gets a row of its own. Example at width 400 with
        // 120-wide cells: x goes 12, 144, 276, then 276 + 120 + 12 = 408 wraps.
        if (x + cellW + kPad > sheetWidth && x > kPad) {
            x = kPad;
            y += rowHeight + kLabel + kPad;
            rowHeight = 0;
        }
        placed.push_back({QRect(QPoint(x, y), s), i});
        x += cellW + kPad;
        rowHeight = std::max(rowHeight, s.height());
    }
    const int height = y + rowHeight + kLabel + kPad;
    QImage sheet(sheetWidth, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&sheet);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    p.setFont(f);
    for (const Placed& pl : placed) {
        const SheetItem& item = items[pl.index];
        checker(p, pl.box);
        if (item.image.isNull()) {
            p.setPen(QPen(pal::kOutside, 3));
            p.drawRect(pl.box);
        } else {
            p.drawImage(pl.box, item.image);
        }
        p.setPen(QColor(0xee, 0xee, 0xee));
        const QRect text(pl.box.left(), pl.box.bottom() + 3, std::max(pl.box.width(), 110), kLabel - 4);
        p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, item.label);
    }
    return sheet;
}

QImage fromRawBgr(const QByteArray& bytes, int width, int height) {
    // Any length other than width × height × 3 gives a null image. The product is taken in
    // qsizetype so large frames cannot overflow int.
    if (bytes.size() != static_cast<qsizetype>(width) * height * 3) return {};
    QImage img(width, height, QImage::Format_RGB32);
    const auto* src = reinterpret_cast<const uchar*>(bytes.constData());
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const uchar* px = src + (static_cast<qsizetype>(y) * width + x) * 3;
            // Bytes come as blue, green, red: the bytes 10, 20, 30 become qRgb(30, 20, 10).
            row[x] = qRgb(px[2], px[1], px[0]);
        }
    }
    return img;
}

}  // namespace art
