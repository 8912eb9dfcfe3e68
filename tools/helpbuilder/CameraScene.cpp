// The little webcam picture of the guide's illustrations: a room, a person,
// and one effect of each kind the program offers, drawn as vectors.
#include <QPainterPath>
#include <QtMath>
#include <cmath>

#include "FigureKit.h"

namespace mirla::help::fig {
namespace {

// Colour treatment applied through Toned to every colour of the room and the person.
enum class Tone { Normal, Grey, Negative };

// Grey uses Qt's weighted qGray of the colour; Negative inverts each channel. Alpha is kept in
// both.
QColor Toned(const QColor& c, Tone tone) {
    if (tone == Tone::Grey) {
        const int g = qGray(c.rgb());
        return QColor(g, g, g, c.alpha());
    }
    if (tone == Tone::Negative) return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue(), c.alpha());
    return c;
}

const QColor kSkin{0xE8, 0xB4, 0x8C};
const QColor kHair{0x3B, 0x28, 0x1E};
const QColor kShirt{0x4C, 0x72, 0x96};
const QColor kWallTop{0x5A, 0x64, 0x70};
const QColor kWallBottom{0x32, 0x38, 0x40};
const QColor kLamp{0xF6, 0xC8, 0x7C};

// Where the person is inside the picture rectangle.
struct Person {
    // Head ellipse bounds: 23% of the width and 40% of the height, centred horizontally since
    // 0.385 + 0.23 / 2 = 0.5.
    QRectF head;
    // Closed shape from the bottom left over the top of the shoulders at 72% height to the bottom
    // right, symmetric about the centre.
    QPainterPath shoulders;
    QRectF faceSquare;  // what the face finder would report
    // All parts scale with r. For a 320 x 240 picture at the origin the head is 73.6 x 96 at
    // (123.2, 60), and the face square has side 96 * 0.95 = 91.2 around the head centre (160,
    // 108).
    explicit Person(const QRectF& r) {
        const double w = r.width();
        const double h = r.height();
        head = QRectF(r.left() + 0.385 * w, r.top() + 0.25 * h, 0.23 * w, 0.40 * h);
        shoulders.moveTo(r.left() + 0.14 * w, r.bottom());
        shoulders.cubicTo(r.left() + 0.18 * w, r.top() + 0.78 * h, r.left() + 0.30 * w,
                          r.top() + 0.72 * h, r.left() + 0.5 * w, r.top() + 0.72 * h);
        shoulders.cubicTo(r.left() + 0.70 * w, r.top() + 0.72 * h, r.left() + 0.82 * w,
                          r.top() + 0.78 * h, r.left() + 0.86 * w, r.bottom());
        shoulders.closeSubpath();
        const double side = head.height() * 0.95;
        faceSquare = QRectF(head.center().x() - side / 2, head.center().y() - side / 2, side, side);
    }
};

void Room(QPainter& p, const QRectF& r, Tone tone) {
    QLinearGradient wall(r.topLeft(), r.bottomLeft());
    wall.setColorAt(0, Toned(kWallTop, tone));
    wall.setColorAt(1, Toned(kWallBottom, tone));
    p.fillRect(r, wall);
    // A warm lamp at the top left; opaque colours only, since translucent
    // gradients do not survive every PDF viewer.
    const QPointF lamp(r.left() + 0.16 * r.width(), r.top() + 0.2 * r.height());
    // The glow fades to the wall's top colour, so its edge blends into the gradient behind it.
    QRadialGradient glow(lamp, r.width() * 0.16);
    glow.setColorAt(0, Toned(kLamp, tone));
    glow.setColorAt(1, Toned(kWallTop, tone));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(lamp, r.width() * 0.16, r.width() * 0.16);
    // A framed picture on the wall at the right.
    const QRectF frame(r.left() + 0.72 * r.width(), r.top() + 0.12 * r.height(), 0.16 * r.width(),
                       0.2 * r.height());
    p.setPen(QPen(Toned(QColor(0x24, 0x28, 0x2E), tone), r.width() * 0.012));
    p.setBrush(Toned(QColor(0x7E, 0x9A, 0x86), tone));
    p.drawRect(frame);
}

// Drawing order sets what covers what: shirt, then neck, then the head over the neck's top, then
// hair, eyes and mouth on top.
void DrawPerson(QPainter& p, const Person& person, Tone tone) {
    p.setPen(Qt::NoPen);
    p.setBrush(Toned(kShirt, tone));
    p.drawPath(person.shoulders);
    const QRectF& h = person.head;
    p.setBrush(Toned(kSkin.darker(110), tone));
    p.drawRect(QRectF(h.center().x() - h.width() * 0.18, h.bottom() - h.height() * 0.1,
                      h.width() * 0.36, h.height() * 0.22));
    p.setBrush(Toned(kSkin, tone));
    p.drawEllipse(h);
    p.setBrush(Toned(kHair, tone));
    QPainterPath hair;
    hair.moveTo(h.left(), h.center().y());
    // Hair: an arc over the top half of a slightly enlarged head rectangle, from 180 degrees
    // clockwise to 0, then a curve back to the left side that forms the fringe.
    hair.arcTo(h.adjusted(-h.width() * 0.04, -h.height() * 0.04, h.width() * 0.04, 0), 180, -180);
    hair.quadTo(h.center().x() + h.width() * 0.1, h.top() + h.height() * 0.28, h.left(),
                h.center().y());
    p.drawPath(hair);
    const QColor ink = Toned(QColor(0x2A, 0x1C, 0x16), tone);
    p.setBrush(ink);
    const double eye = h.width() * 0.055;
    // Eyes at 34% and 66% of the head width on the line at 52% of its height, where Sunglasses
    // places its lenses.
    p.drawEllipse(QPointF(h.left() + h.width() * 0.34, h.top() + h.height() * 0.52), eye, eye);
    p.drawEllipse(QPointF(h.left() + h.width() * 0.66, h.top() + h.height() * 0.52), eye, eye);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, h.width() * 0.035, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in 1/16 degree; the arc from 200 to 340 degrees passes through the bottom,
    // giving a smile.
    p.drawArc(QRectF(h.left() + h.width() * 0.34, h.top() + h.height() * 0.58, h.width() * 0.32,
                     h.height() * 0.18),
              200 * 16, 140 * 16);
}

// A crown rising 62% of the head height above a brim line at 12%, a band in the accent colour near
// its foot, and a flat brim ellipse twice the crown's width.
void Hat(QPainter& p, const Person& person) {
    const QRectF& h = person.head;
    const double brimY = h.top() + h.height() * 0.12;
    p.setPen(QPen(kInk, h.width() * 0.02));
    p.setBrush(QColor(0x22, 0x22, 0x28));
    p.drawRoundedRect(QRectF(h.center().x() - h.width() * 0.36, brimY - h.height() * 0.62,
                             h.width() * 0.72, h.height() * 0.62),
                      h.width() * 0.05, h.width() * 0.05);
    p.setBrush(kAccent);
    p.drawRect(QRectF(h.center().x() - h.width() * 0.36, brimY - h.height() * 0.16,
                      h.width() * 0.72, h.height() * 0.1));
    p.setBrush(QColor(0x22, 0x22, 0x28));
    p.drawEllipse(QPointF(h.center().x(), brimY), h.width() * 0.72, h.height() * 0.08);
}

void Crown(QPainter& p, const Person& person) {
    const QRectF& h = person.head;
    const double base = h.top() + h.height() * 0.08;
    const double w = h.width() * 0.9;
    const double x0 = h.center().x() - w / 2;
    const double tall = h.height() * 0.36;
    QPolygonF crown;
    crown << QPointF(x0, base);
    // Five points across the width, full height at even i and 45% at odd i, closed at the base on
    // both ends.
    for (int i = 0; i <= 4; ++i) {
        crown << QPointF(x0 + w * i / 4.0, base - (i % 2 == 0 ? tall : tall * 0.45));
    }
    crown << QPointF(x0 + w, base);
    p.setPen(QPen(kAccentDeep, h.width() * 0.025, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xF7, 0xC2, 0x3A));
    p.drawPolygon(crown);
    // Jewels go on the three tall points, i = 0, 2 and 4.
    p.setBrush(kRec);
    for (int i = 0; i <= 4; i += 2)
        p.drawEllipse(QPointF(x0 + w * i / 4.0, base - tall), h.width() * 0.05, h.width() * 0.05);
}

// Heart with its tip s * 0.35 below c and its top notch at c: one cubic runs up the left lobe to
// c, the other down the right lobe back to the tip.
QPainterPath Heart(const QPointF& c, double s) {
    QPainterPath path;
    path.moveTo(c + QPointF(0, s * 0.35));
    path.cubicTo(c + QPointF(-s * 1.1, -s * 0.35), c + QPointF(-s * 0.45, -s * 1.0), c);
    path.cubicTo(c + QPointF(s * 0.45, -s * 1.0), c + QPointF(s * 1.1, -s * 0.35),
                 c + QPointF(0, s * 0.35));
    return path;
}

void FrameLayer(QPainter& p, const QRectF& r) {
    // Band thickness is 8% of the picture height.
    const double t = r.height() * 0.08;
    QPainterPath border;
    border.addRect(r);
    border.addRoundedRect(r.adjusted(t, t, -t, -t), t, t);
    // Odd-even fill leaves only the ring between the outer rectangle and the inner rounded one.
    border.setFillRule(Qt::OddEvenFill);
    QLinearGradient warm(r.topLeft(), r.bottomRight());
    warm.setColorAt(0, QColor(0xF3, 0x9C, 0x3D, 230));
    warm.setColorAt(1, QColor(0xD9, 0x4F, 0x6B, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(warm);
    p.drawPath(border);
    p.setBrush(QColor(0xFF, 0xF3, 0xE0));
    const double s = t * 0.45;
    // Seven hearts at the column centres of the top band and seven more in the bottom band.
    for (int i = 0; i < 7; ++i) {
        p.drawPath(Heart(QPointF(r.left() + r.width() * (i + 0.5) / 7, r.top() + t * 0.55), s));
        p.drawPath(Heart(QPointF(r.left() + r.width() * (i + 0.5) / 7, r.bottom() - t * 0.45), s));
    }
}

void Mosaic(QPainter& p, const QRectF& r, const Person& person) {
    // 20 x 15 cells; each takes the colour of whatever covers its centre.
    const int cols = 20;
    const int rows = 15;
    const double cw = r.width() / cols;
    const double ch = r.height() / rows;
    p.setPen(Qt::NoPen);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const QPointF c(r.left() + (x + 0.5) * cw, r.top() + (y + 0.5) * ch);
            const double fy = (c.y() - r.top()) / r.height();
            // Linear blend of the wall gradient by the cell centre's height: fy is 0 at the top
            // and 1 at the bottom.
            auto mix = [fy](int top, int bottom) { return static_cast<int>(top + (bottom - top) * fy); };
            QColor colour(mix(kWallTop.red(), kWallBottom.red()),
                          mix(kWallTop.green(), kWallBottom.green()),
                          mix(kWallTop.blue(), kWallBottom.blue()));
            QPainterPath head;
            head.addEllipse(person.head);
            // The head is tested before the shoulders, so cells inside both become head; the top
            // 30% of the head is hair.
            if (head.contains(c)) {
                colour = c.y() < person.head.top() + person.head.height() * 0.3 ? kHair : kSkin;
            } else if (person.shoulders.contains(c)) {
                colour = kShirt;
            } else if (x < 5 && y < 5) {
                // The top-left 5 x 5 cells brighten towards the lamp corner: factor 175 at cell
                // (0,0), 103 at (4,4).
                colour = colour.lighter(100 + (5 - x) * (5 - y) * 3);
            }
            p.setBrush(colour);
            // Cells grow by 0.3 so neighbours overlap and antialiased edges leave no seams.
            p.drawRect(QRectF(r.left() + x * cw, r.top() + y * ch, cw + 0.3, ch + 0.3));
        }
    }
}

// Three bursts at fixed fractions of the picture, the third shorter; each has 12 rays 30 degrees
// apart, drawn from 35% of the ray length out to its end.
void Firework(QPainter& p, const QRectF& r) {
    const QPointF centres[] = {{0.2, 0.25}, {0.8, 0.2}, {0.72, 0.55}};
    const QColor colours[] = {QColor(0xFF, 0xD2, 0x4A), QColor(0xFF, 0x7A, 0x59), kAccentSoft};
    for (int k = 0; k < 3; ++k) {
        const QPointF c(r.left() + centres[k].x() * r.width(), r.top() + centres[k].y() * r.height());
        const double len = r.width() * (k == 2 ? 0.08 : 0.11);
        p.setPen(QPen(colours[k], r.width() * 0.008, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 12; ++i) {
            const double a = M_PI * 2 * i / 12;
            const QPointF d(std::cos(a), std::sin(a));
            p.drawLine(c + d * len * 0.35, c + d * len);
        }
    }
}

void Sunglasses(QPainter& p, const Person& person) {
    const QRectF& h = person.head;
    // Lenses sit on the eye line at 52% of the head height, each 30% of the head wide and 16% in
    // from its side, joined by a bridge from 46% to 54%.
    const double y = h.top() + h.height() * 0.52;
    const double w = h.width() * 0.3;
    const double ht = h.height() * 0.14;
    p.setPen(QPen(kAccent, h.width() * 0.03));
    p.setBrush(QColor(0x18, 0x18, 0x1C));
    p.drawRoundedRect(QRectF(h.left() + h.width() * 0.16, y - ht / 2, w, ht), ht * 0.4, ht * 0.4);
    p.drawRoundedRect(QRectF(h.right() - h.width() * 0.16 - w, y - ht / 2, w, ht), ht * 0.4,
                      ht * 0.4);
    p.drawLine(QPointF(h.left() + h.width() * 0.46, y), QPointF(h.right() - h.width() * 0.46, y));
}

}  // namespace

// Draws the whole scene inside r; save and restore keep the clip, transform and render hint from
// reaching the caller's painter.
void CameraScene(QPainter& p, const QRectF& r, Scene scene) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(r);
    const Person person(r);
    // Only Grey and Negative alter colours; every other scene, Mosaic included, draws at normal
    // tone.
    const Tone tone = scene == Scene::Grey      ? Tone::Grey
                      : scene == Scene::Negative ? Tone::Negative
                                                 : Tone::Normal;
    if (scene == Scene::Mirror) {
        // Reflects about r's vertical centre line: x maps to 2 * left + width - x, so with left 10
        // and width 100, x = 10 goes to 110. The person and every effect below are drawn mirrored.
        p.translate(r.left() * 2 + r.width(), 0);
        p.scale(-1, 1);
    }
    // The mosaic replaces room and person; its cells use the same Person geometry.
    if (scene == Scene::Mosaic) {
        Mosaic(p, r, person);
    } else {
        Room(p, r, tone);
        DrawPerson(p, person, tone);
    }
    // At most one effect goes on top, Sticker drawing the sunglasses; other scenes add none.
    switch (scene) {
        case Scene::Hat: Hat(p, person); break;
        case Scene::Crown: Crown(p, person); break;
        case Scene::Frame: FrameLayer(p, r); break;
        case Scene::Firework: Firework(p, r); break;
        case Scene::Sticker: Sunglasses(p, person); break;
        default: break;
    }
    p.restore();
}

}  // namespace mirla::help::fig
