/*
 * Shared drawing helpers: blank premultiplied canvases, a three-pass box blur, path builders for
 * rounded rectangles, stars and hearts, colour arithmetic, and a seeded number generator.
 * softShadow and glow both use the blur. Each paints its shape onto a transparent layer the size
 * of the whole canvas, blurs that layer and draws it onto the canvas at the origin. The effect is
 * therefore drawn at once, and anything painted afterwards covers it.
 */
#include "PaintKit.h"

#include <QLinearGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

QImage newCanvas(int width, int height) {
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

namespace {

// One horizontal or vertical running-sum pass over all four channels.
void boxPass(const QImage& src, QImage& dst, int radius, bool horizontal) {
    // Each line (a row when horizontal, a column otherwise) keeps a running sum of a window of
    // 2*radius+1 samples, with indices outside the line clamped to the edge pixel. After a pixel
    // is written, the sample that enters on the far side is added and the one that leaves is
    // subtracted. All four bytes are averaged alike, so a premultiplied colour never exceeds its
    // alpha. dst must have src's size and format and must be a different image, since later sums
    // still read unblurred src pixels.
    const int w = src.width();
    const int h = src.height();
    const int lines = horizontal ? h : w;
    const int len = horizontal ? w : h;
    const int window = 2 * radius + 1;
    std::vector<int> sum(4);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](const QImage& img, int i) -> const uchar* {
            const int x = horizontal ? i : l;
            const int y = horizontal ? l : i;
            return img.constScanLine(y) + 4 * x;
        };
        std::fill(sum.begin(), sum.end(), 0);
        for (int i = -radius; i <= radius; ++i) {
            // Seeds the sum with the window centred on index 0; for radius 2 the indices -2..2
            // clamp to 0, 0, 0, 1, 2.
            const uchar* px = at(src, std::clamp(i, 0, len - 1));
            for (int c = 0; c < 4; ++c) sum[c] += px[c];
        }
        for (int i = 0; i < len; ++i) {
            const int x = horizontal ? i : l;
            const int y = horizontal ? l : i;
            uchar* out = dst.scanLine(y) + 4 * x;
            for (int c = 0; c < 4; ++c) out[c] = static_cast<uchar>(sum[c] / window);
            // Clamping at both ends repeats the edge pixel, so the window always holds exactly
            // `window` samples and the division keeps full brightness at the borders.
            const uchar* add = at(src, std::min(i + radius + 1, len - 1));
            const uchar* sub = at(src, std::max(i - radius, 0));
            for (int c = 0; c < 4; ++c) sum[c] += add[c] - sub[c];
        }
    }
}

}  // namespace

QImage blurred(const QImage& source, int radius) {
    QImage a = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A radius below 1 returns the converted copy without blurring it.
    if (radius < 1) return a;
    QImage b(a.size(), QImage::Format_ARGB32_Premultiplied);
    // The box radius is half the requested one and at least 1, so radius 8 gives 9-pixel windows
    // and radius 1 gives 3. Each pass blurs horizontally into b, then vertically back into a, so
    // the result ends in a.
    const int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(a, b, r, true);
        boxPass(b, a, r, false);
    }
    return a;
}

void softShadow(QImage& canvas, const QPainterPath& path, QPointF offset, int blur,
                const QColor& color) {
    QImage layer = newCanvas(canvas.width(), canvas.height());
    {
        // This painter lives in an inner scope so it is destroyed, and the layer finished, before
        // the layer is blurred.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(offset);
        p.fillPath(path, color);
    }
    QPainter p(&canvas);
    // The shadow lands on the canvas here, so it must be drawn before the shape it belongs under.
    p.drawImage(0, 0, blurred(layer, blur));
}

void glow(QImage& canvas, const QPainterPath& path, int blur, const QColor& color,
          qreal strokeWidth) {
    QImage layer = newCanvas(canvas.width(), canvas.height());
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        // A positive strokeWidth makes the halo follow only the outline, with round caps and
        // joins; otherwise the whole filled shape glows.
        if (strokeWidth > 0.0) {
            p.setPen(QPen(color, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        } else {
            p.fillPath(path, color);
        }
    }
    QPainter p(&canvas);
    p.drawImage(0, 0, blurred(layer, blur));
}

QPainterPath roundRect(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points, qreal rotationDeg) {
    QPainterPath path;
    // Builds 2*points vertices that alternate between the outer and inner radius, spaced
    // 180/points degrees apart. The -90 puts the first outer tip straight above the centre,
    // because y grows downward. With 5 points the steps are 36 degrees and the tips sit at -90,
    // -18, 54 and so on.
    for (int i = 0; i < 2 * points; ++i) {
        const qreal a = qDegreesToRadians(rotationDeg - 90.0 + 180.0 * i / points);
        const qreal r = (i % 2 == 0) ? outer : inner;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0) path.moveTo(pt); else path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath heartPath(QPointF c, qreal s) {
    // Two lobes and a point, in a box of about s by s centred on c.
    QPainterPath path;
    const qreal x = c.x();
    // The base point is lifted by 0.15*s, so the tip lies at c.y+0.4s and the notch between the
    // lobes at c.y-0.35s. The two curves mirror each other about x.
    const qreal y = c.y() - 0.15 * s;
    path.moveTo(x, y + 0.55 * s);
    path.cubicTo(x - 0.75 * s, y + 0.05 * s, x - 0.45 * s, y - 0.55 * s, x, y - 0.2 * s);
    path.cubicTo(x + 0.45 * s, y - 0.55 * s, x + 0.75 * s, y + 0.05 * s, x, y + 0.55 * s);
    path.closeSubpath();
    return path;
}

void fillVertical(QPainter& p, const QPainterPath& path, const QColor& top, const QColor& bottom) {
    // The gradient spans the path's own bounding box, so the top colour lands on the path's
    // highest point wherever the path sits.
    const QRectF b = path.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    p.fillPath(path, g);
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(std::clamp(alpha, 0, 255));
    return c;
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
    // t=0 gives a and t=1 gives b, with each channel rounded; for example red 200 towards 100 at
    // t=0.25 gives 175.
    auto lerp = [t](int u, int v) { return roundToInt(u + (v - u) * t); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

// lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int roundToInt(qreal v) { return static_cast<int>(std::lround(v)); }

// A zero state would stay zero forever; the constructor ORs in 1, so the state never starts at
// zero.
std::uint32_t Rng::next() {
    // xorshift32: small, fast and the same on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// The top 24 bits divided by 2^24 give multiples of 2^-24. The largest is 16777215/16777216, so
// the result never reaches 1.
qreal Rng::uniform() { return static_cast<qreal>(next() >> 8) / 16777216.0; }

// Since uniform stays below 1, hi itself is never returned; lo equal to hi always gives lo.
qreal Rng::range(qreal lo, qreal hi) { return lo + (hi - lo) * uniform(); }

}  // namespace art
