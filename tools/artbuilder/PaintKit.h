#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <cstdint>

// Shared colours and drawing helpers of the artwork: one graphite palette with
// a single warm accent, soft shadows and glows. Free functions; callers own
// every image they pass in. Used on the renderer's main thread only.
namespace art {

namespace pal {
inline const QColor kOutside{255, 0, 0};      // key colour of the skins
inline const QColor kDeep{0x12, 0x14, 0x17};   // wells, screens
inline const QColor kBase{0x1b, 0x1e, 0x23};   // window body
inline const QColor kBaseTop{0x23, 0x27, 0x2d};
inline const QColor kPanel{0x29, 0x2d, 0x34};  // raised plates
inline const QColor kPanelHi{0x33, 0x38, 0x40};
inline const QColor kEdge{0x3c, 0x42, 0x4b};
inline const QColor kEdgeHi{0x50, 0x57, 0x62};
inline const QColor kInk{0xec, 0xe8, 0xe2};    // icons and light text
inline const QColor kMuted{0x86, 0x8d, 0x97};
inline const QColor kAccent{0xff, 0x9f, 0x2e};  // the one warm accent
inline const QColor kAccentHi{0xff, 0xc4, 0x6b};
inline const QColor kAccentLo{0xd3, 0x72, 0x12};
inline const QColor kLabel{0xe4, 0xe1, 0xdb};   // light plates behind dark painted text
inline const QColor kRec{0xff, 0x4f, 0x45};
}  // namespace pal

// A transparent premultiplied ARGB canvas.
QImage newCanvas(int width, int height);

// Separable box blur (three passes approximate a Gaussian) of a premultiplied image.
QImage blurred(const QImage& source, int radius);

// Draws a blurred, offset silhouette of path under whatever is drawn next.
void softShadow(QImage& canvas, const QPainterPath& path, QPointF offset, int blur,
                const QColor& color);

// A blurred halo of path in color; used for neon, sparks and hover rings.
void glow(QImage& canvas, const QPainterPath& path, int blur, const QColor& color,
          qreal strokeWidth = 0.0);

QPainterPath roundRect(const QRectF& r, qreal radius);
QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points, qreal rotationDeg);
QPainterPath heartPath(QPointF centre, qreal size);

// Fills path with a vertical gradient from top to bottom colour.
void fillVertical(QPainter& p, const QPainterPath& path, const QColor& top, const QColor& bottom);

QColor withAlpha(QColor c, int alpha);
QColor mix(const QColor& a, const QColor& b, qreal t);

int roundToInt(qreal v);

// Small deterministic generator, so every build renders identical pictures.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_((seed * 2654435761u) | 1u) {}
    std::uint32_t next();
    qreal uniform();                  // [0, 1)
    qreal range(qreal lo, qreal hi);  // [lo, hi)

private:
    std::uint32_t state_;
};

}  // namespace art
