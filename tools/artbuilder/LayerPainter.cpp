/*
 * Draws five full-frame background layers (dog, neon, moon, hearts, tv) on a 320 x 240 design
 * grid, and paintLayer picks one by its first argument. Any other kind, with all its arguments,
 * goes to paintLayerScene. Painting is done in grid units, and begin scales each painter to the
 * requested pixel size. glow works on the image itself and takes paths already mapped to pixels by
 * gridScale. The layers that use it therefore end the painter's scope before calling it and open a
 * new painter afterwards.
 */
#include "LayerPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QStringList>
#include <QtMath>
#include <cmath>

#include "PaintKit.h"

namespace art {

namespace {

// Every coordinate in this file is in these grid units. For a 640 x 480 request, each unit becomes
// 2 pixels.
constexpr qreal kW = 320.0;
constexpr qreal kH = 240.0;

// The scale is not uniform when the aspect ratio differs: at 320 x 480, x stays 1 and y becomes 2.
QTransform gridScale(QSize size) { return QTransform::fromScale(size.width() / kW, size.height() / kH); }

// A new painter starts with no transform, so this runs after every QPainter is opened on the
// image.
void begin(QPainter& p, QSize size) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(gridScale(size));
}

// Darkens or tints the edges and leaves the middle clear.
void vignette(QPainter& p, const QColor& edge, qreal clearUpTo) {
    // The radius is 0.62 * 320 = 198.4, just short of the corner distance of 200, so the corners
    // take the full edge colour. With clearUpTo 0.55, everything within about 109 units of the
    // centre stays transparent, and the tint ramps up outside that.
    QRadialGradient g(QPointF(kW / 2, kH / 2), kW * 0.62);
    g.setColorAt(0.0, withAlpha(edge, 0));
    g.setColorAt(clearUpTo, withAlpha(edge, 0));
    g.setColorAt(1.0, edge);
    p.fillRect(QRectF(0, 0, kW, kH), g);
}

void paw(QPainter& p, QPointF c, qreal s, qreal angle, const QColor& col) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    // Pad first. The four toes sit on a 4.2s arc at -150, -110, -70 and -30 degrees, all above the
    // pad, so the angle sets the direction the toes point.
    p.drawEllipse(QPointF(0, 2 * s), 3.2 * s, 2.6 * s);
    for (int i = 0; i < 4; ++i) {
        const qreal a = qDegreesToRadians(-150.0 + 40.0 * i);
        p.drawEllipse(QPointF(4.2 * s * std::cos(a), 4.2 * s * std::sin(a) - 0.5 * s), 1.3 * s, 1.6 * s);
    }
    p.restore();
}

void bone(QPainter& p, QPointF c, qreal len, qreal angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(QPen(QColor(0xb8, 0xa8, 0x90), 1.2));
    p.setBrush(QColor(0xfa, 0xf2, 0xe4));
    QPainterPath b;
    b.addRoundedRect(QRectF(-len / 2, -3.5, len, 7), 3, 3);
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) b.addEllipse(QPointF(sx * len / 2, sy * 4.2), 4.6, 4.6);
    // simplified merges the bar and the four overlapping knobs into one outline, so the pen draws
    // no seams where they overlap.
    p.drawPath(b.simplified());
    p.restore();
}

QImage dog(QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    QPainter p(&img);
    begin(p, size);
    // Paw prints walking along the top edge and down the right side.
    const QColor print(0x6b, 0x45, 0x2a, 200);
    // Odd steps drop 10 units to alternate like left and right feet. Angle 90 points the toes
    // rightwards along the top.
    for (int i = 0; i < 7; ++i)
        paw(p, QPointF(40 + 40 * i, 14 + (i % 2) * 10), 1.6, 90, print);
    // x alternates between 300 and 309 down the right side, and 180 turns the toes downwards.
    for (int i = 0; i < 4; ++i)
        paw(p, QPointF(300 + (i % 2) * 9, 64 + 40 * i), 1.6, 180, print);
    bone(p, QPointF(282, 214), 34, -20);
    // A puppy peeking in from the bottom left corner.
    p.save();
    // The head reaches 42 units below this centre, to y 254, so its lower part falls off the
    // canvas.
    p.translate(58, 212);
    QPainterPath head;
    head.addEllipse(QPointF(0, 0), 48, 42);
    fillVertical(p, head, QColor(0xe8, 0xb8, 0x7a), QColor(0xc0, 0x86, 0x4a));
    // The ears are filled after the head, so they overlap its sides.
    for (int side : {-1, 1}) {
        QPainterPath ear;
        ear.moveTo(side * 30, -32);
        ear.cubicTo(side * 70, -44, side * 70, 10, side * 50, 26);
        ear.cubicTo(side * 42, 8, side * 40, -14, side * 26, -26);
        ear.closeSubpath();
        fillVertical(p, ear, QColor(0x8a, 0x5a, 0x32), QColor(0x5e, 0x3a, 0x1e));
    }
    p.setBrush(QColor(0xfa, 0xe8, 0xcf));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 16), 24, 18);
    p.setBrush(QColor(0x22, 0x18, 0x12));
    p.drawEllipse(QPointF(-16, -8), 5, 6);
    p.drawEllipse(QPointF(16, -8), 5, 6);
    p.drawEllipse(QPointF(0, 8), 9, 6.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-14.5, -10), 1.8, 1.8);
    p.drawEllipse(QPointF(17.5, -10), 1.8, 1.8);
    p.setPen(QPen(QColor(0x22, 0x18, 0x12), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: each arc starts at 180 degrees and sweeps 180 through
    // the bottom. Two half circles side by side form the mouth under the nose.
    p.drawArc(QRectF(-10, 10, 10, 10), 180 * 16, 180 * 16);
    p.drawArc(QRectF(0, 10, 10, 10), 180 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x7a, 0x8a));
    p.drawEllipse(QPointF(0, 24), 5, 6);
    p.restore();
    return img;
}

QImage neon(QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    const QTransform s = gridScale(size);
    const QPainterPath outerTube = roundRect(QRectF(12, 12, 296, 216), 26);
    const QPainterPath innerTube = roundRect(QRectF(22, 22, 276, 196), 20);
    {
        QPainter p(&img);
        begin(p, size);
        vignette(p, QColor(60, 0, 90, 170), 0.55);
    }
    // Both glows go under the tubes, drawn in order, with the inner glow over the outer.
    glow(img, s.map(outerTube), 14, QColor(255, 40, 170, 230), 8.0);
    glow(img, s.map(innerTube), 10, QColor(40, 220, 255, 200), 6.0);
    QPainter p(&img);
    begin(p, size);
    p.setBrush(Qt::NoBrush);
    // Each tube is stroked twice, a wide coloured pass and then a thin pale core along its centre.
    p.setPen(QPen(QColor(255, 120, 210), 4.0));
    p.drawPath(outerTube);
    p.setPen(QPen(QColor(255, 235, 250), 1.5));
    p.drawPath(outerTube);
    p.setPen(QPen(QColor(120, 235, 255), 3.0));
    p.drawPath(innerTube);
    p.setPen(QPen(QColor(235, 255, 255), 1.2));
    p.drawPath(innerTube);
    // One sparkle on each corner of the outer tube.
    for (const QPointF& c : {QPointF(12, 12), QPointF(308, 12), QPointF(12, 228), QPointF(308, 228)})
        p.fillPath(starPath(c, 9, 1.6, 4, 0), QColor(255, 255, 255, 230));
    return img;
}

QImage moon(QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    {
        QPainter p(&img);
        begin(p, size);
        // Dark at the top, clear from 60% down, and slightly dark again at the bottom edge.
        QLinearGradient sky(QPointF(0, 0), QPointF(0, kH));
        sky.setColorAt(0.0, QColor(14, 22, 60, 215));
        sky.setColorAt(0.35, QColor(20, 30, 80, 60));
        sky.setColorAt(0.6, QColor(20, 30, 80, 0));
        sky.setColorAt(1.0, QColor(10, 14, 40, 150));
        p.fillRect(QRectF(0, 0, kW, kH), sky);
        vignette(p, QColor(8, 12, 40, 190), 0.6);
    }
    QPainterPath crescent;
    crescent.addEllipse(QPointF(268, 50), 30, 30);
    QPainterPath bite;
    bite.addEllipse(QPointF(282, 40), 26, 26);
    // Removing a circle offset up and right leaves a crescent facing lower left.
    crescent = crescent.subtracted(bite);
    glow(img, gridScale(size).map(crescent), 16, QColor(255, 230, 160, 200));
    QPainter p(&img);
    begin(p, size);
    fillVertical(p, crescent, QColor(255, 248, 220), QColor(255, 214, 130));
    Rng rng(5);
    // Stars come from a generator with a constant seed, and every pass draws from it. Adding or
    // reordering calls moves every later star.
    for (int i = 0; i < 46; ++i) {
        const QPointF st(rng.range(0, kW), rng.range(0, 90));
        // Stars within 40 units of the moon centre (radius 30) are dropped, so fewer than 46
        // appear.
        if (std::hypot(st.x() - 268, st.y() - 50) < 40) continue;
        const qreal r = rng.range(0.6, 2.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, roundToInt(rng.range(120, 255))));
        // Only the largest stars, radius above 1.7, become four-point sparkles with a fixed alpha.
        // The rest are dots with the random alpha set above.
        if (r > 1.7)
            p.fillPath(starPath(st, r * 2.6, r * 0.5, 4, 0), QColor(255, 255, 255, 230));
        else
            p.drawEllipse(st, r, r);
    }
    // Overlapping flat ellipses make a cloud bank along the bottom edge.
    p.setBrush(QColor(200, 210, 240, 120));
    for (const QPointF& c : {QPointF(20, 226), QPointF(50, 232), QPointF(84, 236), QPointF(250, 234),
                             QPointF(286, 228), QPointF(312, 232)})
        p.drawEllipse(c, 26, 12);
    return img;
}

QImage hearts(QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    {
        QPainter p(&img);
        begin(p, size);
        vignette(p, QColor(255, 60, 130, 150), 0.5);
    }
    Rng rng(17);
    struct Heart { QPointF c; qreal s; QColor col; bool outline; };
    std::vector<Heart> hearts;
    for (int i = 0; i < 34; ++i) {
        // Keep them to a band along the edges.
        QPointF c;
        // Rejection sampling discards points inside the middle box x 50..270, y 42..198, which
        // keeps the picture area clear.
        do {
            c = QPointF(rng.range(6, kW - 6), rng.range(6, kH - 6));
        } while (std::abs(c.x() - kW / 2) < 110 && std::abs(c.y() - kH / 2) < 78);
        const qreal s = rng.range(10, 30);
        // The colour cycles every three hearts. Every fifth heart, i = 0, 5, 10 and so on, is
        // drawn as an outline only.
        const QColor col = i % 3 == 0 ? QColor(255, 255, 255, 220)
                                      : (i % 3 == 1 ? QColor(255, 70, 120, 235) : QColor(255, 140, 180, 230));
        hearts.push_back({c, s, col, i % 5 == 0});
    }
    // Only hearts larger than 22 units glow, and all glows are drawn before any heart, so none
    // covers a neighbour.
    for (const Heart& h : hearts)
        if (h.s > 22) glow(img, gridScale(size).map(heartPath(h.c, h.s)), 8, QColor(255, 80, 140, 140));
    QPainter p(&img);
    begin(p, size);
    for (const Heart& h : hearts) {
        const QPainterPath path = heartPath(h.c, h.s);
        if (h.outline) {
            p.setPen(QPen(h.col, 2.0));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        } else {
            // The gradient centre is shifted up and left, so each filled heart has a highlight
            // there.
            QRadialGradient g(h.c - QPointF(h.s * 0.2, h.s * 0.25), h.s * 0.8);
            g.setColorAt(0, h.col.lighter(125));
            g.setColorAt(1, h.col);
            p.fillPath(path, g);
        }
    }
    return img;
}

QImage tv(QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    QPainter p(&img);
    begin(p, size);
    const QRectF screen(18, 18, 226, 204);
    // The shell is the whole frame minus the rounded screen, so the screen stays transparent for
    // the live picture.
    const QPainterPath body = roundRect(QRectF(0, 0, kW, kH), 18).subtracted(roundRect(screen, 28));
    QLinearGradient shell(QPointF(0, 0), QPointF(0, kH));
    shell.setColorAt(0, QColor(0xe8, 0x92, 0x3a));
    shell.setColorAt(1, QColor(0xb8, 0x5e, 0x1a));
    p.fillPath(body, shell);
    // A dark rim around the glass, and the glass's curved shading at its edges.
    p.setPen(QPen(QColor(0x1a, 0x14, 0x10), 6.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundRect(screen, 28));
    p.save();
    // The clip keeps the shading, scan lines and shine on the glass, and restore removes it before
    // the panel is drawn.
    p.setClipPath(roundRect(screen, 28));
    QRadialGradient glass(screen.center(), screen.width() * 0.75);
    glass.setColorAt(0.55, QColor(0, 0, 0, 0));
    glass.setColorAt(1.0, QColor(0, 0, 0, 170));
    // Radius 0.75 * 226 = 169.5. The glass stays clear within about 93 units of the centre and
    // darkens only towards its edges.
    p.fillRect(screen, glass);
    p.setPen(QPen(QColor(0, 0, 0, 26), 1.0));
    // One faint line every 3 units: 68 lines over the 204 unit height.
    for (qreal y = screen.top(); y < screen.bottom(); y += 3) p.drawLine(QPointF(screen.left(), y), QPointF(screen.right(), y));
    QPainterPath shine;
    shine.moveTo(screen.left() + 20, screen.top() + 8);
    shine.quadTo(screen.left() + 90, screen.top() + 2, screen.left() + 150, screen.top() + 10);
    shine.quadTo(screen.left() + 90, screen.top() + 20, screen.left() + 20, screen.top() + 22);
    p.fillPath(shine, QColor(255, 255, 255, 40));
    p.restore();
    // Control panel: two knobs and a speaker grille.
    const QRectF panel(254, 18, 52, 204);
    p.fillPath(roundRect(panel, 8), QColor(0x2a, 0x22, 0x1c));
    for (int i = 0; i < 2; ++i) {
        // Knobs at y 48 and 92. Their pointers are 10 units long, at 1.0 and 3.2 radians.
        const QPointF k(280, 48 + 44 * i);
        QRadialGradient g(k - QPointF(4, 4), 18);
        g.setColorAt(0, QColor(0xf4, 0xe8, 0xd8));
        g.setColorAt(1, QColor(0x9a, 0x8a, 0x78));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(k, 14, 14);
        p.setPen(QPen(QColor(0x3a, 0x30, 0x28), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(k, k + QPointF(std::cos(1.0 + i * 2.2) * 10, std::sin(1.0 + i * 2.2) * 10));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x12, 0x0e, 0x0b));
    // Grille of 9 rows and 4 columns on a 9 unit pitch, covering x 268..295 and y 130..202.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 4; ++c) p.drawEllipse(QPointF(268 + c * 9, 130 + r * 9), 2.2, 2.2);
    p.setBrush(pal::kRec);
    p.drawEllipse(QPointF(280, 212), 2.5, 2.5);
    return img;
}

}  // namespace

// Kinds not matched here fall through to paintLayerScene, which returns a null image for anything
// it does not know.
QImage paintLayer(const QStringList& args, QSize size) {
    const QString kind = args.value(0);
    if (kind == QLatin1String("dog")) return dog(size);
    if (kind == QLatin1String("neon")) return neon(size);
    if (kind == QLatin1String("moon")) return moon(size);
    if (kind == QLatin1String("hearts")) return hearts(size);
    if (kind == QLatin1String("tv")) return tv(size);
    return paintLayerScene(args, size);
}

}  // namespace art
