/*
 * Paints the program's small extra pictures. paintExtra maps a kind name to one private painter
 * and returns a null image for any other name; paintAppIcon is also callable on its own. Each
 * painter works in pixel coordinates taken straight from the requested size. Those that start from
 * a bare QImage first cover every pixel with a full gradient fill or QImage::fill, because a new
 * QImage holds undefined data.
 */
#include "ExtrasPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "IconSet.h"
#include "PaintKit.h"

namespace art {

namespace {

QImage rec(QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    // The pill is inset 1 px at the sides and 2 px top and bottom. A radius of half its height
    // makes both ends semicircles: at 80 × 24 the pill is (1, 2, 78, 20) with radius 10.
    const QRectF pill(1, 2, size.width() - 2, size.height() - 4);
    const QPainterPath path = roundRect(pill, pill.height() / 2);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, QColor(0x12, 0x14, 0x17, 190));
    p.setPen(QPen(withAlpha(pal::kRec, 150), 1.0));
    p.drawPath(path);
    // The dot sits in the left cap's centre, one pixel further in: x = 1 + 10 + 1 = 12 in the 80 ×
    // 24 example. The halo around it fades to nothing at radius 8.
    const QPointF dot(pill.left() + pill.height() / 2 + 1, pill.center().y());
    QRadialGradient halo(dot, 8);
    halo.setColorAt(0, withAlpha(pal::kRec, 150));
    halo.setColorAt(1, withAlpha(pal::kRec, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(dot, 8, 8);
    p.setBrush(pal::kRec);
    p.drawEllipse(dot, 4.5, 4.5);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 240));
    // The caption box runs from 7 px right of the dot centre to 1 px short of the pill's end, so
    // the centred text stays clear of the dot.
    p.drawText(QRectF(dot.x() + 7, pill.top(), pill.right() - dot.x() - 8, pill.height()),
               Qt::AlignCenter, QStringLiteral("REC"));
    return img;
}

// A graphite card with a big pictogram in the middle and a soft warm halo.
QImage card(QSize size, const IconSet& icons, const QString& glyph, bool slash) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, size.width(), size.height());
    QLinearGradient bg(all.topLeft(), all.bottomRight());
    bg.setColorAt(0, QColor(0x2a, 0x2e, 0x35));
    bg.setColorAt(1, QColor(0x15, 0x17, 0x1b));
    p.fillRect(all, bg);
    // Faint dotted grid, like a camera's focusing screen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 12));
    for (int y = 10; y < size.height(); y += 20)
        for (int x = 10; x < size.width(); x += 20) p.drawEllipse(QPointF(x, y), 1.0, 1.0);
    const QPointF c = all.center() - QPointF(0, 6);
    // Every emblem measure follows the height. At 320 × 240 the ring radius is 72 and its halo
    // 115.2, and the pictogram is int(82.8) = 82 px square, centred on c.
    const qreal r = size.height() * 0.3;
    QRadialGradient halo(c, r * 1.6);
    halo.setColorAt(0, withAlpha(pal::kAccent, 70));
    halo.setColorAt(1, withAlpha(pal::kAccent, 0));
    p.setBrush(halo);
    p.drawEllipse(c, r * 1.6, r * 1.6);
    p.setBrush(QColor(0x12, 0x14, 0x17, 200));
    p.setPen(QPen(withAlpha(pal::kAccent, 160), 2.0));
    p.drawEllipse(c, r, r);
    const int px = static_cast<int>(r * 1.15);
    if (!glyph.isEmpty())
        p.drawImage(QPointF(c.x() - px / 2.0, c.y() - px / 2.0), icons.render(glyph, px, pal::kInk, 2.5));
    if (slash) {
        p.setPen(QPen(pal::kAccent, 4.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-r * 0.62, r * 0.62), c + QPointF(r * 0.62, -r * 0.62));
    }
    // Three soft dots under the emblem: "waiting".
    p.setPen(Qt::NoPen);
    // The dots step 14 px apart, centred under the ring, and grow more opaque from left to right:
    // alpha 90, 150, 210.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(withAlpha(pal::kAccentHi, 90 + 60 * i));
        p.drawEllipse(QPointF(c.x() - 14 + 14 * i, c.y() + r + 22), 3.2, 3.2);
    }
    return img;
}

QImage standby(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, size.width(), size.height());
    QLinearGradient bg(all.topLeft(), all.bottomRight());
    bg.setColorAt(0, QColor(0x24, 0x28, 0x2e));
    bg.setColorAt(1, QColor(0x12, 0x14, 0x17));
    p.fillRect(all, bg);
    const QPointF c = all.center() - QPointF(0, 8);
    const qreal r = size.height() * 0.24;
    QRadialGradient halo(c, r * 2);
    halo.setColorAt(0, withAlpha(pal::kAccent, 60));
    halo.setColorAt(1, withAlpha(pal::kAccent, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, r * 2, r * 2);
    QRadialGradient disc(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    disc.setColorAt(0, pal::kAccentHi);
    disc.setColorAt(1, pal::kAccentLo);
    p.setBrush(disc);
    p.drawEllipse(c, r, r);
    // Pause bars.
    p.setBrush(pal::kDeep);
    // Each bar is 0.24r wide, spanning -0.36r to -0.12r and 0.12r to 0.36r. That places them
    // symmetrically about the disc centre with a 0.24r gap.
    p.drawRoundedRect(QRectF(c.x() - r * 0.36, c.y() - r * 0.42, r * 0.24, r * 0.84), 3, 3);
    p.drawRoundedRect(QRectF(c.x() + r * 0.12, c.y() - r * 0.42, r * 0.24, r * 0.84), 3, 3);
    // The brand under it, small.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(withAlpha(pal::kInk, 200));
    p.drawText(QRectF(0, c.y() + r + 14, size.width(), 20), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("Mirla"));
    return img;
}

QImage levelLabel(QSize size) {
    // The program draws the level in black at (3, 5) over this tag, so it is light.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(pal::kBase);  // the skin colour around the tag
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offsets put the 1 px outline on pixel centres, so it lands on one row of
    // pixels instead of blurring over two.
    const QRectF tag(0.5, 1.5, size.width() - 1.0, size.height() - 3.0);
    fillVertical(p, roundRect(tag, 5), pal::kAccentHi, pal::kAccent);
    p.setPen(QPen(pal::kAccentLo, 1.0));
    p.drawPath(roundRect(tag, 5));
    return img;
}

QImage listBack(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x10, 0x12, 0x15));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A fine diagonal weave; the tile repeats seamlessly.
    p.setPen(QPen(QColor(255, 255, 255, 7), 1.0));
    const int w = size.width();
    const int h = size.height();
    // Each stroke falls at 45° through the full height. Starting h to the left also brings in the
    // strokes that enter from the left edge. The strokes repeat every 8 px, so they meet across
    // tile edges when width and height are multiples of 8.
    for (int k = -h; k < w + h; k += 8) {
        p.drawLine(QPointF(k, 0), QPointF(k + h, h));
    }
    return img;
}

}  // namespace

QImage paintAppIcon(QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    // Every measure follows the width only, so the layout is meant for a square size. At 256 the
    // tile starts at 15.36, is 225.28 wide with corner radius 51.2, and the ring radius is 76.8.
    const qreal s = size.width();
    const QRectF tile(s * 0.06, s * 0.06, s * 0.88, s * 0.88);
    const QPainterPath tilePath = roundRect(tile, s * 0.2);
    // The shadow spread is 3% of the width but at least 2: 7 at 256, and 2 at 32, where 0.96
    // truncates to 0. It goes in before this function opens its own painter on the image.
    softShadow(img, tilePath, QPointF(0, s * 0.02), std::max(2, static_cast<int>(s * 0.03)),
               QColor(0, 0, 0, 160));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, tilePath, QColor(0x3a, 0x40, 0x49), QColor(0x18, 0x1b, 0x1f));
    p.setPen(QPen(QColor(255, 255, 255, 40), std::max(1.0, s * 0.008)));
    p.drawPath(roundRect(tile.adjusted(s * 0.004, s * 0.004, -s * 0.004, -s * 0.004), s * 0.2));
    const QPointF c = tile.center();
    const qreal r = s * 0.3;
    QRadialGradient ring(c - QPointF(r * 0.4, r * 0.4), r * 1.6);
    ring.setColorAt(0, pal::kAccentHi);
    ring.setColorAt(1, pal::kAccentLo);
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(c, r, r);
    QRadialGradient lens(c + QPointF(r * 0.1, r * 0.1), r * 0.7);
    lens.setColorAt(0, QColor(0x2a, 0x30, 0x3a));
    lens.setColorAt(1, QColor(0x08, 0x09, 0x0b));
    p.setBrush(lens);
    p.drawEllipse(c, r * 0.64, r * 0.64);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c + QPointF(-r * 0.2, -r * 0.22), r * 0.13, r * 0.13);
    // A cream sparkle sits off the ring's upper right, its centre 0.95r out on both axes.
    p.fillPath(starPath(c + QPointF(r * 0.95, -r * 0.95), r * 0.32, r * 0.08, 4, 0),
               QColor(0xff, 0xf2, 0xd8));
    return img;
}

QImage paintExtra(const QString& kind, QSize size, const IconSet& icons) {
    if (kind == QLatin1String("rec")) return rec(size);
    // "nocamera" reuses the card, with the camera pictogram struck through.
    if (kind == QLatin1String("nocamera")) return card(size, icons, QStringLiteral("camera"), true);
    if (kind == QLatin1String("standby")) return standby(size);
    if (kind == QLatin1String("levellabel")) return levelLabel(size);
    if (kind == QLatin1String("listback")) return listBack(size);
    if (kind == QLatin1String("icon")) return paintAppIcon(size);
    return {};
}

}  // namespace art
