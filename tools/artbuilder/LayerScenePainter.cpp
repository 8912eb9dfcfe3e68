/*
 * Draws the scenery layers on the same 320 x 240 grid: light leaks, sunflowers, a hanging monkey
 * and a lion mane. paintLayerScene picks the picture by its first argument and returns a null
 * image otherwise. For leak, the second argument "warm" selects the warm flares from the top left,
 * and anything else selects the cool set at the bottom right. The grid constants and begin repeat
 * those of LayerPainter.cpp, whose helpers sit in that file's anonymous namespace. Like there,
 * softShadow takes the image and a path mapped to pixels, so it runs before the painter opens.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QStringList>
#include <QtMath>
#include <cmath>

#include "LayerPainter.h"
#include "PaintKit.h"

namespace art {

namespace {

constexpr qreal kW = 320.0;
constexpr qreal kH = 240.0;

void begin(QPainter& p, QSize size) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(QTransform::fromScale(size.width() / kW, size.height() / kH));
}

// The gradient is defined on a unit circle, and the painter scale stretches circle and gradient
// together into an rx x ry ellipse. With alpha 200, the alpha falls to 100 halfway out and to 0 at
// the rim.
void blob(QPainter& p, QPointF c, qreal rx, qreal ry, const QColor& col) {
    QRadialGradient g(QPointF(0, 0), 1.0);
    g.setColorAt(0.0, col);
    g.setColorAt(0.5, withAlpha(col, col.alpha() / 2));
    g.setColorAt(1.0, withAlpha(col, 0));
    p.save();
    p.translate(c);
    p.scale(rx, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.restore();
}

// A light leak: soft coloured flares washing in from one side, as on film.
QImage leak(QSize size, bool warm) {
    QImage img = newCanvas(size.width(), size.height());
    QPainter p(&img);
    begin(p, size);
    // Plus adds colours, so overlapping flares brighten each other instead of covering. The mode
    // is reset before the streak, so the band blends normally.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    if (warm) {
        // Centres sit at or beyond the left and top edges, so only the inner halves of the flares
        // show.
        blob(p, QPointF(-10, 40), 150, 120, QColor(255, 90, 20, 200));
        blob(p, QPointF(30, 210), 110, 90, QColor(255, 40, 40, 150));
        blob(p, QPointF(70, -10), 120, 60, QColor(255, 190, 60, 170));
        blob(p, QPointF(-20, 130), 60, 140, QColor(255, 220, 150, 140));
    } else {
        blob(p, QPointF(330, 200), 150, 110, QColor(255, 40, 160, 170));
        blob(p, QPointF(300, 20), 120, 80, QColor(80, 170, 255, 160));
        blob(p, QPointF(250, 250), 120, 50, QColor(255, 190, 80, 150));
        blob(p, QPointF(340, 110), 60, 130, QColor(200, 140, 255, 140));
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A streak across the corner, like light through the camera's edge.
    QLinearGradient streak(warm ? QPointF(0, 0) : QPointF(kW, kH),
                           warm ? QPointF(140, 90) : QPointF(180, 150));
    streak.setColorAt(0.0, QColor(255, 240, 210, 120));
    streak.setColorAt(1.0, QColor(255, 240, 210, 0));
    QPainterPath band;
    // The band is a quad cutting across the corner: from the left edge at y 60..100 to the top
    // edge at x 110..150.
    if (warm) {
        band.moveTo(0, 60);
        band.lineTo(0, 100);
        band.lineTo(150, 0);
        band.lineTo(110, 0);
    } else {
        band.moveTo(kW, 150);
        band.lineTo(kW, 190);
        band.lineTo(200, kH);
        band.lineTo(160, kH);
    }
    band.closeSubpath();
    p.fillPath(band, streak);
    return img;
}

void sunflower(QPainter& p, QPointF c, qreal r, qreal turn) {
    // Two rings of 18 petals, 20 degrees apart. The second ring is turned by 10 degrees to fill
    // the gaps and is drawn on top in lighter yellows.
    for (int ring = 0; ring < 2; ++ring) {
        const int petals = 18;
        for (int i = 0; i < petals; ++i) {
            p.save();
            p.translate(c);
            p.rotate(turn + 360.0 * i / petals + ring * 10);
            QPainterPath petal;
            // Each petal runs from 0.35r to r, so its base hides under the 0.42r seed disc.
            petal.moveTo(0, -r * 0.35);
            petal.quadTo(r * 0.2, -r * 0.7, 0, -r);
            petal.quadTo(-r * 0.2, -r * 0.7, 0, -r * 0.35);
            fillVertical(p, petal, ring ? QColor(0xff, 0xd8, 0x30) : QColor(0xf0, 0xa8, 0x10),
                         ring ? QColor(0xf8, 0xb8, 0x10) : QColor(0xd8, 0x80, 0x08));
            p.restore();
        }
    }
    QRadialGradient seeds(c, r * 0.42);
    seeds.setColorAt(0, QColor(0x5a, 0x34, 0x12));
    seeds.setColorAt(1, QColor(0x2e, 0x1a, 0x08));
    p.setPen(Qt::NoPen);
    p.setBrush(seeds);
    p.drawEllipse(c, r * 0.42, r * 0.42);
    p.setBrush(QColor(0x8a, 0x5a, 0x20, 160));
    for (int i = 0; i < 40; ++i) {
        const qreal a = i * 2.39996;  // golden angle
        // With the golden angle and a radius that grows as the square root of the index, the dots
        // spread evenly over the disc. i = 0 gives 0.04r and i = 39 gives about 0.378r, inside the
        // 0.42r disc.
        const qreal d = r * 0.38 * std::sqrt((i + 0.5) / 40.0);
        p.drawEllipse(c + QPointF(d * std::cos(a), d * std::sin(a)), 1.1, 1.1);
    }
}

void stemWithLeaves(QPainter& p, QPointF top, QPointF bottom, qreal lean) {
    QPainterPath stem;
    stem.moveTo(bottom);
    // The control point is the stem's midpoint shifted sideways by lean, which bends the stem.
    stem.quadTo(QPointF((top.x() + bottom.x()) / 2 + lean, (top.y() + bottom.y()) / 2), top);
    p.setPen(QPen(QColor(0x3a, 0x7a, 0x2a), 5.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    for (int side : {-1, 1}) {
        // The path starts at the bottom, so the leaf at 45% of the length sits lower than the one
        // at 65%. Rotations of -140 and -40 degrees send them to opposite sides.
        const QPointF at = stem.pointAtPercent(side < 0 ? 0.45 : 0.65);
        p.save();
        p.translate(at);
        p.rotate(side * 50 - 90);
        QPainterPath leafPath;
        leafPath.moveTo(0, 0);
        leafPath.quadTo(14, -12, 32, 0);
        leafPath.quadTo(14, 12, 0, 0);
        p.setPen(Qt::NoPen);
        fillVertical(p, leafPath, QColor(0x6a, 0xb8, 0x40), QColor(0x2a, 0x70, 0x28));
        p.restore();
    }
}

QImage sunflowers(QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    QPainter p(&img);
    begin(p, size);
    struct Bloom { QPointF c; qreal r; qreal lean; };
    const Bloom blooms[] = {{{34, 150}, 30, -10}, {{74, 196}, 24, 6}, {{12, 214}, 20, 0},
                            {{290, 160}, 30, 10}, {{250, 204}, 24, -6}, {{312, 222}, 18, 0}};
    // All stems are drawn before any head, so no stem crosses a flower. They end 4 units below the
    // edge so the round caps are hidden.
    for (const Bloom& b : blooms) stemWithLeaves(p, b.c, QPointF(b.c.x(), kH + 4), b.lean);
    // The x coordinate is used as the petal turn in degrees, so neighbouring blooms do not line
    // up.
    for (const Bloom& b : blooms) sunflower(p, b.c, b.r, b.c.x());
    // Butterflies of the warm accent.
    for (const QPointF& c : {QPointF(60, 40), QPointF(268, 60)}) {
        p.setPen(Qt::NoPen);
        // Per side: a larger upper wing in the accent colour and a smaller lower wing in the
        // bright accent. The body bar is drawn over both.
        for (int side : {-1, 1}) {
            p.setBrush(withAlpha(pal::kAccent, 230));
            p.drawEllipse(c + QPointF(side * 6, -3), 6, 7);
            p.setBrush(withAlpha(pal::kAccentHi, 230));
            p.drawEllipse(c + QPointF(side * 5, 6), 4, 5);
        }
        p.setBrush(QColor(0x2a, 0x1e, 0x14));
        p.drawRoundedRect(QRectF(c.x() - 1.2, c.y() - 8, 2.4, 16), 1.2, 1.2);
    }
    return img;
}

QImage monkey(QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    QPainter p(&img);
    begin(p, size);
    // Vines along the top edge.
    QPainterPath vine;
    vine.moveTo(-5, 10);
    // The vine runs from x -5 to 325, past both edges, so no end shows.
    vine.cubicTo(80, 34, 180, -4, 325, 18);
    p.setPen(QPen(QColor(0x4a, 0x7a, 0x2a), 5.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(vine);
    for (int i = 0; i < 16; ++i) {
        // Leaves sit at the middle of 16 equal lengths of the vine. The angles 40 and 140 both
        // point downwards, alternating right and left.
        const QPointF at = vine.pointAtPercent((i + 0.5) / 16.0);
        p.save();
        p.translate(at);
        p.rotate(i % 2 ? 40 : 140);
        QPainterPath leafPath;
        leafPath.moveTo(0, 0);
        leafPath.quadTo(9, -8, 22, 0);
        leafPath.quadTo(9, 8, 0, 0);
        p.setPen(Qt::NoPen);
        fillVertical(p, leafPath, QColor(0x7a, 0xc8, 0x4a), QColor(0x2a, 0x78, 0x2a));
        p.restore();
    }
    // The monkey hangs by its tail from the vine at the top right.
    const QColor fur(0x7a, 0x4a, 0x26);
    const QColor face(0xf0, 0xc8, 0x98);
    QPainterPath tail;
    tail.moveTo(270, 14);
    tail.cubicTo(262, 2, 250, 26, 262, 40);
    tail.cubicTo(270, 50, 276, 60, 272, 74);
    p.setPen(QPen(fur, 5.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(fur);
    // Upside down: the body hangs below the tail and the head below the body.
    p.drawEllipse(QPointF(276, 96), 20, 26);  // body, upside down
    p.setPen(QPen(fur, 6.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(262, 110), QPointF(244, 132));  // arm waving to the picture
    p.drawLine(QPointF(290, 110), QPointF(300, 134));
    p.setPen(Qt::NoPen);
    const QPointF head(276, 136);
    p.setBrush(fur);
    // Ears first, so the head disc covers their inner halves and the face colour marks their
    // centres.
    p.drawEllipse(head + QPointF(-22, 0), 9, 9);
    p.drawEllipse(head + QPointF(22, 0), 9, 9);
    p.drawEllipse(head, 22, 20);
    p.setBrush(face);
    p.drawEllipse(head + QPointF(-22, 0), 5, 5);
    p.drawEllipse(head + QPointF(22, 0), 5, 5);
    p.drawEllipse(head + QPointF(0, 4), 16, 13);
    p.setBrush(QColor(0x22, 0x16, 0x0e));
    p.drawEllipse(head + QPointF(-6, -2), 2.6, 3.2);
    p.drawEllipse(head + QPointF(6, -2), 2.6, 3.2);
    p.setPen(QPen(QColor(0x22, 0x16, 0x0e), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Starting at 200 degrees and sweeping 140 through the bottom gives the smile.
    p.drawArc(QRectF(head.x() - 7, head.y() + 2, 14, 10), 200 * 16, 140 * 16);
    // A banana in the waving hand.
    QPainterPath banana;
    banana.moveTo(236, 128);
    banana.quadTo(226, 150, 244, 164);
    banana.quadTo(234, 148, 242, 130);
    banana.closeSubpath();
    p.setPen(QPen(QColor(0x9a, 0x7a, 0x10), 1.0));
    fillVertical(p, banana, QColor(0xff, 0xe8, 0x50), QColor(0xe8, 0xb8, 0x20));
    p.drawPath(banana);
    return img;
}

QImage lion(QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    const QPointF c(160, 122);
    // This hole in the mane is where the picture shows through.
    QPainterPath hole;
    hole.addEllipse(c, 66, 80);
    QPainterPath mane;
    Rng rng(29);
    for (int i = 0; i < 30; ++i) {
        const qreal a = 2 * M_PI * i / 30;
        const QPointF dir(std::cos(a), std::sin(a));
        const qreal len = rng.range(52, 66);
        // Each tuft base lies on a 60 x 74 ellipse inside the hole, so its base is cut away later.
        // The tuft is 40 units wide there, and its tip leans by 0.3 of the half width.
        const QPointF base(c.x() + 60 * dir.x(), c.y() + 74 * dir.y());
        const QPointF side(-dir.y() * 20, dir.x() * 20);
        QPainterPath tuft;
        tuft.moveTo(base - side);
        tuft.quadTo(base + dir * len * 0.8 - side * 0.6, base + dir * len + side * 0.3);
        tuft.quadTo(base + dir * len * 0.5 + side * 0.6, base + side);
        tuft.closeSubpath();
        mane = mane.united(tuft);
    }
    QPainterPath ringPath;
    ringPath.addEllipse(c, 84, 98);
    // The ring fills the gaps between tufts. Subtracting the hole last trims the tuft bases and
    // the ring to one clean inner edge.
    mane = mane.united(ringPath).subtracted(hole);
    softShadow(img, QTransform::fromScale(size.width() / kW, size.height() / kH).map(mane),
               QPointF(0, 4), 10, QColor(0, 0, 0, 120));
    QPainter p(&img);
    begin(p, size);
    // Within the 150 unit radius, the mane runs from light orange near the hole, at 0.42 or 63
    // units, to dark brown at the tips, at 0.9.
    QRadialGradient g(c, 150);
    g.setColorAt(0.42, QColor(0xf0, 0xa8, 0x40));
    g.setColorAt(0.65, QColor(0xc8, 0x6a, 0x1a));
    g.setColorAt(0.9, QColor(0x8a, 0x40, 0x10));
    p.fillPath(mane, g);
    // Strands of the mane.
    p.setPen(QPen(QColor(0x7a, 0x38, 0x0c, 140), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 60; ++i) {
        // The same generator continues after the tufts. Each strand runs from the 74 x 88 ellipse
        // to the 110 x 122 one with a 0.05 radian twist.
        const qreal a = 2 * M_PI * i / 60 + rng.range(-0.03, 0.03);
        const QPointF from(c.x() + 74 * std::cos(a), c.y() + 88 * std::sin(a));
        const QPointF to(c.x() + 110 * std::cos(a + 0.05), c.y() + 122 * std::sin(a + 0.05));
        p.drawLine(from, to);
    }
    // Ears on top of the mane.
    p.setPen(Qt::NoPen);
    for (int side : {-1, 1}) {
        // Ears at 52 units either side of centre and 82 above it, drawn last so they sit on the
        // mane.
        const QPointF ear(c.x() + side * 52, c.y() - 82);
        p.setBrush(QColor(0xd8, 0x8a, 0x30));
        p.drawEllipse(ear, 18, 16);
        p.setBrush(QColor(0x8a, 0x4a, 0x20));
        p.drawEllipse(ear + QPointF(0, 2), 10, 8);
    }
    return img;
}

}  // namespace

QImage paintLayerScene(const QStringList& args, QSize size) {
    const QString kind = args.value(0);
    // For leak, anything other than "warm" in the second argument, including no second argument,
    // gives the cool set.
    if (kind == QLatin1String("leak")) return leak(size, args.value(1) == QLatin1String("warm"));
    if (kind == QLatin1String("sunflowers")) return sunflowers(size);
    if (kind == QLatin1String("monkey")) return monkey(size);
    if (kind == QLatin1String("lion")) return lion(size);
    return {};
}

}  // namespace art
