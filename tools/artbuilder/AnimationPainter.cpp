/*
 * Paints the pictures of two looping eleven-picture animations, fireworks and lightning, on a
 * fixed 320 by 240 design grid that gridScale stretches to the requested size. paintAnimationFrame
 * checks the frame number and picks the painter by kind. The firework painter gives each of five
 * bursts an age of frame plus phase, modulo eleven. It draws the halos of all exploding bursts
 * first and then each rocket or spark set over them. The lightning painter draws clouds and a wash
 * whose brightness comes from a per-frame flash table, ends its painter, then adds bolts on two
 * three-frame stretches.
 */
#include "AnimationPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>
#include <vector>

#include "PaintKit.h"

namespace art {

namespace {

constexpr int kFrames = 11;
constexpr qreal kW = 320.0;
constexpr qreal kH = 240.0;

// Maps grid units to pixels with separate x and y factors; at 640 by 480 both factors are 2.
QTransform gridScale(QSize size) { return QTransform::fromScale(size.width() / kW, size.height() / kH); }

// radius is the spark reach in grid units once the burst is complete; seed starts a new generator
// for the burst on each call.
struct Burst {
    QPointF centre;
    QColor colour;
    int phase;  // frames by which this burst runs ahead of the loop
    qreal radius;
    std::uint32_t seed;
};

// Every burst repeats with the loop's period, so picture 10 runs into picture 0.
const Burst kBursts[] = {
    {{70, 60}, QColor(255, 196, 70), 0, 76, 1},
    {{252, 52}, QColor(255, 90, 170), 4, 72, 2},
    {{166, 34}, QColor(90, 210, 255), 7, 58, 3},
    {{48, 180}, QColor(170, 255, 120), 9, 54, 4},
    {{278, 176}, QColor(255, 150, 60), 2, 58, 5},
};

// Ages 0 and 1 draw the rocket and ages 2 to 10 the explosion. The painter carries the grid scale,
// so every coordinate below is in grid units.
void drawBurst(QImage& img, QSize size, const Burst& b, int age) {
    const QTransform s = gridScale(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(s);
    if (age < 2) {
        // The rocket climbing to its burst point, with a fading trail.
        const qreal t = (age + 1) / 2.0;
        // The rocket starts just below the bottom edge and 10 units right of the burst centre.
        const QPointF from(b.centre.x() + 10, kH + 4);
        const QPointF head = from + (b.centre - from) * t;
        QLinearGradient trail(from, head);
        trail.setColorAt(0, withAlpha(b.colour, 0));
        trail.setColorAt(1, withAlpha(b.colour.lighter(140), 230));
        p.setPen(QPen(QBrush(trail), 2.2, Qt::SolidLine, Qt::RoundCap));
        // Only the last 55 percent of the path is stroked, with the gradient fading in toward the
        // head.
        p.drawLine(from + (head - from) * 0.45, head);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 230));
        p.drawEllipse(head, 2.4, 2.4);
        return;
    }
    const qreal t = (age - 2) / 8.0;  // 0 at the flash, 1 when gone
    // Reach eases out. For radius 72 at age 4, t is 0.25 and reach is 72 × (1 − 0.5625) = 31.5. At
    // age 10 reach is the full 72, fade is 0 and the sparks have sunk by 22.
    const qreal reach = b.radius * (1.0 - (1.0 - t) * (1.0 - t));
    const qreal fade = std::pow(1.0 - t, 1.3);
    const qreal fall = 22.0 * t * t;
    // The flash disc appears only on the first explosion frame.
    if (age == 2) {
        QRadialGradient flash(b.centre, b.radius * 0.7);
        flash.setColorAt(0, QColor(255, 255, 240, 240));
        flash.setColorAt(0.3, withAlpha(b.colour, 170));
        flash.setColorAt(1, withAlpha(b.colour, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(flash);
        p.drawEllipse(b.centre, b.radius * 0.7, b.radius * 0.7);
    }
    Rng rng(b.seed);
    const int sparks = 56;
    for (int i = 0; i < sparks; ++i) {
        // Gives 56 evenly spaced angles with up to 0.05 radians of jitter; speed scales each
        // spark's reach to between 75 and 105 percent.
        const qreal a = 2 * M_PI * i / sparks + rng.range(-0.05, 0.05);
        const qreal speed = rng.range(0.75, 1.05);
        const QPointF dir(std::cos(a), std::sin(a));
        // fall adds downward drift, since y grows downward. The tail sits at 62 percent of the
        // reach and falls 70 percent as far, so each streak tilts as it sinks.
        const QPointF tip = b.centre + dir * reach * speed + QPointF(0, fall);
        const QPointF tail = b.centre + dir * reach * speed * 0.62 + QPointF(0, fall * 0.7);
        QLinearGradient g(tail, tip);
        g.setColorAt(0, withAlpha(b.colour, 0));
        g.setColorAt(1, withAlpha(b.colour.lighter(120), roundToInt(255 * fade)));
        p.setPen(QPen(QBrush(g), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(tail, tip);
        p.setPen(Qt::NoPen);
        // The set of twinkling sparks shifts by one as age rises, so each spark twinkles on one
        // frame in three.
        const bool twinkle = (i + age) % 3 == 0;
        p.setBrush(QColor(255, 250, 230, roundToInt((twinkle ? 255 : 200) * fade)));
        p.drawEllipse(tip, twinkle ? 2.4 : 1.6, twinkle ? 2.4 : 1.6);
        // t first passes 0.3 at age 5 (t = 0.375), so crackles show from age 5 to 10, their star
        // turned 45 degrees on odd ages.
        if (twinkle && t > 0.3) {
            // Crackle: a small cross flashing at the end of every third spark.
            p.fillPath(starPath(tip, 5.0, 0.9, 4, 45.0 * (age % 2)),
                       QColor(255, 255, 240, roundToInt(220 * fade)));
        }
    }
}

QImage firework(int frame, QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    // Soft coloured glow of every burst that is alive, under the sparks.
    for (const Burst& b : kBursts) {
        // Example: phase 4 at frame 8 gives age 1, a rocket, so no halo is drawn; at frame 0 the
        // same burst is at age 4.
        const int age = (frame + b.phase) % kFrames;
        if (age < 2) continue;
        const qreal t = (age - 2) / 8.0;
        QPainterPath halo;
        halo.addEllipse(b.centre, b.radius * 0.9, b.radius * 0.9);
        // The halo is mapped to pixels before glow, which works on the image rather than through a
        // scaled painter. Its alpha runs from 70 at the flash down to 0 at age 10.
        glow(img, gridScale(size).map(halo), 24, withAlpha(b.colour, roundToInt(70 * (1.0 - t))));
    }
    // Sparks go on in a second pass so that no burst's halo covers another burst's sparks.
    for (const Burst& b : kBursts) drawBurst(img, size, b, (frame + b.phase) % kFrames);
    return img;
}

// A jagged bolt from a to b, built by repeated midpoint displacement.
QPainterPath boltPath(QPointF a, QPointF b, Rng& rng, int depth, qreal spread) {
    // Each round puts a displaced midpoint into every segment, doubling the segment count: depth 5
    // turns one segment into 32.
    std::vector<QPointF> pts{a, b};
    for (int d = 0; d < depth; ++d) {
        std::vector<QPointF> next;
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const QPointF m = (pts[i] + pts[i + 1]) / 2;
            const QPointF seg = pts[i + 1] - pts[i];
            const QPointF normal(-seg.y(), seg.x());
            const qreal len = std::hypot(seg.x(), seg.y());
            next.push_back(pts[i]);
            // The normal is as long as the segment. Dividing by that length (at least 1) and
            // multiplying by a random share of it moves the midpoint by up to spread times the
            // segment length, so finer rounds bend less.
            next.push_back(m + normal / std::max(len, 1.0) * rng.range(-spread, spread) * len);
        }
        // The inner loop pushes only each segment's start point, so the final end point is added
        // here.
        next.push_back(pts.back());
        pts.swap(next);
    }
    QPainterPath path;
    path.moveTo(pts.front());
    for (size_t i = 1; i < pts.size(); ++i) path.lineTo(pts[i]);
    return path;
}

void drawBolt(QImage& img, QSize size, QPointF from, QPointF to, std::uint32_t seed, qreal strength) {
    Rng rng(seed);
    QPainterPath bolt = boltPath(from, to, rng, 5, 0.22);
    // Two branches split off the main stroke.
    for (qreal at : {0.35, 0.6}) {
        // Branches start 35 and 60 percent along the main path and run 40 to 80 units down and up
        // to 60 to either side. addPath keeps them as separate subpaths.
        const QPointF start = bolt.pointAtPercent(at);
        const QPointF end = start + QPointF(rng.range(-60, 60), rng.range(40, 80));
        bolt.addPath(boltPath(start, end, rng, 4, 0.25));
    }
    // The bolt is mapped to pixels once, because both glows and the painter below work without the
    // grid transform. That is also why the core pen width is scaled by width / 320.
    const QPainterPath mapped = gridScale(size).map(bolt);
    glow(img, mapped, 18, QColor(150, 130, 255, roundToInt(220 * strength)), 10.0);
    glow(img, mapped, 6, QColor(200, 220, 255, roundToInt(255 * strength)), 4.0);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, roundToInt(255 * strength)), 1.6 * size.width() / kW,
                  Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mapped);
}

QImage lightning(int frame, QSize size) {
    // Flash strength of each frame: two strikes per loop, each announced by a
    // glow in the clouds so that the loop never jumps from calm to full flash.
    static const qreal flash[kFrames] = {0.35, 1.0, 0.5, 0.2, 0.05, 0.0, 0.4, 1.0, 0.45, 0.15, 0.0};
    QImage img = newCanvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(gridScale(size));
    // f is 1.0 on frames 1 and 7, the first frame of each bolt.
    const qreal f = flash[frame];
    // Storm clouds along the top, lit from inside during a flash.
    QLinearGradient sky(QPointF(0, 0), QPointF(0, kH * 0.55));
    sky.setColorAt(0, QColor(20, 18, 40, 220));
    sky.setColorAt(1, QColor(20, 18, 40, 0));
    p.fillRect(QRectF(0, 0, kW, kH), sky);
    // The clouds use seed 41 on every frame for their 14 positions and sizes.
    Rng rng(41);
    for (int i = 0; i < 14; ++i) {
        const QPointF c(rng.range(-10, kW + 10), rng.range(-6, 26));
        const qreal r = rng.range(22, 40);
        QRadialGradient g(c, r);
        // Cloud colour moves toward the lit violet by at most 70 percent, reached when f is 1.
        const QColor lit = mix(QColor(40, 38, 70), QColor(180, 170, 255), f * 0.7);
        g.setColorAt(0, withAlpha(lit, 230));
        g.setColorAt(1, withAlpha(lit, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r * 1.4, r);
    }
    if (f > 0.0) {
        // The whole picture brightens with the flash.
        QRadialGradient wash(QPointF(frame < 5 ? 70 : 250, 20), kW);
        wash.setColorAt(0, QColor(220, 225, 255, roundToInt(120 * f)));
        wash.setColorAt(1, QColor(220, 225, 255, roundToInt(30 * f)));
        p.fillRect(QRectF(0, 0, kW, kH), wash);
    }
    // The painter is ended before drawBolt opens its own QPainter on the same image, since an
    // image can have only one active painter.
    p.end();
    // Bolt strength follows the flash table: 1.0, 0.5 and 0.2 on frames 1 to 3, and 1.0, 0.45 and
    // 0.15 on frames 7 to 9.
    if (frame >= 1 && frame <= 3) drawBolt(img, size, QPointF(80, 10), QPointF(40, 230), 7, flash[frame]);
    if (frame >= 7 && frame <= 9) drawBolt(img, size, QPointF(250, 8), QPointF(292, 220), 13, flash[frame]);
    return img;
}

}  // namespace

QImage paintAnimationFrame(const QString& kind, int frame, QSize size) {
    // Frames outside 0 to 10, and kinds other than the two names, give a null image.
    if (frame < 0 || frame >= kFrames) return {};
    if (kind == QLatin1String("firework")) return firework(frame, size);
    if (kind == QLatin1String("lightning")) return lightning(frame, size);
    return {};
}

}  // namespace art
