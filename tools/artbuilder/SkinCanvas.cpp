/*
 * Builds a window skin in two phases. The constructor paints the rounded body on a transparent
 * premultiplied canvas. Each element method then opens its own painter and adds one piece; those
 * with shadows composite the shadow before drawing their body. finish reads image_ without
 * changing it and flattens everything drawn so far into an opaque RGB32 bitmap, with key red
 * outside the outline.
 */
#include "SkinCanvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "IconSet.h"
#include "PaintKit.h"

namespace art {

SkinCanvas::SkinCanvas(int width, int height, qreal cornerRadius)
    : image_(newCanvas(width, height)), radius_(cornerRadius) {
    // radius_ is kept for titleBand, which needs the body's corner radius to match it.
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0, 0, width, height);
    const QPainterPath body = roundRect(outer, radius_);
    fillVertical(p, body, pal::kBaseTop, pal::kBase);
    // A faint warm light from the top left keeps the large dark areas alive.
    QRadialGradient light(QPointF(width * 0.2, 0), std::max(width, height) * 0.9);
    light.setColorAt(0.0, withAlpha(pal::kAccent, 14));
    light.setColorAt(1.0, withAlpha(pal::kAccent, 0));
    p.fillPath(body, light);
    // Edge: a dark outline with a lighter inner rim.
    p.setPen(QPen(withAlpha(pal::kEdgeHi, 200), 1.0));
    // The light inner rim is inset 1.5 px and its radius reduced by the same amount, so its
    // corners stay concentric with the body. The dark outline is 1.5 wide and centred 0.75 in, so
    // it lies wholly inside the canvas.
    p.drawPath(roundRect(outer.adjusted(1.5, 1.5, -1.5, -1.5), radius_ - 1.5));
    p.setPen(QPen(QColor(0x0b, 0x0c, 0x0e), 1.5));
    p.drawPath(roundRect(outer.adjusted(0.75, 0.75, -0.75, -0.75), radius_));
}

void SkinCanvas::titleBand(int bandHeight) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0, 0, width(), height());
    // The inset interior is cut to the top bandHeight rows, so the band's top corners follow the
    // body's rounding while its bottom edge stays straight.
    QPainterPath band = roundRect(outer.adjusted(2, 2, -2, -2), radius_ - 2)
                            .intersected([&] {
                                QPainterPath r;
                                r.addRect(QRectF(0, 0, width(), bandHeight));
                                return r;
                            }());
    fillVertical(p, band, withAlpha(pal::kPanelHi, 200), withAlpha(pal::kPanel, 160));
    p.setPen(QPen(withAlpha(QColor(0, 0, 0), 150), 1.0));
    // With a 1 px pen, the lines at bandHeight-0.5 and bandHeight+0.5 fill exactly the pixel rows
    // just above and just below bandHeight.
    p.drawLine(QPointF(2, bandHeight - 0.5), QPointF(width() - 2, bandHeight - 0.5));
    p.setPen(QPen(withAlpha(pal::kEdgeHi, 90), 1.0));
    p.drawLine(QPointF(2, bandHeight + 0.5), QPointF(width() - 2, bandHeight + 0.5));
}

void SkinCanvas::logo(QPointF c, qreal size) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    // A gradient disc lit from the top left, a dark core of 0.58 of its radius that turns it into
    // a ring, and a small highlight up and to the right.
    const qreal r = size / 2;
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
    g.setColorAt(0.0, pal::kAccentHi);
    g.setColorAt(1.0, pal::kAccentLo);
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, r, r);
    p.setBrush(pal::kDeep);
    p.drawEllipse(c, r * 0.58, r * 0.58);
    p.setBrush(withAlpha(pal::kAccentHi, 230));
    p.drawEllipse(c + QPointF(r * 0.18, -r * 0.18), r * 0.16, r * 0.16);
}

void SkinCanvas::wordmark(QPointF baselineLeft, int pixelSize) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    p.setFont(f);
    p.setPen(withAlpha(pal::kInk, 220));
    p.drawText(baselineLeft, QStringLiteral("Mirla"));
}

void SkinCanvas::well(const QRectF& r, qreal radius) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = roundRect(r, radius);
    fillVertical(p, path, QColor(0x15, 0x17, 0x1b), QColor(0x19, 0x1c, 0x20));
    // Inner shadow along the top edge, light rim along the bottom: a recess.
    p.setClipPath(path);
    QLinearGradient shade(r.topLeft(), r.topLeft() + QPointF(0, 6));
    shade.setColorAt(0, withAlpha(QColor(0, 0, 0), 120));
    shade.setColorAt(1, withAlpha(QColor(0, 0, 0), 0));
    p.fillRect(r, shade);
    // Clipping must be switched off before the outline, or the half of the stroke outside the path
    // would be cut away.
    p.setClipping(false);
    p.setPen(QPen(withAlpha(QColor(0, 0, 0), 160), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius));
    p.setPen(QPen(withAlpha(pal::kEdgeHi, 70), 1.0));
    // The bottom rim runs only between the corner arcs, so it does not cross the rounded corners.
    p.drawLine(QPointF(r.left() + radius, r.bottom() + 0.5),
               QPointF(r.right() - radius, r.bottom() + 0.5));
}

void SkinCanvas::plate(const QRectF& r, qreal radius) {
    const QPainterPath path = roundRect(r, radius);
    // The shadow is composited first; the body drawn over it hides its centre and leaves only the
    // offset fringe.
    softShadow(image_, path, QPointF(0, 3), 8, withAlpha(QColor(0, 0, 0), 150));
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, path, pal::kPanelHi, pal::kPanel);
    p.setPen(QPen(withAlpha(QColor(255, 255, 255), 22), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius));
}

void SkinCanvas::bezel(const QRectF& inner, int border, qreal radius) {
    // The frame grows the inner rectangle by border on every side, so a 100x60 inner area with
    // border 6 gives 112x72.
    const QRectF outer = inner.adjusted(-border, -border, border, border);
    const QPainterPath outerPath = roundRect(outer, radius);
    softShadow(image_, outerPath, QPointF(0, 4), 10, withAlpha(QColor(0, 0, 0), 170));
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, outerPath, QColor(0x2e, 0x33, 0x3a), QColor(0x20, 0x23, 0x28));
    p.setPen(QPen(withAlpha(QColor(255, 255, 255), 26), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), radius));
    p.setPen(Qt::NoPen);
    // A 1 px near-black ring around the screen, whose centre is then covered by the inner area
    // filled with kDeep.
    p.setBrush(QColor(0x05, 0x06, 0x07));
    p.drawRect(inner.adjusted(-1, -1, 1, 1));
    p.fillRect(inner, pal::kDeep);
}

void SkinCanvas::labelPlate(const QRectF& r) {
    // A radius of half the height gives fully rounded ends, a pill shape.
    const QPainterPath path = roundRect(r, r.height() / 2);
    softShadow(image_, path, QPointF(0, 1.5), 4, withAlpha(QColor(0, 0, 0), 140));
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, path, QColor(0xd6, 0xd2, 0xca), QColor(0xb4, 0xaf, 0xa6));
}

void SkinCanvas::field(const QRectF& r) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = roundRect(r, 4);
    p.fillPath(path, QColor(0x11, 0x13, 0x16));
    p.setPen(QPen(withAlpha(pal::kEdgeHi, 120), 1.0));
    p.drawPath(roundRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4));
}

void SkinCanvas::sectionIcon(const IconSet& icons, const QString& name, QPointF c, qreal size) {
    // The icon is rendered at size rounded to whole pixels and offset by half that, so it sits
    // centred on c inside a disc of radius 0.85*size.
    const int px = roundToInt(size);
    const QPainterPath disc = [&] {
        QPainterPath d;
        d.addEllipse(c, size * 0.85, size * 0.85);
        return d;
    }();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(disc, withAlpha(pal::kAccent, 28));
    p.setPen(QPen(withAlpha(pal::kAccent, 90), 1.0));
    p.drawPath(disc);
    p.drawImage(QPointF(c.x() - px / 2.0, c.y() - px / 2.0),
                icons.render(name, px, pal::kAccentHi));
}

void SkinCanvas::hairline(QPointF from, QPointF to, const QColor& color) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 1.0));
    p.drawLine(from, to);
}

QImage SkinCanvas::finish() const {
    // Every pixel is written, so the result is fully opaque.
    QImage out(image_.size(), QImage::Format_RGB32);
    const QColor backdrop(0x0b, 0x0c, 0x0e);
    for (int y = 0; y < image_.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image_.width(); ++x) {
            const QRgb s = src[x];
            const int a = qAlpha(s);
            // Pixels with alpha under 128, including faint antialiased corners and shadow fringes
            // outside the outline, become key red and so count as outside.
            if (a < 128) {
                dst[x] = qRgb(255, 0, 0);
                continue;
            }
            // Premultiplied over the dark backdrop, so soft edges stay dark.
            const int inv = 255 - a;
            // Because pixels are premultiplied, compositing over the backdrop is colour +
            // backdrop*(255-a)/255. For alpha 200 and red 100 this gives 100 + 11*55/255 = 102.
            int r = qRed(s) + backdrop.red() * inv / 255;
            const int g = qGreen(s) + backdrop.green() * inv / 255;
            const int b = qBlue(s) + backdrop.blue() * inv / 255;
            // A composited pixel that comes out exactly key red is nudged to 254, so it is never
            // mistaken for outside.
            if (r == 255 && g == 0 && b == 0) r = 254;  // keep the key colour for the outside
            dst[x] = qRgb(r, g, b);
        }
    }
    return out;
}

}  // namespace art
