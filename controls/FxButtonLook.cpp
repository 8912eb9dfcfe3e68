/*
 * Converts 0x00BBGGRR colour values to and from QColor, derives the four 3D border colours of a
 * style, and turns the 32-based alignment codes into a placed rectangle or Qt alignment flags. The
 * button's refresh and paint code use these.
 */
#include "controls/FxButtonLook.h"

namespace mirla {
namespace {

// Truncates toward zero, so 255 * 0.7 gives 178.
int Scaled(int channel, double factor) { return static_cast<int>(channel * factor); }

// Moves a channel 40% of the way to white, truncated: 100 becomes 100 + int(0.4 * 155) = 162.
int Lightened(int channel) { return channel + static_cast<int>(0.4 * (255 - channel)); }

QColor Scale(const QColor& c, double factor) {
    return QColor(Scaled(c.red(), factor), Scaled(c.green(), factor), Scaled(c.blue(), factor));
}

QColor Lighten(const QColor& c) {
    return QColor(Lightened(c.red()), Lightened(c.green()), Lightened(c.blue()));
}

}  // namespace

QColor ColorFromRef(int colorRef) {
    // Red is the low byte, so 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

int ColorRef(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

std::array<QColor, 4> BorderColors(const QColor& base, int style) {
    const QColor white(255, 255, 255);
    switch (style) {
        case kBorderFlat:
            return {base, base, base, base};
        case kBorderRaised:
            // For base (200,200,200) raised gives white, (222,222,222), (100,100,100) and
            // (140,140,140).
            return {white, Lighten(base), Scale(base, 0.5), Scale(base, 0.7)};
        case kBorderSunken:
            return {Scale(base, 0.5), Scale(base, 0.7), white, Lighten(base)};
        default: {
            const QColor c = ColorFromRef(style);
            return {c, c, c, c};
        }
    }
}

QRect PlaceByAlignment(QSize size, const QRect& client, int alignment) {
    // kAlignCentre (37) gives code 5: horizontal 1, centred, and vertical 4, centred. A 20x10 size
    // in a 48x38 client at 0,0 lands at 14,14. Horizontal 3 and vertical 12 fall back to left and
    // top.
    const int code = alignment - 32;
    const int horizontal = code & 3;
    const int vertical = code & 12;
    int x = client.left();
    int y = client.top();
    if (horizontal == 1) {
        x += (client.width() - size.width()) / 2;
    } else if (horizontal == 2) {
        x = client.left() + client.width() - size.width();
    }
    if (vertical == 4) {
        y += (client.height() - size.height()) / 2;
    } else if (vertical == 8) {
        y = client.top() + client.height() - size.height();
    }
    return QRect(QPoint(x, y), size);
}

Qt::Alignment AlignmentFlags(int alignment) {
    const int code = alignment - 32;
    Qt::Alignment flags;
    switch (code & 3) {
        case 1:
            flags |= Qt::AlignHCenter;
            break;
        case 2:
            flags |= Qt::AlignRight;
            break;
        default:
            flags |= Qt::AlignLeft;
            break;
    }
    switch (code & 12) {
        case 4:
            flags |= Qt::AlignVCenter;
            break;
        case 8:
            flags |= Qt::AlignBottom;
            break;
        default:
            flags |= Qt::AlignTop;
            break;
    }
    return flags;
}

}  // namespace mirla
