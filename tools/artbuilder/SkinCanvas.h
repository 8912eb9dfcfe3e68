#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

namespace art {

class IconSet;

// A window skin under construction: a rounded graphite body on a transparent
// canvas, plus the building blocks the windows share (drag band, wells,
// plates, screen bezels, label plates, field wells). finish() turns it into
// the opaque bitmap the program loads, with pure red outside the outline.
// Owned by the skin painter for one picture; single-threaded.
class SkinCanvas {
public:
    SkinCanvas(int width, int height, qreal cornerRadius);

    QImage& image() { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    void titleBand(int bandHeight);
    void logo(QPointF centre, qreal size);
    void wordmark(QPointF baselineLeft, int pixelSize);
    void well(const QRectF& r, qreal radius);
    void plate(const QRectF& r, qreal radius);
    void bezel(const QRectF& inner, int border, qreal radius);
    void labelPlate(const QRectF& r);
    void field(const QRectF& r);
    void sectionIcon(const IconSet& icons, const QString& name, QPointF centre, qreal size);
    void hairline(QPointF from, QPointF to, const QColor& color);

    // The bitmap the program loads: opaque, pure red outside, never pure red inside.
    QImage finish() const;

private:
    QImage image_;
    qreal radius_;
};

}  // namespace art
