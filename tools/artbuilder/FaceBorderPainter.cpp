/*
 * Paints the decorative borders that paintFace falls back to for kinds it does not handle itself.
 * paintFaceBorder dispatches by name and returns a null image for an unknown kind. Every border is
 * drawn in a fixed 240 × 240 grid that begin() scales to the picture size, so a border stretches
 * with a non-square size. Where a soft glow or shadow is wanted, the grid path is mapped into
 * pixels with gridScale and applied to the image before the painter is opened. The scene functions
 * share small helpers (flower, leaf, note, person, tower) that draw around a local origin.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

#include "FacePainter.h"
#include "PaintKit.h"

namespace art {

namespace {

constexpr qreal kGrid = 240.0;

QTransform gridScale(QSize size) {
    return QTransform::fromScale(size.width() / kGrid, size.height() / kGrid);
}

void begin(QPainter& p, QSize size) {
    p.setRenderHint(QPainter::Antialiasing);
    // setTransform replaces any earlier transform, so the grid scale must be set before any
    // per-shape translate or rotate.
    p.setTransform(gridScale(size));
}

void flower(QPainter& p, QPointF c, qreal r, const QColor& petal, qreal turn) {
    // Five petals 72° apart; each petal is an ellipse centred 0.55r out from the middle. Its
    // gradient starts lighter at that centre and fades to the plain petal colour.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(c);
        p.rotate(turn + 72.0 * i);
        QRadialGradient g(QPointF(0, -r * 0.55), r * 0.7);
        g.setColorAt(0, petal.lighter(130));
        g.setColorAt(1, petal);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, -r * 0.55), r * 0.42, r * 0.6);
        p.restore();
    }
    QRadialGradient centre(c, r * 0.35);
    centre.setColorAt(0, QColor(0xff, 0xe0, 0x70));
    centre.setColorAt(1, QColor(0xd8, 0x8a, 0x10));
    p.setBrush(centre);
    p.drawEllipse(c, r * 0.3, r * 0.3);
}

void leaf(QPainter& p, QPointF base, qreal angleDeg, qreal len) {
    p.save();
    p.translate(base);
    p.rotate(angleDeg);
    QPainterPath l;
    l.moveTo(0, 0);
    // Two quadratic curves with mirrored control points make a lens-shaped leaf from the base to
    // len along the rotated x axis. The midrib stops at 0.9 len, short of the tip.
    l.quadTo(len * 0.5, -len * 0.35, len, 0);
    l.quadTo(len * 0.5, len * 0.35, 0, 0);
    fillVertical(p, l, QColor(0x7c, 0xc8, 0x5a), QColor(0x2f, 0x80, 0x3a));
    p.setPen(QPen(QColor(0x24, 0x60, 0x2a, 160), 0.8));
    p.drawLine(QPointF(0, 0), QPointF(len * 0.9, 0));
    p.restore();
}

QImage flowers(QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    QPainterPath vine;
    vine.addEllipse(QPointF(120, 120), 100, 100);
    // The vine circle is mapped into pixels first because glow works on the image itself, not on
    // the painter's grid.
    glow(img, gridScale(size).map(vine), 8, QColor(0, 0, 0, 90), 6.0);
    QPainter p(&img);
    begin(p, size);
    p.setPen(QPen(QColor(0x3c, 0x8a, 0x40), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(120, 120), 100, 100);
    const QColor petals[] = {QColor(0xff, 0x7a, 0xa8), QColor(0xff, 0xb0, 0x3a),
                             QColor(0xf6, 0xf0, 0xff), QColor(0xc8, 0x7a, 0xff)};
    Rng rng(11);
    for (int i = 0; i < 28; ++i) {
        // The 28 leaves sit at half steps, (i + 0.5)/28 of a turn. The 14 flowers sit on whole
        // even steps, so no leaf starts exactly under a flower. Leaves lean alternately 60° either
        // side of the outward direction.
        const qreal a = 2 * M_PI * (i + 0.5) / 28;
        const QPointF at(120 + 100 * std::cos(a), 120 + 100 * std::sin(a));
        leaf(p, at, qRadiansToDegrees(a) + (i % 2 ? 60 : -60), 18);
    }
    for (int i = 0; i < 14; ++i) {
        const qreal a = 2 * M_PI * i / 14;
        const QPointF at(120 + 100 * std::cos(a), 120 + 100 * std::sin(a));
        // Flowers alternate radius 18 and 14 and cycle the four petal colours. A random turn of 0
        // to 72° covers every orientation, because five petals repeat every 72°.
        flower(p, at, i % 2 ? 14 : 18, petals[i % 4], rng.range(0, 72));
    }
    return img;
}

QImage mountains(QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    QPainter p(&img);
    begin(p, size);
    // Sun and its rays in the top left corner.
    QRadialGradient sun(QPointF(34, 34), 46);
    sun.setColorAt(0, QColor(255, 240, 190, 255));
    sun.setColorAt(0.45, QColor(255, 190, 80, 230));
    sun.setColorAt(1, QColor(255, 150, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(34, 34), 46, 46);
    // Clouds in the top right.
    p.setBrush(QColor(255, 255, 255, 215));
    for (const auto& c : {QPointF(186, 30), QPointF(204, 24), QPointF(220, 32), QPointF(200, 38)})
        p.drawEllipse(c, 15, 10);
    // Three ranges, far to near.
    struct Range { qreal base; qreal amp; QColor top; QColor bottom; int seed; };
    const Range ranges[] = {{188, 46, QColor(0x9a, 0xb4, 0xe0), QColor(0x6a, 0x82, 0xc0), 3},
                            {206, 40, QColor(0x5a, 0x72, 0xb8), QColor(0x3a, 0x4a, 0x8a), 5},
                            {226, 30, QColor(0x34, 0x44, 0x7a), QColor(0x20, 0x28, 0x50), 9}};
    // Ranges are painted far to near, so each nearer range covers the foot of the one behind it.
    for (const Range& r : ranges) {
        Rng rng(static_cast<std::uint32_t>(r.seed));
        QPainterPath m;
        m.moveTo(0, 240);
        QPolygonF peaks;
        // Peaks step 26 to 44 units at random from x = -10 past x = 250, so the ridge runs off
        // both edges. Each peak is followed by a saddle 12 to 20 units to its right at 0.45 of its
        // height.
        for (qreal x = -10; x <= 250; x += rng.range(26, 44)) {
            // Peaks rise at the sides and stay low under the chin.
            const qreal side = std::abs(x - 120) / 120.0;
            // side is 0 at x = 120 and 1 at the edges. For the far range (amp 46) a peak at the
            // middle rises 14.5 to 22.8 units, and one at x = 0 rises 38.6 to 60.7.
            const qreal h = r.amp * (0.45 + 0.75 * side) * rng.range(0.7, 1.1);
            peaks << QPointF(x, r.base - h) << QPointF(x + rng.range(12, 20), r.base - h * 0.45);
        }
        for (const QPointF& pt : peaks) m.lineTo(pt);
        m.lineTo(260, 240);
        m.closeSubpath();
        fillVertical(p, m, r.top, r.bottom);
        // The address test picks out the far range only.
        if (&r == &ranges[0]) {
            // Snow on the far range: the top of each peak in white.
            p.save();
            p.setClipPath(m);
            // Even indexes of peaks are the tips and odd ones the saddles, so stepping by two
            // visits each tip. The i + 1 test needs its saddle to exist too. The clip keeps each
            // white cap inside the range outline.
            for (int i = 0; i + 1 < peaks.size(); i += 2) {
                const QPointF tip = peaks[i];
                QPainterPath cap;
                cap.moveTo(tip);
                cap.lineTo(tip + QPointF(-14, 16));
                cap.lineTo(tip + QPointF(-4, 12));
                cap.lineTo(tip + QPointF(3, 17));
                cap.lineTo(tip + QPointF(14, 14));
                cap.closeSubpath();
                p.fillPath(cap, QColor(255, 255, 255, 230));
            }
            p.restore();
        }
    }
    // Pines in the foreground corners.
    for (const QPointF& t : {QPointF(16, 236), QPointF(36, 240), QPointF(214, 238), QPointF(230, 240)}) {
        QPainterPath pine;
        // Each pine is a triangle 46 units tall and 26 wide, its base 6 units above the anchor
        // point.
        pine.moveTo(t.x(), t.y() - 46);
        pine.lineTo(t.x() + 13, t.y() - 6);
        pine.lineTo(t.x() - 13, t.y() - 6);
        pine.closeSubpath();
        fillVertical(p, pine, QColor(0x2f, 0x7a, 0x4a), QColor(0x14, 0x3e, 0x26));
    }
    return img;
}

void note(QPainter& p, QPointF head, qreal s, const QColor& c, bool pair) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.save();
    p.translate(head);
    p.rotate(-20);
    // The note head is an ellipse tilted 20° against the clock. The stem rises 1.9 s from its
    // right side.
    p.drawEllipse(QPointF(0, 0), s * 0.55, s * 0.38);
    p.restore();
    p.setPen(QPen(c, s * 0.16, Qt::SolidLine, Qt::RoundCap));
    const QPointF stemTop = head + QPointF(s * 0.48, -s * 1.9);
    p.drawLine(head + QPointF(s * 0.48, -s * 0.1), stemTop);
    if (pair) {
        const QPointF head2 = head + QPointF(s * 1.5, -s * 0.3);
        p.save();
        p.translate(head2);
        p.rotate(-20);
        // NoPen is set inside save/restore, so the stem pen returns for the second stem. The beam
        // then joins the two stem tops with a flat pen 0.34 s thick.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(0, 0), s * 0.55, s * 0.38);
        p.restore();
        const QPointF stem2 = head2 + QPointF(s * 0.48, -s * 1.9);
        p.drawLine(head2 + QPointF(s * 0.48, -s * 0.1), stem2);
        p.setPen(QPen(c, s * 0.34, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(stemTop, stem2);
    } else {
        QPainterPath flag;
        flag.moveTo(stemTop);
        flag.quadTo(stemTop + QPointF(s * 0.9, s * 0.5), stemTop + QPointF(s * 0.5, s * 1.2));
        p.setPen(QPen(c, s * 0.16, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(flag);
    }
}

QImage music(QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    // A five-line staff sweeping around the face.
    QPainterPath staff;
    staff.moveTo(4, 214);
    staff.cubicTo(30, 120, 10, 40, 96, 18);
    staff.cubicTo(150, 4, 220, 30, 236, 84);
    QPainterPath lines;
    QPainter p(&img);
    begin(p, size);
    // Five copies of one curve, each shifted 3.4 units on both axes, make the staff lines.
    for (int k = -2; k <= 2; ++k) {
        p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(QTransform::fromTranslate(k * 3.4, k * 3.4).map(staff));
    }
    const QColor colours[] = {pal::kAccent, QColor(0xff, 0x6f, 0xb5), QColor(0x5a, 0xd0, 0xff),
                              QColor(0xb8, 0x8a, 0xff)};
    for (int i = 0; i < 9; ++i) {
        // Nine notes sit at 6% to 94% along the staff curve. Their vertical offset of -3.4, 0 or
        // 3.4 matches the line spacing, and every even-numbered one is a beamed pair.
        const QPointF at = staff.pointAtPercent(0.06 + 0.11 * i);
        note(p, at + QPointF(0, (i % 3 - 1) * 3.4), 8, colours[i % 4], i % 2 == 0);
    }
    Rng rng(21);
    for (int i = 0; i < 6; ++i) {
        // Six more notes are scattered at random in the lower right part of the grid.
        const QPointF at(rng.range(150, 232), rng.range(120, 232));
        note(p, at, rng.range(7, 11), colours[(i + 1) % 4], i % 3 == 0);
    }
    return img;
}

void person(QPainter& p, const QColor& c) {
    // Drawn standing on the origin, head up (towards negative y).
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf3, 0xc9, 0xa0));
    // The figure stands about 30 units tall: the head top is at -29.5 and the feet at 0. The arms
    // end 12 units to each side.
    p.drawEllipse(QPointF(0, -24), 5.5, 5.5);
    p.setBrush(c);
    QPainterPath body;
    body.moveTo(-6, -17);
    body.lineTo(6, -17);
    body.lineTo(8, -6);
    body.lineTo(-8, -6);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(QPen(c.darker(140), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-3, -6), QPointF(-4, 0));
    p.drawLine(QPointF(3, -6), QPointF(4, 0));
    p.setPen(QPen(c, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-6, -15), QPointF(-12, -10));  // arms reach to the neighbours
    p.drawLine(QPointF(6, -15), QPointF(12, -10));
}

QImage smallPeople(QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    QPainter p(&img);
    begin(p, size);
    const QColor shirts[] = {pal::kAccent, QColor(0x5a, 0xb0, 0xff), QColor(0xff, 0x6f, 0x9a),
                             QColor(0x6a, 0xd0, 0x7a), QColor(0xb8, 0x8a, 0xff),
                             QColor(0xff, 0xd2, 0x4a)};
    const int count = 24;
    for (int i = 0; i < count; ++i) {
        const qreal a = 2 * M_PI * i / count;
        p.save();
        // At radius 86 the 24 figures stand about 22.5 units apart along the ring. Arms spanning
        // 24 units therefore reach into the gaps between neighbours.
        p.translate(120 + 86 * std::cos(a), 120 + 86 * std::sin(a));
        p.rotate(qRadiansToDegrees(a) + 90);  // feet towards the centre, heads outward
        p.scale(1.0, 1.0);
        person(p, shirts[i % 6]);
        p.restore();
    }
    return img;
}

void tower(QPainter& p, qreal x, qreal w, qreal top, const QColor& roof) {
    // The wall runs from top down to the grid bottom at 240. The spire overhangs 4 units on each
    // side and rises 1.5 w; a 9-unit pole and pennant sit on its apex.
    const QRectF wall(x, top, w, 240 - top);
    fillVertical(p, roundRect(wall, 2), QColor(0xd8, 0xcc, 0xbc), QColor(0x9a, 0x8c, 0x7a));
    p.setPen(QPen(QColor(0x6a, 0x5e, 0x50), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(wall);
    QPainterPath spire;
    spire.moveTo(x - 4, top + 1);
    spire.lineTo(x + w / 2, top - w * 1.5);
    spire.lineTo(x + w + 4, top + 1);
    spire.closeSubpath();
    QLinearGradient g(QPointF(x, 0), QPointF(x + w, 0));
    g.setColorAt(0, roof.lighter(130));
    g.setColorAt(1, roof.darker(130));
    p.fillPath(spire, g);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
    p.drawLine(QPointF(x + w / 2, top - w * 1.5), QPointF(x + w / 2, top - w * 1.5 - 9));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::kAccent);
    QPainterPath pennant;
    pennant.moveTo(x + w / 2, top - w * 1.5 - 9);
    pennant.lineTo(x + w / 2 + 9, top - w * 1.5 - 6.5);
    pennant.lineTo(x + w / 2, top - w * 1.5 - 4);
    p.drawPath(pennant);
    p.setBrush(QColor(0x3a, 0x2e, 0x4a));
    // Windows are spaced every 30 units while y < 226. Example w = 26, top = 92: the apex is at
    // 53, and windows fall at 104, 134, 164, 194 and 224.
    for (qreal y = top + 12; y < 226; y += 30)
        p.drawRoundedRect(QRectF(x + w / 2 - 3, y, 6, 11), 3, 3);
}

QImage spires(QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    QPainter p(&img);
    begin(p, size);
    // Wall with battlements along the bottom.
    QPainterPath wall;
    wall.moveTo(0, 240);
    wall.lineTo(0, 206);
    // Each 16-unit step draws a 9-wide merlon up to y = 200 and a 7-wide gap at 206.
    for (qreal x = 0; x < 240; x += 16) {
        wall.lineTo(x, 200);
        wall.lineTo(x + 9, 200);
        wall.lineTo(x + 9, 206);
        wall.lineTo(x + 16, 206);
    }
    wall.lineTo(240, 240);
    wall.closeSubpath();
    fillVertical(p, wall, QColor(0xc8, 0xbc, 0xac), QColor(0x8a, 0x7c, 0x6a));
    // The towers are mirrored about x = 120: 4 + 26 leaves 4 at the left edge as 210 + 26 does at
    // the right, and 34 pairs with 186 + 20 = 206.
    tower(p, 4, 26, 92, QColor(0x6a, 0x4a, 0xc8));
    tower(p, 34, 20, 140, QColor(0xd8, 0x50, 0x60));
    tower(p, 210, 26, 92, QColor(0x6a, 0x4a, 0xc8));
    tower(p, 186, 20, 140, QColor(0xd8, 0x50, 0x60));
    p.setBrush(QColor(0x3a, 0x2e, 0x4a));
    p.drawRoundedRect(QRectF(108, 214, 24, 26), 12, 12);
    return img;
}

QImage team(QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    const QRectF outer(8, 8, 224, 224);
    const QRectF inner(30, 30, 180, 180);
    // The ring is the 224-unit rounded square minus the 180-unit one, 22 units thick, and it is
    // the only shape that gets the shadow.
    const QPainterPath ring = roundRect(outer, 30).subtracted(roundRect(inner, 20));
    softShadow(img, gridScale(size).map(ring), QPointF(0, 3), 8, QColor(0, 0, 0, 150));
    QPainter p(&img);
    begin(p, size);
    p.fillPath(ring, QColor(0x14, 0x24, 0x4a));
    p.save();
    p.setClipPath(ring);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.2));
    // Pinstripes every 7 units, clipped to the ring so they never cross the opening.
    for (qreal x = 0; x < 240; x += 7) p.drawLine(QPointF(x, 0), QPointF(x, 240));
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.4, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundRect(outer.adjusted(4, 4, -4, -4), 27));
    p.setPen(QPen(QColor(0xd8, 0x2a, 0x3a), 2.0));
    p.drawPath(roundRect(inner.adjusted(-2, -2, 2, 2), 21));
    // Stars along the top, baseballs in the corners.
    for (int i = 0; i < 5; ++i)
        p.fillPath(starPath(QPointF(76 + 22 * i, 19), 6, 2.5, 5, 0), QColor(255, 255, 255));
    for (const QPointF& b : {QPointF(26, 26), QPointF(214, 26), QPointF(26, 214), QPointF(214, 214)}) {
        QRadialGradient g(b - QPointF(4, 4), 20);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(0xd6, 0xd2, 0xca));
        p.setPen(QPen(QColor(0x90, 0x8a, 0x80), 1.0));
        p.setBrush(g);
        p.drawEllipse(b, 16, 16);
        p.setPen(QPen(QColor(0xd8, 0x2a, 0x3a), 1.4, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree, counted from three o'clock against the clock.
        // The left arc covers -60° to 60°, the right side of its box, and the right arc covers
        // 120° to 240°. Together they form two seams bowing towards the ball.
        p.drawArc(QRectF(b.x() - 24, b.y() - 12, 18, 24), -60 * 16, 120 * 16);
        p.drawArc(QRectF(b.x() + 6, b.y() - 12, 18, 24), 120 * 16, 120 * 16);
    }
    // Crossed bats under the chin.
    for (int side : {-1, 1}) {
        p.save();
        p.translate(120, 226);
        // Both bats pivot about (120, 226), tilted 62° to either side. Each handle ends 8 units
        // below the pivot and the rounded barrel reaches 40 above.
        p.rotate(side * 62);
        QPainterPath bat;
        bat.moveTo(-2, 8);
        bat.lineTo(2, 8);
        bat.lineTo(5, -34);
        bat.quadTo(0, -40, -5, -34);
        bat.closeSubpath();
        fillVertical(p, bat, QColor(0xe8, 0xc0, 0x88), QColor(0xa8, 0x78, 0x40));
        p.restore();
    }
    return img;
}

}  // namespace

QImage paintFaceBorder(const QString& kind, QSize size) {
    if (kind == QLatin1String("flowers")) return flowers(size);
    if (kind == QLatin1String("mountains")) return mountains(size);
    if (kind == QLatin1String("music")) return music(size);
    if (kind == QLatin1String("smallpeople")) return smallPeople(size);
    if (kind == QLatin1String("spires")) return spires(size);
    if (kind == QLatin1String("team")) return team(size);
    return {};
}

}  // namespace art
