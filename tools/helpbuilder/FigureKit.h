#pragma once
// Drawing pieces shared by the guide's illustrations: one dark graphite and
// warm amber look, stylised windows, skinned buttons with line icons, a
// little camera scene with the program's kinds of effect, and numbered
// callouts. Everything is drawn as vectors in "design units" (the figure's
// own coordinate space), so it stays sharp at any zoom in the PDF. The
// illustrations carry no words: numbers and a legend in the text do the
// naming, which keeps one set of drawings for all sixteen languages.
// Free functions; they only paint on the painter they are given.
#include <QColor>
#include <QPainter>
#include <QRectF>

namespace mirla::help::fig {

inline const QColor kInk{0x1B, 0x1E, 0x22};
inline const QColor kGraphite{0x2B, 0x2F, 0x34};
inline const QColor kGraphiteLight{0x3A, 0x3F, 0x46};
inline const QColor kGraphiteLine{0x52, 0x59, 0x61};
inline const QColor kSteel{0x9A, 0xA3, 0xAC};
inline const QColor kPaper{0xF4, 0xF1, 0xEC};
inline const QColor kAccent{0xF3, 0x9C, 0x3D};
inline const QColor kAccentDeep{0xC8, 0x66, 0x1E};
inline const QColor kAccentSoft{0xF8, 0xD9, 0xB0};
inline const QColor kRec{0xE0, 0x44, 0x3A};
inline const QColor kFrameYellow{0xFF, 0xE0, 0x3A};

enum class Icon {
    Camera, Burst, Record, Gear, Help, Face, Picture, Layer, User, Photos, Videos,
    Download, Clear, Add, Remove, Send, Trash, Close, Prev, Next, Folder, Check,
    Minimize, Sliders
};

enum class ButtonState { Normal, Active, Disabled };

// What the little camera scene shows on top of (or instead of) the person.
enum class Scene {
    Plain, Hat, Crown, Frame, Mosaic, Grey, Firework, Sticker, Negative, Mirror
};

// A skinned window: rounded graphite body, darker drag band along the top,
// and the minimise and exit buttons at its right end when withButtons.
void WindowFrame(QPainter& p, const QRectF& r, bool withButtons = true);

// A square skinned button with a line icon; Active is the pressed or
// selected look (amber), Disabled the greyed one.
void IconButton(QPainter& p, const QRectF& r, Icon icon, ButtonState state = ButtonState::Normal);

// The icon alone, in colour c, fitted into r.
void DrawIcon(QPainter& p, const QRectF& r, Icon icon, const QColor& c);

// A webcam picture: backdrop, a person, and the effect of kind scene.
void CameraScene(QPainter& p, const QRectF& r, Scene scene);

// Badge with number n at badge, joined by a thin line to a dot at target.
void Callout(QPainter& p, const QPointF& target, const QPointF& badge, int n);

// A text field (light bar) and a drop-down (bar with an arrow); text is
// optional content that needs no translation (numbers, sizes).
void Field(QPainter& p, const QRectF& r, const QString& text = QString(), bool dropDown = false,
           bool enabled = true);

// A label placeholder: a short rounded bar standing for a line of text.
void TextBar(QPainter& p, const QRectF& r, const QColor& c);

// Horizontal slider with the knob at fraction t (0..1).
void Slider(QPainter& p, const QRectF& r, double t);

// An arrow from a to b with a filled head.
void Arrow(QPainter& p, const QPointF& a, const QPointF& b, const QColor& c, double width);

// The font for numbers and the few neutral words inside figures.
QFont FigureFont(double pixelSize, bool bold = true);

}  // namespace mirla::help::fig
