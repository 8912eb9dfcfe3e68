#pragma once
// What a skinned button draws in one of its four states, and the small
// geometry and colour rules shared by its paint and its refresh. Plain data;
// owned by the CFxButton that holds it, used on the main thread only.
#include <QColor>
#include <QPixmap>
#include <QRect>
#include <Qt>
#include <array>

namespace mirla {

// Border styles. Any other value is a colour in the 0x00BBGGRR layout.
inline constexpr int kBorderFlat = 257;
inline constexpr int kBorderRaised = 258;
inline constexpr int kBorderSunken = 259;

// Alignment codes: 32 + horizontal (0 left, 1 centre, 2 right) + vertical
// (0 top, 4 centre, 8 bottom).
inline constexpr int kAlignCentre = 37;
inline constexpr int kAlignLeftMiddle = 36;

struct FxStateLook {
    QPixmap picture;    // null: this state has no picture
    QRect pictureRect;  // laid out by the button's refresh
    int pictureAlignment = kAlignCentre;
    bool pictureShift = true;
    int pictureOpacity = 255;

    bool fill = true;
    QColor fillColor;

    int borderWidth = 2;
    int borderStyle = kBorderRaised;
    // Outer top-left, inner top-left, outer bottom-right, inner bottom-right.
    std::array<QColor, 4> borderColors;

    QColor textColor;
    int textAlignment = kAlignCentre;
};

// The colour a border style value names when it is not one of the styles.
QColor ColorFromRef(int colorRef);
int ColorRef(const QColor& color);

// The four border colours of a style over a base colour: flat gives the base
// four times, raised a lit top-left and a shaded bottom-right, sunken the
// reverse; any other style value is itself the colour of all four.
std::array<QColor, 4> BorderColors(const QColor& base, int style);

// A rectangle of `size` placed inside `client` by an alignment code; centring
// uses integer halves.
QRect PlaceByAlignment(QSize size, const QRect& client, int alignment);

// The Qt alignment flags of an alignment code.
Qt::Alignment AlignmentFlags(int alignment);

}  // namespace mirla
