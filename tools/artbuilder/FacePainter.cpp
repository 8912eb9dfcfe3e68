/*
 * Paints the face decorations. paintFace dispatches the kinds it draws here and hands any other
 * name to paintFaceBorder. Every face is drawn in a 240 × 240 grid that toGrid scales to the
 * picture size. When a glow or shadow is wanted, the same shape is mapped to pixels with a
 * matching scale transform and applied to the image before the painter opens. Several faces use
 * PaintKit helpers (fillVertical, roundRect, starPath) on grid paths after toGrid has set the
 * scale.
 */
#include "FacePainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

#include "PaintKit.h"

namespace art {

namespace {

constexpr qreal kGrid = 240.0;

// Paints in the 240 unit grid whatever the picture size.
QImage canvasFor(QSize size) { return newCanvas(size.width(), size.height()); }

void toGrid(QPainter& p, QSize size) {
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / kGrid, size.height() / kGrid);
}

QImage fireball(QSize size) {
    QImage img = canvasFor(size);
    const QPointF c(120, 122);
    Rng rng(7);
    QPainterPath flames;
    QPainterPath ring;
    ring.addEllipse(c, 74, 76);
    QPainterPath hole;
    hole.addEllipse(c, 60, 64);
    // The flame starts as a band between the 74 × 76 ellipse and the 60 × 64 hole. The tongues are
    // added to it one by one.
    flames = ring.subtracted(hole);
    for (int i = 0; i < 26; ++i) {
        // There are 26 tongues about 13.8° apart, each jittered by up to 0.08 rad.
        const qreal a = 2 * M_PI * i / 26 + rng.range(-0.08, 0.08);
        const QPointF dir(std::cos(a), std::sin(a));
        const qreal up = std::max(0.0, -dir.y());
        // up is the upward share of the direction, so the top tongue reaches 64 to 78 units and
        // those on the lower half 20 to 34.
        const qreal len = 20 + 44 * up + rng.range(0, 14);
        const qreal r0 = 66;
        const QPointF base = c + dir * r0;
        // Adding (0, -0.55) before normalising bends each tongue upwards. At three o'clock, (1, 0)
        // becomes about (0.76, -0.65); at six o'clock (0, 1) still points down.
        QPointF tipDir = dir * 0.65 + QPointF(0, -0.55);
        tipDir /= std::hypot(tipDir.x(), tipDir.y());
        const QPointF tip = base + tipDir * len;
        const QPointF side(-dir.y() * 11, dir.x() * 11);
        QPainterPath tongue;
        tongue.moveTo(base - side);
        tongue.quadTo(base - side * 0.3 + tipDir * len * 0.55, tip);
        tongue.quadTo(base + side * 0.6 + tipDir * len * 0.45, base + side);
        tongue.closeSubpath();
        flames = flames.united(tongue);
    }
    // Cutting the hole again keeps the middle open whatever the tongues added.
    flames = flames.subtracted(hole);
    const QTransform scale = QTransform::fromScale(size.width() / kGrid, size.height() / kGrid);
    glow(img, scale.map(flames), 14, QColor(255, 120, 20, 190));
    QPainter p(&img);
    toGrid(p, size);
    // The stops are fractions of 130 units. The flame is near white out to 52 units, yellow by
    // 67.6 and orange by 85.8, and it fades to clear at 130.
    QRadialGradient g(c, 130);
    g.setColorAt(0.40, QColor(255, 250, 210));
    g.setColorAt(0.52, QColor(255, 214, 80));
    g.setColorAt(0.66, QColor(255, 140, 20));
    g.setColorAt(0.85, QColor(225, 50, 10, 220));
    g.setColorAt(1.00, QColor(160, 20, 0, 0));
    p.fillPath(flames, g);
    // Embers drifting up.
    for (int i = 0; i < 18; ++i) {
        // Embers keep drawing from the same generator after the tongues, inside x 40 to 200 and y
        // 4 to 60.
        const QPointF e(rng.range(40, 200), rng.range(4, 60));
        const qreal r = rng.range(1.2, 3.2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, roundToInt(rng.range(150, 230)), 60, roundToInt(rng.range(120, 230))));
        p.drawEllipse(e, r, r);
    }
    return img;
}

QImage hat(QSize size) {
    QImage img = canvasFor(size);
    QPainterPath brim;
    brim.addEllipse(QPointF(120, 68), 76, 14);
    QPainterPath crown;
    crown.moveTo(80, 66);
    crown.lineTo(84, 12);
    crown.quadTo(120, 2, 156, 12);
    crown.lineTo(160, 66);
    crown.quadTo(120, 76, 80, 66);
    QTransform tilt;
    tilt.translate(120, 68);
    tilt.rotate(-7);
    tilt.translate(-120, -68);
    const QTransform scale = QTransform::fromScale(size.width() / kGrid, size.height() / kGrid);
    // tilt * scale applies the 7° tilt about the brim centre in grid units first, then the pixel
    // scale. The painter below gets the same order from toGrid followed by a combined
    // setTransform.
    softShadow(img, (tilt * scale).map(brim.united(crown)), QPointF(0, 5), 10,
               QColor(0, 0, 0, 150));
    QPainter p(&img);
    toGrid(p, size);
    p.setTransform(tilt, true);
    // The felt shading runs across the crown width, with its light stripe at 35%, x = 108.
    QLinearGradient felt(QPointF(80, 0), QPointF(160, 0));
    felt.setColorAt(0.0, QColor(0x17, 0x19, 0x1d));
    felt.setColorAt(0.35, QColor(0x3a, 0x3f, 0x48));
    felt.setColorAt(0.55, QColor(0x25, 0x28, 0x2e));
    felt.setColorAt(1.0, QColor(0x0f, 0x10, 0x13));
    p.fillPath(brim, felt);
    p.setPen(QPen(QColor(0x4a, 0x50, 0x5a), 1.2));
    p.drawPath(brim);
    p.setPen(Qt::NoPen);
    p.fillPath(crown, felt);
    // Warm ribbon with a small feather: the accent of the whole set.
    QPainterPath band;
    // The band follows the crown's curved sides from y 46 to 60, half a unit outside them so no
    // felt shows at its edges.
    band.moveTo(81.5, 46);
    band.quadTo(120, 54, 158.5, 46);
    band.lineTo(159.5, 60);
    band.quadTo(120, 69, 80.5, 60);
    band.closeSubpath();
    fillVertical(p, band, pal::kAccentHi, pal::kAccentLo);
    QPainterPath feather;
    feather.moveTo(146, 52);
    feather.cubicTo(160, 30, 176, 18, 186, 8);
    feather.cubicTo(182, 26, 168, 44, 150, 56);
    feather.closeSubpath();
    fillVertical(p, feather, QColor(0xff, 0xe0, 0xa8), pal::kAccent);
    p.setPen(QPen(QColor(0xb0, 0x5a, 0x08), 1.0));
    p.drawLine(QPointF(148, 54), QPointF(184, 11));
    p.setPen(QPen(QColor(255, 255, 255, 40), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(98, 16), QPointF(95, 44));
    return img;
}

QImage crown(QSize size) {
    QImage img = canvasFor(size);
    QPainterPath shape;
    const qreal baseY = 70;
    const qreal left = 70;
    const qreal right = 170;
    shape.moveTo(left, baseY);
    shape.lineTo(left - 4, 22);
    // The five tips sit at xs with heights from tips. Each loop pass goes down to a valley at y =
    // 40 between tips, then up to the next tip; the two middle valleys are raised to 36.
    const qreal xs[] = {left - 4, 95, 120, 145, right + 4};
    const qreal tips[] = {22, 10, 2, 10, 22};
    for (int i = 0; i < 4; ++i) {
        const qreal mid = (xs[i] + xs[i + 1]) / 2;
        shape.lineTo(mid, 40 + (i == 1 || i == 2 ? -4 : 0));
        shape.lineTo(xs[i + 1], tips[i + 1]);
    }
    shape.lineTo(right, baseY);
    // The base is a shallow curve through y 78 under the middle.
    shape.quadTo(120, baseY + 8, left, baseY);
    shape.closeSubpath();
    const QTransform scale = QTransform::fromScale(size.width() / kGrid, size.height() / kGrid);
    softShadow(img, scale.map(shape), QPointF(0, 5), 9, QColor(0, 0, 0, 140));
    // Shadow and golden glow both go onto the image before the painter is opened.
    glow(img, scale.map(shape), 16, QColor(255, 200, 80, 90));
    QPainter p(&img);
    toGrid(p, size);
    // The gold runs down the crown's height from 0 to 80, light at the tips and darker low, with a
    // brighter band at the foot.
    QLinearGradient gold(QPointF(0, 0), QPointF(0, 80));
    gold.setColorAt(0.0, QColor(0xff, 0xf0, 0xa0));
    gold.setColorAt(0.45, QColor(0xf5, 0xb8, 0x2e));
    gold.setColorAt(0.75, QColor(0xc8, 0x82, 0x10));
    gold.setColorAt(1.0, QColor(0xf0, 0xc0, 0x50));
    p.fillPath(shape, gold);
    p.setPen(QPen(QColor(0x8a, 0x52, 0x05), 1.4));
    p.drawPath(shape);
    QPainterPath band;
    band.moveTo(left - 1, 54);
    band.quadTo(120, 62, right + 1, 54);
    band.lineTo(right, baseY);
    band.quadTo(120, baseY + 8, left, baseY);
    band.closeSubpath();
    fillVertical(p, band, QColor(0xd8, 0x94, 0x18), QColor(0xa8, 0x68, 0x08));
    const QColor gems[] = {QColor(0xe0, 0x2a, 0x4a), QColor(0x2a, 0x8a, 0xe0),
                           QColor(0x2a, 0xc0, 0x7a)};
    for (int i = 0; i < 5; ++i) {
        // Five gems 18 units apart from x = 84 to 156. The middle one is larger (5.5 against 4.2)
        // and sits a unit lower; the colours cycle red, blue, green.
        const QPointF g(84 + 18 * i, 63 + (i == 2 ? 1.5 : 0.5));
        QRadialGradient rg(g - QPointF(1.5, 1.5), 6);
        rg.setColorAt(0, QColor(255, 255, 255));
        rg.setColorAt(0.35, gems[i % 3]);
        rg.setColorAt(1, gems[i % 3].darker(160));
        p.setPen(Qt::NoPen);
        p.setBrush(rg);
        p.drawEllipse(g, i == 2 ? 5.5 : 4.2, i == 2 ? 5.5 : 4.2);
    }
    for (int i = 0; i < 5; ++i) {
        // One pearl sits 3 units above each tip.
        const QPointF pearl(xs[i], tips[i] - 3);
        QRadialGradient rg(pearl - QPointF(1.2, 1.2), 5);
        rg.setColorAt(0, QColor(255, 255, 255));
        rg.setColorAt(1, QColor(0xe6, 0xdc, 0xcf));
        p.setBrush(rg);
        p.drawEllipse(pearl, 4.2, 4.2);
    }
    p.fillPath(starPath(QPointF(156, 24), 7, 2, 4, 0), QColor(255, 255, 255, 220));
    return img;
}

QImage mouse(QSize size) {
    QImage img = canvasFor(size);
    const QTransform scale = QTransform::fromScale(size.width() / kGrid, size.height() / kGrid);
    QPainterPath ears;
    ears.addEllipse(QPointF(62, 50), 40, 40);
    ears.addEllipse(QPointF(178, 50), 40, 40);
    // Only the ears cast a shadow; the nose and whiskers are drawn flat.
    softShadow(img, scale.map(ears), QPointF(0, 4), 8, QColor(0, 0, 0, 140));
    QPainter p(&img);
    toGrid(p, size);
    for (const QPointF c : {QPointF(62, 50), QPointF(178, 50)}) {
        QRadialGradient fur(c - QPointF(12, 14), 56);
        fur.setColorAt(0, QColor(0x6a, 0x6f, 0x78));
        fur.setColorAt(1, QColor(0x2a, 0x2d, 0x33));
        p.setPen(Qt::NoPen);
        p.setBrush(fur);
        p.drawEllipse(c, 40, 40);
        QRadialGradient inner(c + QPointF(2, 4), 28);
        inner.setColorAt(0, QColor(0xff, 0xb8, 0xc6));
        inner.setColorAt(1, QColor(0xe8, 0x7a, 0x95));
        p.setBrush(inner);
        p.drawEllipse(c + QPointF(2, 4), 25, 25);
    }
    // Nose and whiskers sit on the face square's middle and edges.
    QRadialGradient nose(QPointF(118, 128), 10);
    nose.setColorAt(0, QColor(0xff, 0xc8, 0xd4));
    nose.setColorAt(1, QColor(0xe0, 0x5a, 0x7c));
    p.setBrush(nose);
    p.drawEllipse(QPointF(120, 131), 8, 6);
    p.setPen(QPen(QColor(0x2a, 0x2d, 0x33, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
        for (int k = -1; k <= 1; ++k) {
            // Three whiskers per side fan out. They start 20 units from the middle, 4 units apart,
            // and end 62 out, 12 units apart, bending through a control point 42 out.
            const QPointF from(120 + side * 20, 136 + k * 4);
            const QPointF to(120 + side * 62, 130 + k * 12);
            QPainterPath w;
            w.moveTo(from);
            w.quadTo(QPointF(120 + side * 42, 131 + k * 7), to);
            p.setBrush(Qt::NoBrush);
            p.drawPath(w);
        }
    }
    return img;
}

QImage idol(QSize size) {
    QImage img = canvasFor(size);
    const QRectF outer(14, 14, 212, 212);
    // The ring is 18 units thick.
    const QRectF inner = outer.adjusted(18, 18, -18, -18);
    const QPainterPath ring = roundRect(outer, 36).subtracted(roundRect(inner, 24));
    const QTransform scale = QTransform::fromScale(size.width() / kGrid, size.height() / kGrid);
    glow(img, scale.map(ring), 14, QColor(255, 90, 170, 150));
    QPainter p(&img);
    toGrid(p, size);
    QLinearGradient g(outer.topLeft(), outer.bottomRight());
    g.setColorAt(0.0, QColor(0xff, 0x6f, 0xb5));
    g.setColorAt(0.5, QColor(0xff, 0xa8, 0x3e));
    g.setColorAt(1.0, QColor(0xc0, 0x4d, 0xff));
    p.fillPath(ring, g);
    p.setPen(QPen(QColor(255, 255, 255, 130), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundRect(outer.adjusted(1, 1, -1, -1), 35));
    p.drawPath(roundRect(inner.adjusted(-1, -1, 1, 1), 25));
    // Marquee bulbs along the middle of the ring.
    const QPainterPath track = roundRect(outer.adjusted(9, 9, -9, -9), 30);
    const int bulbs = 28;
    for (int i = 0; i < bulbs; ++i) {
        const QPointF b = track.pointAtPercent(static_cast<qreal>(i) / bulbs);
        QRadialGradient rg(b, 5);
        rg.setColorAt(0, QColor(255, 255, 240));
        rg.setColorAt(0.5, QColor(255, 236, 160));
        rg.setColorAt(1, QColor(255, 200, 90, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(rg);
        p.drawEllipse(b, 5.5, 5.5);
    }
    // Stars hanging from the corners.
    const QPointF stars[] = {{34, 34}, {206, 34}, {34, 206}, {206, 206}};
    for (const QPointF s : stars) {
        p.fillPath(starPath(s, 15, 6.5, 5, 0), QColor(0xff, 0xe0, 0x66));
        p.setPen(QPen(QColor(0xc0, 0x7a, 0x00), 1.2));
        p.drawPath(starPath(s, 15, 6.5, 5, 0));
    }
    p.fillPath(starPath(QPointF(120, 16), 9, 3.5, 4, 0), QColor(255, 255, 255));
    return img;
}

QImage headache(QSize size) {
    QImage img = canvasFor(size);
    QPainter p(&img);
    toGrid(p, size);
    const QPointF orbit(120, 46);
    const qreal rx = 72;
    const qreal ry = 17;
    p.setPen(QPen(QColor(255, 230, 140, 150), 3.0, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(orbit, rx, ry);
    const qreal angles[] = {0.3, 1.3, 2.2, 3.1, 4.1, 5.2};
    for (int i = 0; i < 6; ++i) {
        const QPointF s(orbit.x() + rx * std::cos(angles[i]), orbit.y() + ry * std::sin(angles[i]));
        // In y-down coordinates angles with a positive sine lie on the lower, front half of the
        // orbit. At 1.3 the radius is about 16.9, and at 4.1 about 9.7.
        const qreal r = 13 + 4 * std::sin(angles[i]);  // nearer stars are larger
        const QPainterPath star = starPath(s, r, r * 0.45, 5, angles[i] * 20);
        p.fillPath(star, QColor(0xff, 0xd8, 0x3a));
        p.setPen(QPen(QColor(0xb8, 0x6a, 0x00), 1.3));
        p.drawPath(star);
        // A small pale star inside each star gives it a bright core.
        p.fillPath(starPath(s, r * 0.4, r * 0.18, 5, angles[i] * 20), QColor(255, 250, 220));
    }
    // The throbbing mark: four curved wedges in red.
    const QPointF vein(180, 82);
    p.setPen(QPen(QColor(0xe8, 0x30, 0x3a), 4.0, Qt::SolidLine, Qt::RoundCap));
    for (int q = 0; q < 4; ++q) {
        p.save();
        p.translate(vein);
        // Four short hooks, turned 45° plus a quarter turn each, circle the point (180, 82).
        p.rotate(45 + 90 * q);
        QPainterPath arc;
        arc.moveTo(5, -6);
        arc.quadTo(5, -3, 12, -3);
        p.drawPath(arc);
        p.restore();
    }
    // Dizzy swirls above both ears.
    p.setPen(QPen(QColor(0x8a, 0xc8, 0xff, 230), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath swirl;
        const QPointF c0(120 + side * 86, 70);
        for (int k = 0; k <= 40; ++k) {
            // A spiral of 41 points whose radius grows from 1 to 16.2 units over about 2.7 turns.
            // side reverses the turning direction, so the two swirls mirror each other.
            const qreal a = side * k * 0.42;
            const qreal rr = 1.0 + k * 0.38;
            const QPointF pt(c0.x() + rr * std::cos(a), c0.y() + rr * std::sin(a));
            if (k == 0) swirl.moveTo(pt); else swirl.lineTo(pt);
        }
        p.drawPath(swirl);
    }
    // Ache lines beside both temples.
    p.setPen(QPen(QColor(0xff, 0x6a, 0x4a, 220), 3.0, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
        for (int k = 0; k < 3; ++k) {
            // Three strokes per temple, each 3 units further out and 12 lower, mirrored by side.
            const QPointF a(120 + side * (58 + k * 3), 96 + k * 12);
            p.drawLine(a, a + QPointF(side * 12, -4 + k * 4));
        }
    }
    // A sticking plaster on the forehead corner.
    p.save();
    p.translate(82, 78);
    p.rotate(-30);
    const QRectF tape(-22, -7, 44, 14);
    p.setPen(QPen(QColor(0xc8, 0x9a, 0x70), 1.0));
    p.setBrush(QColor(0xf2, 0xcf, 0xa6));
    p.drawRoundedRect(tape, 6, 6);
    p.setBrush(QColor(0xe2, 0xb6, 0x8a));
    // The pad is a 14-unit square in the middle of the 44 × 14 strip.
    p.drawRect(QRectF(-7, -7, 14, 14));
    p.restore();
    return img;
}

}  // namespace

QImage paintFace(const QString& kind, QSize size) {
    if (kind == QLatin1String("fireball")) return fireball(size);
    if (kind == QLatin1String("hat")) return hat(size);
    if (kind == QLatin1String("crown")) return crown(size);
    if (kind == QLatin1String("mouse")) return mouse(size);
    if (kind == QLatin1String("idol")) return idol(size);
    if (kind == QLatin1String("headache")) return headache(size);
    // Any kind not drawn here goes to paintFaceBorder, which also gives a null image for names it
    // does not know.
    return paintFaceBorder(kind, size);
}

}  // namespace art
