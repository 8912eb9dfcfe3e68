// Illustrations of the program's other windows: the side panel with the
// galleries, the photo viewer, the mail and settings dialogs, and the path
// of the picture through the virtual camera.
#include <QPainterPath>
#include <QtMath>
#include <cmath>

#include "FigureKit.h"
#include "FigureParts.h"

namespace mirla::help::fig {
namespace {

// Paints the scene, and for a selected thumbnail adds a 4-unit outline in mark around r grown by 1
// on each side. The pen is centred on that edge, so the outline covers from 3 units outside the
// picture to 1 unit inside it. save and restore keep the caller's pen and brush.
void Framed(QPainter& p, const QRectF& r, Scene scene, bool selected, const QColor& mark) {
    CameraScene(p, r, scene);
    if (!selected) return;
    p.save();
    p.setPen(QPen(mark, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(-1, -1, 1, 1));
    p.restore();
}

// A text label of a dialog, shown as a light bar of about its length.
void Label(QPainter& p, double x, double y, double width) {
    // The bar is always 8 units high in one fixed light grey; y is its top edge and width stands
    // for the length of the text.
    TextBar(p, QRectF(x, y, width, 8), QColor(0xD8, 0xDC, 0xE0));
}

}  // namespace

// Draws the main window at 0.78 scale, then the side panel at the same scale against it, and
// finally the numbered callouts in unscaled figure units, so badges and lines keep their full
// size.
void FigGallery(QPainter& p) {
    const double s = 0.78;
    p.save();
    p.translate(20, 60);
    p.scale(s, s);
    MainWindowBody(p, MainWindowLook{0, false, true});
    p.restore();
    // The side panel hangs on at the main window's right edge.
    const QPointF o(20 + 566 * s, 60 + 2 * s);
    p.save();
    p.translate(o);
    p.scale(s, s);
    WindowFrame(p, QRectF(0, 0, 262, 508), false);
    IconButton(p, QRectF(131, 28, 44, 33), Icon::Send);
    IconButton(p, QRectF(175, 28, 44, 33), Icon::Trash);
    IconButton(p, QRectF(229, 4, 26, 26), Icon::Close);
    // Ten 80 × 60 thumbnails sit in two columns 100 apart and five rows 80 apart. The last one (i
    // = 9) lands at (142, 404) with its bottom at 464, inside the list's bottom at 495.
    const QRectF list(22, 70, 220, 425);
    p.fillRect(list, kInk);
    const Scene scenes[] = {Scene::Hat, Scene::Frame, Scene::Plain, Scene::Crown, Scene::Mosaic,
                            Scene::Sticker, Scene::Grey, Scene::Hat, Scene::Firework, Scene::Plain};
    for (int i = 0; i < 10; ++i) {
        const QRectF thumb(list.left() + 20 + (i % 2) * 100, list.top() + 14 + (i / 2) * 80, 80, 60);
        // Only thumbnails 2 and 3 get the amber outline, so the first two slots of the second row
        // show as selected.
        Framed(p, thumb, scenes[i], i == 2 || i == 3, kAccent);
    }
    p.restore();
    // These lambdas turn design points of the main window or the panel into figure coordinates.
    // They are used after restore, so each callout target lands on the scaled drawing while its
    // badge stays at full size.
    auto main = [&](double x, double y) { return QPointF(20 + x * s, 60 + y * s); };
    auto panel = [&](double x, double y) { return o + QPointF(x * s, y * s); };
    Callout(p, main(552, 141), QPointF(470, 30), 1);
    Callout(p, main(552, 196), QPointF(520, 30), 2);
    Callout(p, panel(242, 300), QPointF(960, 300), 3);
    // The badge x is taken from the mapped button centre (131 + 44 / 2 = 153), so the badge sits
    // straight above the Send button. Badge 5 does the same for the Trash button and is pushed 20
    // units right.
    Callout(p, panel(153, 28), QPointF(panel(153, 0).x(), 25), 4);
    Callout(p, panel(197, 28), QPointF(panel(197, 0).x() + 20, 25), 5);
    // Points at the close button's right edge (229 + 26) at its middle height (4 + 13).
    Callout(p, panel(255, 17), QPointF(960, 50), 6);
}

// Draws the viewer unscaled at (230, 20): a title, the large picture, previous and next buttons
// around the counter, and a strip of five thumbnails. The third thumbnail carries the yellow
// outline, which matches the counter text "3 / 12".
void FigViewer(QPainter& p) {
    const QPointF o(230, 20);
    p.save();
    p.translate(o);
    WindowFrame(p, QRectF(0, 0, 500, 460), false);
    IconButton(p, QRectF(455, 4, 24, 24), Icon::Close);
    p.setPen(Qt::white);
    p.setFont(FigureFont(14, false));
    p.drawText(QRectF(94, 30, 300, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("photo_20250621183045.jpg"));
    CameraScene(p, QRectF(82, 50, 320, 240), Scene::Crown);
    IconButton(p, QRectF(149, 318, 42, 32), Icon::Prev);
    IconButton(p, QRectF(289, 318, 43, 32), Icon::Next);
    p.setPen(Qt::white);
    p.setFont(FigureFont(15));
    p.drawText(QRectF(199, 324, 85, 19), Qt::AlignCenter, QStringLiteral("3 / 12"));
    const QRectF strip(25, 358, 451, 90);
    p.fillRect(strip, kInk);
    const Scene scenes[] = {Scene::Hat, Scene::Frame, Scene::Crown, Scene::Plain, Scene::Mosaic};
    // Thumbnails step 88 units and are 80 wide. The fifth starts at 25 + 8 + 352 = 385 and ends at
    // 465, inside the strip's right edge at 476.
    for (int i = 0; i < 5; ++i) {
        Framed(p, QRectF(strip.left() + 8 + i * 88, strip.top() + 15, 80, 60), scenes[i], i == 2,
               kFrameYellow);
    }
    p.restore();
    // Turns window-local points into figure coordinates for the callouts, which are drawn after
    // restore.
    auto at = [&](double x, double y) { return o + QPointF(x, y); };
    Callout(p, at(94, 37), QPointF(150, 57), 1);
    Callout(p, at(82, 170), QPointF(150, 170), 2);
    // A y of 334 is the vertical middle of both arrow buttons (318 + 32 / 2). Callouts 3 to 5 all
    // point at that height.
    Callout(p, at(149, 334), QPointF(150, 352), 3);
    Callout(p, at(284, 334), QPointF(850, 300), 4);
    Callout(p, at(332, 334), QPointF(850, 352), 5);
    Callout(p, at(25, 403), QPointF(150, 430), 6);
    Callout(p, at(479, 16), QPointF(850, 40), 7);
}

// Draws the mail dialog at (300, 15): two label and field pairs, a label above an amber bar, a
// tall body field, and the send and close buttons.
void FigMail(QPainter& p) {
    const QPointF o(300, 15);
    p.save();
    p.translate(o);
    WindowFrame(p, QRectF(0, 0, 400, 530), false);
    IconButton(p, QRectF(362, 4, 24, 24), Icon::Close);
    Label(p, 53, 68, 90);
    Field(p, QRectF(43, 82, 315, 20));
    Label(p, 53, 120, 60);
    Field(p, QRectF(43, 134, 315, 20));
    Label(p, 53, 168, 70);
    TextBar(p, QRectF(43, 188, 200, 9), kAccentSoft);
    Field(p, QRectF(43, 213, 315, 250));
    IconButton(p, QRectF(270, 472, 48, 47), Icon::Send);
    IconButton(p, QRectF(318, 472, 48, 47), Icon::Close);
    p.restore();
    auto at = [&](double x, double y) { return o + QPointF(x, y); };
    // The badges at x = 230 lie left of the window, which starts at 300. Adding o.y gives them the
    // same y as their targets, for example (343, 107) and (230, 107), so each leader line is
    // horizontal.
    Callout(p, at(43, 92), QPointF(230, 92 + o.y()), 1);
    Callout(p, at(43, 144), QPointF(230, 144 + o.y()), 2);
    Callout(p, at(43, 192), QPointF(230, 192 + o.y()), 3);
    Callout(p, at(43, 330), QPointF(230, 330 + o.y()), 4);
    Callout(p, at(318, 495), QPointF(770, 430), 5);
    Callout(p, at(366, 495), QPointF(770, 495), 6);
    Callout(p, at(386, 16), QPointF(770, 40), 7);
}

// Draws the settings dialog at (330, 12) with labels, fields, drop-downs, two active check boxes
// and OK and close buttons. The callouts go to a left column at lx or a right column at 760.
void FigSettings(QPainter& p) {
    const QPointF o(330, 12);
    p.save();
    p.translate(o);
    WindowFrame(p, QRectF(0, 0, 340, 575), false);
    IconButton(p, QRectF(305, 4, 24, 24), Icon::Close);
    TextBar(p, QRectF(80, 37, 80, 10), kAccentSoft);
    Label(p, 100, 85, 80);
    Field(p, QRectF(100, 97, 180, 21), QString(), true);
    Label(p, 100, 124, 70);
    Field(p, QRectF(100, 136, 180, 21));
    IconButton(p, QRectF(282, 136, 37, 23), Icon::Folder);
    IconButton(p, QRectF(104, 165, 19, 19), Icon::Check, ButtonState::Active);
    Label(p, 130, 170, 150);
    IconButton(p, QRectF(101, 199, 150, 25), Icon::Sliders);
    Label(p, 100, 244, 110);
    Field(p, QRectF(100, 258, 180, 21), QStringLiteral("5"));
    Label(p, 100, 286, 110);
    Field(p, QRectF(100, 298, 180, 21), QStringLiteral("500"));
    Label(p, 100, 348, 70);
    Field(p, QRectF(101, 361, 178, 19), QString(), true);
    Label(p, 100, 388, 60);
    Field(p, QRectF(101, 401, 178, 19), QStringLiteral("320 x 240"), true, false);
    IconButton(p, QRectF(104, 445, 19, 19), Icon::Check, ButtonState::Active);
    Label(p, 130, 451, 90);
    Label(p, 100, 473, 70);
    Field(p, QRectF(101, 486, 178, 19), QString(), true);
    IconButton(p, QRectF(208, 529, 58, 34), Icon::Check);
    IconButton(p, QRectF(266, 529, 58, 34), Icon::Close);
    p.restore();
    auto at = [&](double x, double y) { return o + QPointF(x, y); };
    // At 250 the left badges stay clear of the window's left edge at 330. The right column at 760
    // lies past the window's right edge at 330 + 340 = 670.
    const double lx = 250;
    Callout(p, at(100, 107), QPointF(lx, o.y() + 107), 1);
    Callout(p, at(100, 146), QPointF(lx, o.y() + 146), 2);
    Callout(p, at(319, 147), QPointF(760, o.y() + 147), 3);
    // The badge sits 6 units below the check box's point at 174.
    Callout(p, at(104, 174), QPointF(lx, o.y() + 180), 4);
    Callout(p, at(251, 211), QPointF(760, o.y() + 211), 5);
    Callout(p, at(100, 268), QPointF(lx, o.y() + 268), 6);
    Callout(p, at(100, 308), QPointF(lx, o.y() + 308), 7);
    Callout(p, at(101, 370), QPointF(lx, o.y() + 370), 8);
    Callout(p, at(101, 410), QPointF(lx, o.y() + 410), 9);
    Callout(p, at(104, 454), QPointF(lx, o.y() + 454), 10);
    Callout(p, at(279, 495), QPointF(760, o.y() + 495), 11);
    Callout(p, at(208, 546), QPointF(lx, o.y() + 546), 12);
    Callout(p, at(324, 546), QPointF(760, o.y() + 546), 13);
}

// Draws four stages from left to right: webcam, main program, virtual camera and another program.
// Arrows join them along y = 130, and a row of callouts sits below.
void FigVirtualCamera(QPainter& p) {
    // 1: the real webcam.
    p.save();
    p.setPen(QPen(kInk, 3));
    p.setBrush(kGraphiteLight);
    // The lens is a 48-unit ring around a dark 24-unit pupil with a small amber glint. The stand
    // rectangles start at y = 178, the bottom of the ring.
    p.drawEllipse(QPointF(80, 130), 48, 48);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(80, 130), 24, 24);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(72, 122), 6, 6);
    p.setBrush(kGraphiteLight);
    p.drawRect(QRectF(60, 178, 40, 12));
    p.drawRoundedRect(QRectF(40, 190, 80, 14), 6, 6);
    p.restore();
    Arrow(p, QPointF(140, 130), QPointF(195, 130), kAccent, 5);
    // 2: the main program drawing the effect.
    p.save();
    p.translate(205, 40);
    // At 0.36 scale the main window is a small thumbnail placed between the first two arrows.
    p.scale(0.36, 0.36);
    MainWindowBody(p, MainWindowLook{1, false, false});
    p.restore();
    Arrow(p, QPointF(420, 130), QPointF(480, 130), kAccent, 5);
    // 3: the virtual camera.
    IconButton(p, QRectF(490, 85, 100, 90), Icon::Camera, ButtonState::Active);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kFrameYellow);
    QPolygonF spark;
    for (int i = 0; i < 8; ++i) {
        // The angle steps by 45°. Even points reach radius 16 and odd points radius 6, so the
        // eight vertices form a four-pointed spark. It is centred at (585, 88), on the camera
        // button's top-right corner at (590, 85).
        const double a = M_PI * i / 4;
        const double r = i % 2 ? 6 : 16;
        spark << QPointF(585 + std::cos(a) * r, 88 + std::sin(a) * r);
    }
    p.drawPolygon(spark);
    p.restore();
    Arrow(p, QPointF(600, 130), QPointF(660, 130), kAccent, 5);
    // 4: another program, for example a video call, using that camera.
    const QRectF app(670, 40, 310, 200);
    p.save();
    p.setPen(QPen(kInk, 2));
    p.setBrush(kPaper);
    p.drawRoundedRect(app, 10, 10);
    p.setBrush(QColor(0xD6, 0xDA, 0xDE));
    // Uses the same corner radius as the body, so the 26-unit title strip has rounded corners at
    // its bottom too.
    p.drawRoundedRect(QRectF(app.left(), app.top(), app.width(), 26), 10, 10);
    p.restore();
    CameraScene(p, QRectF(685, 78, 180, 135), Scene::Hat);
    CameraScene(p, QRectF(875, 150, 90, 68), Scene::Plain);
    // Each target is a bottom edge: the webcam ring at 130 + 48, the camera button at 85 + 90 and
    // the app window at 40 + 200.
    Callout(p, QPointF(80, 178), QPointF(80, 262), 1);
    Callout(p, QPointF(305, 190), QPointF(305, 262), 2);
    Callout(p, QPointF(540, 175), QPointF(540, 262), 3);
    Callout(p, QPointF(825, 240), QPointF(825, 275), 4);
}

}  // namespace mirla::help::fig
