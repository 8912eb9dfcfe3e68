/*
 * Vector building blocks for the figures: a font, line icons, window frames, buttons, callouts,
 * fields, bars, sliders and arrows. Every painting function saves and restores the painter, so
 * callers keep their own pen, brush and background. DrawIcon fits a square unit box into the given
 * rect, sets a round-capped pen sized to that box, and sends each Icon to a helper that draws in
 * 0..1 coordinates. IconButton and WindowFrame paint their own face first and then call DrawIcon.
 * IconButton also sets the painter background to the button face, which some helpers use to hide
 * the lines behind a shape.
 */
#include "FigureKit.h"

#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace mirla::help::fig {

QFont FigureFont(double pixelSize, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
    // The size is rounded and clamped to at least 1 pixel: 0.4 rounds to 0, which becomes 1. The
    // families are tried in the order listed.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    return f;
}

namespace {

// Maps unit coordinates (0..1) of an icon box onto r.
struct Unit {
    // The box, which DrawIcon always makes square.
    QRectF r;
    QPointF at(double x, double y) const { return {r.left() + x * r.width(), r.top() + y * r.height()}; }
    QRectF box(double x0, double y0, double x1, double y1) const { return {at(x0, y0), at(x1, y1)}; }
    // Scales by width alone, which holds because r is square. For a 100 × 100 box at (10, 20),
    // at(0.5, 0.5) gives (60, 70) and len(0.065) gives 6.5.
    double len(double v) const { return v * r.width(); }
};

void IconCamera(QPainter& p, const Unit& u) {
    p.drawRoundedRect(u.box(0.14, 0.32, 0.86, 0.78), u.len(0.08), u.len(0.08));
    p.drawRect(u.box(0.36, 0.22, 0.56, 0.32));
    p.drawEllipse(u.at(0.5, 0.55), u.len(0.14), u.len(0.14));
}

// Draws three rectangles offset by 0.08 each way. The front one is filled with the painter
// background so it hides the outlines of the two behind it. Its lens circle is drawn last, on top.
void IconBurst(QPainter& p, const Unit& u) {
    p.drawRect(u.box(0.30, 0.18, 0.86, 0.60));
    p.drawRect(u.box(0.22, 0.28, 0.78, 0.70));
    p.save();
    p.setBrush(p.background());
    p.drawRect(u.box(0.14, 0.38, 0.70, 0.80));
    p.restore();
    p.drawEllipse(u.at(0.42, 0.59), u.len(0.10), u.len(0.10));
}

void IconGear(QPainter& p, const Unit& u) {
    QPainterPath gear;
    const QPointF c = u.at(0.5, 0.5);
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // Uses 16 steps of 22.5°. Each step draws a chord at a fixed radius: 0.36 for even steps
        // (teeth) and 0.27 for odd steps (gaps). Moving on to the next step's p0 at the same angle
        // but the other radius draws the radial side of a tooth.
        const double a0 = M_PI * 2 * i / (teeth * 2);
        const double a1 = M_PI * 2 * (i + 1) / (teeth * 2);
        const double rad = u.len(i % 2 == 0 ? 0.36 : 0.27);
        const QPointF p0 = c + QPointF(std::cos(a0) * rad, std::sin(a0) * rad);
        const QPointF p1 = c + QPointF(std::cos(a1) * rad, std::sin(a1) * rad);
        if (i == 0) gear.moveTo(p0); else gear.lineTo(p0);
        gear.lineTo(p1);
    }
    // Closing runs from the last point (angle 2π, radius 0.27) back to the start (angle 0, radius
    // 0.36), which draws the final tooth side.
    gear.closeSubpath();
    p.drawPath(gear);
    p.drawEllipse(c, u.len(0.11), u.len(0.11));
}

void IconFace(QPainter& p, const Unit& u, const QColor& c) {
    p.drawEllipse(u.at(0.5, 0.5), u.len(0.33), u.len(0.33));
    p.save();
    p.setBrush(c);
    p.drawEllipse(u.at(0.39, 0.43), u.len(0.035), u.len(0.035));
    p.drawEllipse(u.at(0.61, 0.43), u.len(0.035), u.len(0.035));
    p.restore();
    // Angles are in sixteenths of a degree and count anticlockwise from 3 o'clock. The span 200°
    // to 340° is the lower part of the ellipse, centred on 270°, so it draws a smile.
    p.drawArc(u.box(0.36, 0.40, 0.64, 0.66), 200 * 16, 140 * 16);
}

void IconPicture(QPainter& p, const Unit& u) {
    p.drawRoundedRect(u.box(0.14, 0.22, 0.86, 0.78), u.len(0.05), u.len(0.05));
    QPainterPath hills;
    hills.moveTo(u.at(0.18, 0.74));
    hills.lineTo(u.at(0.40, 0.48));
    hills.lineTo(u.at(0.56, 0.64));
    hills.lineTo(u.at(0.66, 0.54));
    hills.lineTo(u.at(0.82, 0.74));
    // With DrawIcon's default NoBrush the hills stay an open line. A brush set by the caller fills
    // both the frame and the implicitly closed hills path.
    p.drawPath(hills);
    p.drawEllipse(u.at(0.68, 0.36), u.len(0.06), u.len(0.06));
}

void IconLayer(QPainter& p, const Unit& u) {
    for (int i = 0; i < 3; ++i) {
        const double y = 0.30 + i * 0.16;
        QPolygonF diamond{u.at(0.5, y - 0.12), u.at(0.86, y), u.at(0.5, y + 0.12), u.at(0.14, y)};
        p.save();
        // Diamonds are drawn top first, each 0.16 lower. The first two are filled with the
        // background, so the middle one hides the part of the top one it overlaps. The last is
        // outline only.
        if (i < 2) p.setBrush(p.background());
        p.drawPolygon(diamond);
        p.restore();
    }
}

void IconStar(QPainter& p, const QPointF& c, double outer) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Starts at -π/2 so the first tip points straight up (y grows downward). It alternates
        // outer and 0.45 × outer radii every 36°, giving five tips, and uses whatever brush the
        // caller set.
        const double a = -M_PI / 2 + M_PI * i / 5;
        const double rad = i % 2 == 0 ? outer : outer * 0.45;
        star << c + QPointF(std::cos(a) * rad, std::sin(a) * rad);
    }
    p.drawPolygon(star);
}

void IconVideos(QPainter& p, const Unit& u, const QColor& c) {
    p.drawRoundedRect(u.box(0.14, 0.26, 0.86, 0.74), u.len(0.05), u.len(0.05));
    for (int i = 0; i < 5; ++i) {
        // Five holes step 0.135. The last starts at x = 0.74 and ends at 0.80, inside the frame's
        // 0.86.
        const double x = 0.2 + i * 0.135;
        p.drawRect(u.box(x, 0.29, x + 0.06, 0.33));
        p.drawRect(u.box(x, 0.67, x + 0.06, 0.71));
    }
    p.save();
    p.setBrush(c);
    p.drawPolygon(QPolygonF{u.at(0.43, 0.41), u.at(0.61, 0.5), u.at(0.43, 0.59)});
    p.restore();
}

void IconArrowDown(QPainter& p, const Unit& u) {
    p.drawLine(u.at(0.5, 0.18), u.at(0.5, 0.62));
    p.drawPolyline(QPolygonF{u.at(0.32, 0.46), u.at(0.5, 0.64), u.at(0.68, 0.46)});
    p.drawPolyline(QPolygonF{u.at(0.18, 0.64), u.at(0.18, 0.80), u.at(0.82, 0.80), u.at(0.82, 0.64)});
}

void IconEnvelope(QPainter& p, const Unit& u) {
    p.drawRect(u.box(0.16, 0.28, 0.84, 0.72));
    p.drawPolyline(QPolygonF{u.at(0.16, 0.28), u.at(0.5, 0.54), u.at(0.84, 0.28)});
}

void IconTrash(QPainter& p, const Unit& u) {
    p.drawLine(u.at(0.22, 0.28), u.at(0.78, 0.28));
    p.drawRect(u.box(0.42, 0.18, 0.58, 0.28));
    p.drawPolygon(QPolygonF{u.at(0.28, 0.28), u.at(0.33, 0.82), u.at(0.67, 0.82), u.at(0.72, 0.28)});
    p.drawLine(u.at(0.44, 0.40), u.at(0.45, 0.72));
    p.drawLine(u.at(0.56, 0.40), u.at(0.55, 0.72));
}

void IconFolder(QPainter& p, const Unit& u) {
    p.drawPolygon(QPolygonF{u.at(0.14, 0.28), u.at(0.40, 0.28), u.at(0.46, 0.36), u.at(0.86, 0.36),
                            u.at(0.86, 0.76), u.at(0.14, 0.76)});
}

void IconSliders(QPainter& p, const Unit& u, const QColor& c) {
    for (int i = 0; i < 3; ++i) {
        const double y = 0.30 + i * 0.2;
        p.drawLine(u.at(0.16, y), u.at(0.84, y));
        p.save();
        p.setBrush(c);
        // (i × 2) % 3 gives 0, 2 and 1, so the knobs sit at 0.3, 0.7 and 0.5 and are staggered
        // across the three rails.
        p.drawEllipse(u.at(0.3 + 0.2 * ((i * 2) % 3), y), u.len(0.06), u.len(0.06));
        p.restore();
    }
}

void IconText(QPainter& p, const Unit& u, const QString& text, const QColor& c) {
    p.save();
    p.setPen(c);
    // The font is 0.62 of the square's side and bold by FigureFont's default.
    p.setFont(FigureFont(u.len(0.62)));
    p.drawText(u.r, Qt::AlignCenter, text);
    p.restore();
}

}  // namespace

void DrawIcon(QPainter& p, const QRectF& r, Icon icon, const QColor& c) {
    // Takes the largest square centred in r. For a 40 × 30 rect at (0, 0), side is 30, the box is
    // (5, 0, 30, 30) and the pen is 1.95 wide.
    const double side = qMin(r.width(), r.height());
    const Unit u{QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side)};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c, u.len(0.065), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (icon) {
        case Icon::Camera: IconCamera(p, u); break;
        case Icon::Burst: IconBurst(p, u); break;
        case Icon::Record:
            // The brush set here lasts only until the final restore.
            p.setBrush(kRec);
            p.drawEllipse(u.at(0.5, 0.5), u.len(0.22), u.len(0.22));
            break;
        case Icon::Gear: IconGear(p, u); break;
        case Icon::Help: IconText(p, u, QStringLiteral("?"), c); break;
        case Icon::Face: IconFace(p, u, c); break;
        case Icon::Picture: IconPicture(p, u); break;
        case Icon::Layer: IconLayer(p, u); break;
        case Icon::User:
            IconPicture(p, u);
            // The brush is set after IconPicture, so only the star is filled and the picture stays
            // an outline.
            p.setBrush(c);
            IconStar(p, u.at(0.74, 0.26), u.len(0.14));
            break;
        case Icon::Photos:
            p.drawRect(u.box(0.26, 0.18, 0.86, 0.62));
            // The background fill lets the front picture, a square sub-box 0.70 of the side, hide
            // the part of the back rectangle it covers.
            p.setBrush(p.background());
            IconPicture(p, Unit{u.box(0.06, 0.22, 0.76, 0.92)});
            break;
        case Icon::Videos: IconVideos(p, u, c); break;
        case Icon::Download: IconArrowDown(p, u); break;
        case Icon::Clear:
            p.drawEllipse(u.at(0.5, 0.5), u.len(0.28), u.len(0.28));
            p.drawLine(u.at(0.30, 0.70), u.at(0.70, 0.30));
            break;
        case Icon::Add:
            p.drawLine(u.at(0.5, 0.24), u.at(0.5, 0.76));
            // Add draws its vertical stroke and then falls into Remove's horizontal one, so these
            // two cases must stay adjacent and in this order.
            [[fallthrough]];
        case Icon::Remove: p.drawLine(u.at(0.24, 0.5), u.at(0.76, 0.5)); break;
        case Icon::Send: IconEnvelope(p, u); break;
        case Icon::Trash: IconTrash(p, u); break;
        case Icon::Close:
            p.drawLine(u.at(0.3, 0.3), u.at(0.7, 0.7));
            p.drawLine(u.at(0.7, 0.3), u.at(0.3, 0.7));
            break;
        case Icon::Prev:
            p.setBrush(c);
            p.drawPolygon(QPolygonF{u.at(0.64, 0.26), u.at(0.30, 0.5), u.at(0.64, 0.74)});
            break;
        case Icon::Next:
            p.setBrush(c);
            p.drawPolygon(QPolygonF{u.at(0.36, 0.26), u.at(0.70, 0.5), u.at(0.36, 0.74)});
            break;
        case Icon::Folder: IconFolder(p, u); break;
        case Icon::Check: p.drawPolyline(QPolygonF{u.at(0.24, 0.52), u.at(0.42, 0.70), u.at(0.78, 0.30)}); break;
        case Icon::Minimize: p.drawLine(u.at(0.28, 0.62), u.at(0.72, 0.62)); break;
        case Icon::Sliders: IconSliders(p, u, c); break;
    }
    p.restore();
}

void WindowFrame(QPainter& p, const QRectF& r, bool withButtons) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs from the lighter graphite at the top edge to the darker one at the bottom.
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0, kGraphiteLight);
    body.setColorAt(1, kGraphite);
    p.setPen(QPen(kInk, 2));
    p.setBrush(body);
    p.drawRoundedRect(r, 14, 14);
    // The drag band along the top edge.
    const QRectF band(r.left() + 6, r.top() + 5, r.width() - 12, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(band, 8, 8);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(band.left() + 10, band.center().y() - 2, 46, 4), 2, 2);
    if (withButtons) {
        // Two 26-unit buttons sit 4 units apart at the band's right end: minimise from 62 to 36
        // units before the end, and exit from 32 to 6 units before it.
        const QRectF minimize(band.right() - 62, band.top() + 3, 26, 16);
        const QRectF exit(band.right() - 32, band.top() + 3, 26, 16);
        p.setBrush(kGraphiteLight);
        p.drawRoundedRect(minimize, 4, 4);
        p.drawRoundedRect(exit, 4, 4);
        DrawIcon(p, minimize, Icon::Minimize, kSteel);
        DrawIcon(p, exit, Icon::Close, kSteel);
    }
    p.restore();
}

void IconButton(QPainter& p, const QRectF& r, Icon icon, ButtonState state) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor face = kGraphiteLight;
    QColor ink = kPaper;
    if (state == ButtonState::Active) {
        face = kAccent;
        ink = kInk;
    } else if (state == ButtonState::Disabled) {
        face = kGraphite;
        ink = kGraphiteLine;
    }
    p.setPen(QPen(state == ButtonState::Active ? kAccentDeep : kInk, 1.5));
    p.setBrush(face);
    // Icons that hide their lines by painting with p.background() then match the button face.
    p.setBackground(face);
    const double radius = qMin(r.width(), r.height()) * 0.22;
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
    // Corner radius and padding scale with the shorter side. A 44 × 33 button gets radius 7.26 and
    // pad 4.62, which leaves a 34.76 × 23.76 icon rect, and DrawIcon uses a 23.76 square inside
    // it.
    const double pad = qMin(r.width(), r.height()) * 0.14;
    DrawIcon(p, r.adjusted(pad, pad, -pad, -pad), icon, ink);
    p.restore();
}

void Callout(QPainter& p, const QPointF& target, const QPointF& badge, int n) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = 13;
    p.setPen(QPen(kAccentDeep, 1.6));
    const QLineF line(badge, target);
    // A badge within 15 units of its target gets no line and no dot.
    if (line.length() > radius + 2) {
        QLineF shortened = line;
        // Moves the line's start 13 units along it to the badge's rim. For a badge at (230, 107)
        // and a target at (343, 107), the drawn line runs from (243, 107) to the target.
        shortened.setP1(line.pointAt(radius / line.length()));
        p.drawLine(shortened);
        p.setBrush(kAccentDeep);
        p.drawEllipse(target, 3.2, 3.2);
    }
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kAccent);
    // The badge is drawn after the line, so it covers the line's start.
    p.drawEllipse(badge, radius, radius);
    p.setPen(kInk);
    // Uses a smaller font from 10 upward so two digits fit the 26-unit circle.
    p.setFont(FigureFont(n >= 10 ? 13 : 15));
    p.drawText(QRectF(badge.x() - radius, badge.y() - radius, 2 * radius, 2 * radius),
               Qt::AlignCenter, QString::number(n));
    p.restore();
}

void Field(QPainter& p, const QRectF& r, const QString& text, bool dropDown, bool enabled) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.2));
    // A disabled field is filled steel grey instead of paper.
    p.setBrush(enabled ? kPaper : kSteel);
    p.drawRoundedRect(r, 3, 3);
    if (!text.isEmpty()) {
        p.setPen(kInk);
        // The text is 0.62 of the field height: a 21-high field gives 13.02, which rounds to 13
        // pixels. It is inset 6 units on each side.
        p.setFont(FigureFont(r.height() * 0.62, false));
        p.drawText(r.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    }
    if (dropDown) {
        const QRectF knob(r.right() - r.height(), r.top(), r.height(), r.height());
        p.setBrush(kGraphiteLight);
        p.drawRect(knob.adjusted(1, 1, -1, -1));
        p.setPen(Qt::NoPen);
        p.setBrush(kPaper);
        const QPointF c = knob.center();
        // The knob is a square as tall as the field at its right end. For height 19, s is 3.8, so
        // the arrow is 7.6 wide and 5.7 tall.
        const double s = r.height() * 0.2;
        p.drawPolygon(QPolygonF{c + QPointF(-s, -s / 2), c + QPointF(s, -s / 2), c + QPointF(0, s)});
    }
    p.restore();
}

void TextBar(QPainter& p, const QRectF& r, const QColor& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // A radius of half the height gives fully round ends.
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.restore();
}

void Slider(QPainter& p, const QRectF& r, double t) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double y = r.center().y();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(r.left(), y - 3, r.width(), 6), 3, 3);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(r.left(), y - 3, r.width() * t, 6), 3, 3);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    // The filled track and the knob both end at left + width × t; for t = 0.25 on a 200-wide
    // slider that is left + 50. The knob's diameter equals r's height.
    p.drawEllipse(QPointF(r.left() + r.width() * t, y), r.height() / 2, r.height() / 2);
    p.restore();
}

void Arrow(QPainter& p, const QPointF& a, const QPointF& b, const QColor& c, double width) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QLineF line(a, b);
    // The head is 3.2 × width long with a base half-width of 0.6 × head. For width 5 that is 16
    // long and 9.6 each side, and the line from (140, 130) to (195, 130) stops its shaft at (179,
    // 130).
    const double head = width * 3.2;
    const QPointF dir = (b - a) / line.length();
    const QPointF normal(-dir.y(), dir.x());
    const QPointF base = b - dir * head;
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    // The shaft stops at the head's base, and the head is wide enough to cover the round cap that
    // sticks out past that point.
    p.drawLine(a, base);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{b, base + normal * head * 0.6, base - normal * head * 0.6});
    p.restore();
}

}  // namespace mirla::help::fig
