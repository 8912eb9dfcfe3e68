/*
 * Draws widget artwork for buttons, check boxes and slider bars into transparent canvases. A state
 * name is parsed into State, and for buttons lookFor turns state, style and icon name into a set
 * of colours. paintButton then layers an optional glow, a drop shadow, the gradient face, a
 * pressed inner shadow or a raised rim, the border, and the glyph rendered by IconSet. Each
 * painter returns a null image for a state or kind it does not know; paintButton does the same for
 * an icon that IconSet lacks.
 */
#include "ButtonPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "IconSet.h"
#include "PaintKit.h"

namespace art {

namespace {

// Invalid marks any unrecognised state name. The painters return a null image for it, and lookFor
// gives it the disabled colours.
enum class State { Normal, Pressed, Hover, Disabled, Invalid };

State parseState(const QString& s) {
    if (s == QLatin1String("normal")) return State::Normal;
    if (s == QLatin1String("pressed")) return State::Pressed;
    if (s == QLatin1String("hover")) return State::Hover;
    if (s == QLatin1String("disabled")) return State::Disabled;
    return State::Invalid;
}

// Holds a vertical face gradient from top to bottom, a one-pixel border colour, the icon tint and
// an optional outer glow.
struct Look {
    QColor top, bottom, border, icon;
    QColor glow;  // transparent for none
};

Look lookFor(State state, const QString& style, const QString& icon) {
    const bool accent = style == QLatin1String("accent");
    const bool danger = style == QLatin1String("danger");
    const bool record = icon == QLatin1String("record");
    Look l;
    // In the normal state only accent differs; danger and wide buttons keep the plain panel
    // colours until hovered or pressed.
    switch (state) {
        case State::Normal:
            l = accent ? Look{pal::kAccentHi, pal::kAccent, pal::kAccentLo, pal::kDeep, {}}
                       : Look{pal::kPanelHi, pal::kPanel, pal::kEdge, pal::kInk, {}};
            break;
        case State::Hover:
            if (accent)
                l = {QColor(0xff, 0xd3, 0x8c), pal::kAccentHi, pal::kAccent, pal::kDeep,
                     withAlpha(pal::kAccent, 120)};
            else if (danger)
                l = {QColor(0xe9, 0x5a, 0x50), QColor(0xc8, 0x3b, 0x33), QColor(0xf0, 0x7a, 0x70),
                     QColor(0xff, 0xff, 0xff), {}};
            else
                l = {QColor(0x3e, 0x44, 0x4e), QColor(0x33, 0x38, 0x40),
                     withAlpha(pal::kAccent, 200), pal::kAccentHi, withAlpha(pal::kAccent, 70)};
            break;
        case State::Pressed:
            if (accent)
                l = {pal::kAccentLo, pal::kAccent, QColor(0xa8, 0x58, 0x0c), pal::kDeep, {}};
            else if (danger)
                l = {QColor(0xa8, 0x30, 0x29), QColor(0xc0, 0x3a, 0x32), QColor(0xd8, 0x55, 0x4c),
                     QColor(0xff, 0xe6, 0xe2), {}};
            else
                l = {QColor(0x17, 0x19, 0x1d), QColor(0x22, 0x25, 0x2b), pal::kAccent,
                     pal::kAccent, {}};
            // A pressed record button in a style other than accent or danger gets a red border, a
            // pale red icon and a red glow instead.
            if (record && !accent && !danger) {
                l.border = pal::kRec;
                l.icon = QColor(0xff, 0xd9, 0xd4);
                l.glow = withAlpha(pal::kRec, 150);
            }
            break;
        case State::Disabled:
        case State::Invalid:
            l = {QColor(0x24, 0x27, 0x2c), QColor(0x20, 0x23, 0x27), QColor(0x2d, 0x31, 0x37),
                 withAlpha(pal::kMuted, 110), {}};
            break;
    }
    return l;
}

// Wide style: short side minus 10, at least 10. Short side up to 16: short side minus 2, so 16
// gives 14. Otherwise the factor is 52, 60 or 62 percent for short sides of 45 and up, 30 to 44,
// and 17 to 29; for example 40 by 40 gives 24 and 50 by 50 gives 26.
int iconSizeFor(QSize size, const QString& style) {
    const int shortSide = std::min(size.width(), size.height());
    if (style == QLatin1String("wide")) return std::max(10, shortSide - 10);
    if (shortSide <= 16) return shortSide - 2;
    const qreal f = shortSide >= 45 ? 0.52 : (shortSide >= 30 ? 0.6 : 0.62);
    return std::max(10, roundToInt(shortSide * f));
}

// The chevron sits 14 pixels from the right edge, 8 pixels tall and centred on the button's
// height, drawn in the icon colour at reduced alpha.
void drawWideExtras(QPainter& p, QSize size, const QColor& ink) {
    // A chevron at the right end says the button opens something further.
    const qreal h = size.height();
    const qreal x = size.width() - 14.0;
    p.setPen(QPen(withAlpha(ink, 170), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(x, h / 2 - 4), QPointF(x + 4, h / 2), QPointF(x, h / 2 + 4)}));
}

}  // namespace

QImage paintButton(const QString& icon, const QString& state, const QString& style, QSize size,
                   const IconSet& icons) {
    const State st = parseState(state);
    if (st == State::Invalid || !icons.contains(icon)) return {};
    const Look look = lookFor(st, style, icon);
    const int w = size.width();
    const int h = size.height();
    QImage img = newCanvas(w, h);
    // Buttons 16 pixels high or less are drawn tiny: a thinner inset, pill-shaped corners, and no
    // shadow or top rim.
    const bool tiny = h <= 16;
    const qreal inset = tiny ? 0.5 : 1.5;
    // The face's top margin is 0.7 of the inset, leaving more room below, where the drop shadow
    // falls 1.2 pixels down.
    const QRectF face(inset, inset * 0.7, w - 2 * inset, h - 2 * inset);
    // Corner radius is half the height when tiny and 8 otherwise, never more than a third of the
    // short side: 16 by 16 gives 5.33 and 24 by 24 gives 8.
    const qreal radius = std::min<qreal>(tiny ? h / 2.0 : 8.0, std::min(w, h) / 3.0);
    const QPainterPath path = roundRect(face, radius);

    if (look.glow.alpha() > 0) glow(img, path, 4, look.glow, 2.0);
    // Pressed and disabled faces get no drop shadow, so they look sunken or flat.
    if (!tiny && st != State::Pressed && st != State::Disabled)
        softShadow(img, path, QPointF(0, 1.2), 3, withAlpha(QColor(0, 0, 0), 150));

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, path, look.top, look.bottom);
    if (st == State::Pressed) {
        // Sunken: an inner shadow along the top edge.
        p.save();
        p.setClipPath(path);
        QLinearGradient shade(face.topLeft(), face.topLeft() + QPointF(0, 7));
        shade.setColorAt(0, withAlpha(QColor(0, 0, 0), 110));
        shade.setColorAt(1, withAlpha(QColor(0, 0, 0), 0));
        p.fillRect(face, shade);
        p.restore();
    } else if (st != State::Disabled && !tiny) {
        // Raised: a light rim along the top.
        p.setPen(QPen(withAlpha(QColor(255, 255, 255), 34), 1.0));
        p.drawLine(QPointF(face.left() + radius, face.top() + 0.8),
                   QPointF(face.right() - radius, face.top() + 0.8));
    }
    p.setPen(QPen(look.border, 1.0));
    p.setBrush(Qt::NoBrush);
    // The border path is inset by half a pixel so the 1-pixel stroke stays inside the face rather
    // than half outside its edge.
    p.drawPath(roundRect(face.adjusted(0.5, 0.5, -0.5, -0.5), radius));

    const bool wide = style == QLatin1String("wide");
    const int px = iconSizeFor(size, style);
    QImage glyph = icons.render(icon, px, look.icon, tiny ? 1.3 : 1.5);
    const qreal shift = st == State::Pressed ? 1.0 : 0.0;
    // The glyph is centred, or placed 10 pixels from the left on wide buttons to leave room for
    // the chevron. Pressing moves it one pixel right and down, and non-tiny glyphs sit half a
    // pixel higher.
    const qreal gx = wide ? 10.0 : (w - px) / 2.0;
    const qreal gy = (h - px) / 2.0 + (tiny ? 0.0 : -0.5);
    p.drawImage(QPointF(gx + shift, gy + shift), glyph);
    if (wide) drawWideExtras(p, size, look.icon);
    return img;
}

QImage paintCheckBox(const QString& state, QSize size) {
    const State st = parseState(state);
    if (st == State::Invalid) return {};
    QImage img = newCanvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1.0, 1.0, size.width() - 2.0, size.height() - 2.0);
    const QPainterPath path = roundRect(box, 3.5);
    // For a check box, the "pressed" state draws the checked box: an accent fill and a tick.
    if (st == State::Pressed) {
        fillVertical(p, path, pal::kAccentHi, pal::kAccent);
        p.setPen(QPen(pal::kAccentLo, 1.0));
        p.drawPath(path);
        p.setPen(QPen(pal::kDeep, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const qreal s = box.width();
        // Tick points are fractions of the box width applied to both axes, so the tick is sized by
        // width even if the box is not square.
        p.drawPolyline(QPolygonF({box.topLeft() + QPointF(0.22 * s, 0.52 * s),
                                  box.topLeft() + QPointF(0.42 * s, 0.72 * s),
                                  box.topLeft() + QPointF(0.78 * s, 0.3 * s)}));
    } else {
        p.fillPath(path, QColor(0x11, 0x13, 0x16));
        // Unchecked boxes: hover gets the accent border at 1.4 pixels, disabled the dim edge, and
        // normal the brighter edge.
        const QColor border = st == State::Hover ? pal::kAccent
                              : st == State::Disabled ? pal::kEdge : pal::kEdgeHi;
        p.setPen(QPen(border, st == State::Hover ? 1.4 : 1.0));
        p.drawPath(path);
    }
    return img;
}

QImage paintSliderBar(const QString& kind, QSize size) {
    // Only "active" and "channel" are drawn. active is a left-to-right accent gradient with a
    // light line near the top; channel is a dark track with a border.
    const bool active = kind == QLatin1String("active");
    if (!active && kind != QLatin1String("channel")) return {};
    QImage img = newCanvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bar(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    // A radius of half the bar height makes both ends fully round.
    const QPainterPath path = roundRect(bar, bar.height() / 2);
    if (active) {
        QLinearGradient g(bar.topLeft(), bar.topRight());
        g.setColorAt(0.0, pal::kAccentLo);
        g.setColorAt(1.0, pal::kAccentHi);
        p.fillPath(path, g);
        p.setPen(QPen(withAlpha(QColor(255, 255, 255), 90), 1.0));
        p.drawLine(QPointF(bar.left() + 3, 1.5), QPointF(bar.right() - 3, 1.5));
    } else {
        p.fillPath(path, QColor(0x0e, 0x10, 0x12));
        p.setPen(QPen(withAlpha(pal::kEdgeHi, 140), 1.0));
        p.drawPath(path);
    }
    return img;
}

}  // namespace art
