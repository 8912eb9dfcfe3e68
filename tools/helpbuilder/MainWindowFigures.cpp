// Illustrations of the main window and of what happens in it: the window
// with its controls, the effect categories, bursts, recording and the
// compact panel. Coordinates of the window follow the real layout.
#include <QPainterPath>

#include "FigureKit.h"
#include "FigureParts.h"

namespace mirla::help::fig {
namespace {

// Window controls in the window's own pixel coordinates, shared by the body painter and the
// callouts of each figure.
const QRectF kSnapshot(39, 31, 48, 38);
const QRectF kSnapshots(39, 69, 48, 39);
const QRectF kRecord(39, 108, 48, 39);
const QRectF kSettings(39, 147, 48, 39);
const QRectF kHelp(39, 186, 48, 39);
const QRectF kVideo(96, 33, 320, 240);
const QRectF kSlider(175, 291, 241, 16);
const QRectF kClear(392, 318, 48, 34);
// Category button slots from top to bottom, with their icons in kCategoryIcons at the same index.
const QRectF kCategories[] = {{39, 353, 48, 39}, {39, 392, 48, 39}, {39, 431, 48, 39},
                              {39, 470, 48, 39}};
const Icon kCategoryIcons[] = {Icon::Layer, Icon::Picture, Icon::Face, Icon::User};
const QRectF kList(87, 354, 363, 156);
const QRectF kPhotoGallery(489, 114, 63, 55);
const QRectF kVideoGallery(489, 169, 62, 54);
const QRectF kDownload(489, 223, 62, 55);

// Category button order in the window is background, image, face, user.
int ButtonOfCategory(int category) {
    // Maps a category (0 background, 1 face, 2 image, 3 user) to its button slot. Face lands in
    // slot 2 and image in slot 1.
    const int order[] = {0, 2, 1, 3};
    return order[category];
}

// Thumbnails cycle through each category's scene list. For example, image thumbnail 6 is image[1],
// Negative.
Scene ThumbScene(int category, int i) {
    static const Scene background[] = {Scene::Frame, Scene::Plain, Scene::Frame, Scene::Firework};
    static const Scene face[] = {Scene::Hat, Scene::Crown, Scene::Sticker, Scene::Hat};
    static const Scene image[] = {Scene::Grey, Scene::Negative, Scene::Mirror, Scene::Mosaic,
                                  Scene::Firework};
    switch (category) {
        case 1: return face[i % 4];
        case 2: return image[i % 5];
        case 3: return i % 2 ? Scene::Sticker : Scene::Frame;
        default: return background[i % 4];
    }
}

// Draws eight thumbnails, four per row, spaced 85 px across and 72 px down. The second thumbnail
// is framed as the selected one.
void EffectList(QPainter& p, int category) {
    p.save();
    p.setPen(QPen(QColor(100, 100, 100), 1));
    p.setBrush(kInk);
    p.drawRect(kList);
    for (int i = 0; i < 8; ++i) {
        // Example: i = 5 is column 1, row 1, giving x = 87 + 6 + 85 = 178 and y = 354 + 7 + 72 =
        // 433.
        const QRectF thumb(kList.left() + 6 + (i % 4) * 85, kList.top() + 7 + (i / 4) * 72, 80, 60);
        CameraScene(p, thumb, ThumbScene(category, i));
        if (i == 1) {
            p.setPen(QPen(kAccent, 3));
            p.setBrush(Qt::NoBrush);
            p.drawRect(thumb.adjusted(-2, -2, 2, 2));
        }
    }
    // The list's own scroll bar.
    p.setPen(Qt::NoPen);
    p.setBrush(kGraphiteLight);
    p.drawRect(QRectF(kList.right() - 15, kList.top(), 15, kList.height()));
    p.setBrush(kSteel);
    p.drawRoundedRect(QRectF(kList.right() - 12, kList.top() + 6, 9, 60), 4, 4);
    p.restore();
}

}  // namespace

// A 50 x 25 rounded badge with a red dot and "REC". Every size and offset is multiplied by scale,
// so the badge fits a window drawn at any scale.
void RecBadge(QPainter& p, const QPointF& topLeft, double scale) {
    p.save();
    const QRectF badge(topLeft, QSizeF(50 * scale, 25 * scale));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawRoundedRect(badge, 5 * scale, 5 * scale);
    p.setBrush(kRec);
    p.drawEllipse(QPointF(badge.left() + 11 * scale, badge.center().y()), 5 * scale, 5 * scale);
    p.setPen(Qt::white);
    p.setFont(FigureFont(12 * scale));
    p.drawText(badge.adjusted(19 * scale, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("REC"));
    p.restore();
}

void MainWindowBody(QPainter& p, const MainWindowLook& look) {
    WindowFrame(p, QRectF(0, 0, 570, 520));
    // While recording, every button except Help, Clear, Record and the category buttons is greyed.
    // Record itself turns active.
    const ButtonState locked = look.recording ? ButtonState::Disabled : ButtonState::Normal;
    IconButton(p, kSnapshot, Icon::Camera, locked);
    IconButton(p, kSnapshots, Icon::Burst, locked);
    IconButton(p, kRecord, Icon::Record, look.recording ? ButtonState::Active : ButtonState::Normal);
    IconButton(p, kSettings, Icon::Gear, locked);
    IconButton(p, kHelp, Icon::Help);
    for (int i = 0; i < 4; ++i) {
        IconButton(p, kCategories[i], kCategoryIcons[i],
                   ButtonOfCategory(look.category) == i ? ButtonState::Active : ButtonState::Normal);
    }
    // Disabled while recording; otherwise active when photosOn is set.
    IconButton(p, kPhotoGallery, Icon::Photos,
               look.recording ? ButtonState::Disabled
                              : (look.photosOn ? ButtonState::Active : ButtonState::Normal));
    IconButton(p, kVideoGallery, Icon::Videos, locked);
    IconButton(p, kDownload, Icon::Download, locked);
    // Video area with a dark rim.
    p.save();
    p.setPen(QPen(kInk, 4));
    p.setBrush(Qt::NoBrush);
    // A 4 px pen centred 2 px outside the video area, so the rim lies entirely outside the
    // picture.
    p.drawRect(kVideo.adjusted(-2, -2, 2, 2));
    p.restore();
    // Indexed by category, not by button slot.
    const Scene applied[] = {Scene::Frame, Scene::Hat, Scene::Mosaic, Scene::Sticker};
    CameraScene(p, kVideo, applied[look.category]);
    if (look.recording) RecBadge(p, kVideo.topLeft() + QPointF(4, 4), 1.0);
    TextBar(p, QRectF(96, 294, 66, 9), kSteel);
    Slider(p, kSlider, 0.2);
    p.save();
    p.setPen(QPen(kInk, 1));
    p.setBrush(kAccentSoft);
    p.drawRoundedRect(QRectF(160, 307, 30, 14), 3, 3);
    p.restore();
    IconButton(p, kClear, Icon::Clear);
    // The add and remove buttons appear only for the user-defined category.
    if (look.category == 3) {
        IconButton(p, QRectF(297, 318, 48, 34), Icon::Add);
        IconButton(p, QRectF(345, 318, 47, 34), Icon::Remove);
    }
    EffectList(p, look.category);
}

// The 570 x 520 window sits in the 600 x 540 cover space with 15 px margins at the sides and 10 px
// at top and bottom, showing the face category.
void FigCover(QPainter& p) {
    p.translate(15, 10);
    MainWindowBody(p, MainWindowLook{1, false, false});
}

// The window is placed at (165, 50). at() converts window coordinates to figure coordinates.
// Callouts 1 to 15 end at x 110 on the left or x 800 on the right.
void FigMainWindow(QPainter& p) {
    const QPointF o(165, 50);
    p.save();
    p.translate(o);
    MainWindowBody(p, MainWindowLook{0, false, false});
    p.restore();
    auto at = [&](double x, double y) { return o + QPointF(x, y); };
    const QRectF left[] = {kSnapshot, kSnapshots, kRecord, kSettings, kHelp};
    for (int i = 0; i < 5; ++i) {
        // Each label sits at its control's height, so the leader lines run horizontally.
        Callout(p, at(left[i].left(), left[i].center().y()), QPointF(110, o.y() + left[i].center().y()), i + 1);
    }
    Callout(p, at(kVideo.right(), 90), QPointF(800, 140), 6);
    Callout(p, at(kSlider.right(), kSlider.center().y()), QPointF(800, o.y() + 299), 7);
    Callout(p, at(kClear.right(), kClear.center().y()), QPointF(800, o.y() + 350), 8);
    // Bracket along the four category buttons.
    p.save();
    p.setPen(QPen(kAccentDeep, 2));
    // The bracket runs 30 px from the window's left edge, from y 356 to 506, beside the four
    // category buttons at 353 to 509.
    p.drawLine(at(30, 356), at(30, 506));
    p.restore();
    Callout(p, at(30, 431), QPointF(110, o.y() + 431), 9);
    Callout(p, at(kList.right(), 470), QPointF(800, o.y() + 470), 10);
    Callout(p, at(kPhotoGallery.right(), kPhotoGallery.center().y()), QPointF(800, o.y() + 141), 11);
    Callout(p, at(kVideoGallery.right(), kVideoGallery.center().y()), QPointF(800, o.y() + 196), 12);
    Callout(p, at(kDownload.right(), kDownload.center().y()), QPointF(800, o.y() + 250), 13);
    Callout(p, at(515, 16), QPointF(o.x() + 470, 20), 14);
    Callout(p, at(545, 16), QPointF(o.x() + 600, 20), 15);
}

void FigCategories(QPainter& p) {
    // Window order of the category buttons: background, image, face, user.
    const Scene scenes[] = {Scene::Frame, Scene::Mosaic, Scene::Crown, Scene::Sticker};
    for (int i = 0; i < 4; ++i) {
        // Columns are 245 px apart. The 48 px button at x + 86 is centred under the 220 px scene,
        // since 86 + 24 = 110.
        const double x = 25 + i * 245;
        const QRectF scene(x, 20, 220, 165);
        p.save();
        p.setPen(QPen(kInk, 3));
        p.drawRect(scene.adjusted(-1.5, -1.5, 1.5, 1.5));
        p.restore();
        CameraScene(p, scene, scenes[i]);
        const QRectF button(x + 86, 210, 48, 39);
        IconButton(p, button, kCategoryIcons[i], ButtonState::Active);
        Callout(p, QPointF(button.left(), button.center().y()), QPointF(x + 40, button.center().y()), i + 1);
    }
}

void FigImageEffects(QPainter& p) {
    const Scene scenes[] = {Scene::Grey, Scene::Negative, Scene::Mirror, Scene::Mosaic,
                            Scene::Firework};
    for (int i = 0; i < 5; ++i) {
        // Five scenes 197 px apart, each numbered by a callout below its centre.
        const QRectF r(15 + i * 197, 15, 180, 135);
        CameraScene(p, r, scenes[i]);
        Callout(p, QPointF(r.center().x(), r.bottom()), QPointF(r.center().x(), 172), i + 1);
    }
}

// The top row shows one snapshot giving one picture. The bottom row shows a burst as five
// identical pictures on a timeline, each marked by a tick at its centre.
void FigBurst(QPainter& p) {
    IconButton(p, QRectF(60, 60, 64, 52), Icon::Camera, ButtonState::Active);
    Callout(p, QPointF(60, 86), QPointF(22, 86), 1);
    Arrow(p, QPointF(135, 86), QPointF(175, 86), kAccent, 4);
    const Scene applied = Scene::Crown;
    CameraScene(p, QRectF(185, 25, 160, 120), applied);
    IconButton(p, QRectF(60, 230, 64, 52), Icon::Burst, ButtonState::Active);
    Callout(p, QPointF(60, 256), QPointF(22, 256), 2);
    // Timeline: one photo per interval.
    p.save();
    p.setPen(QPen(kSteel, 2));
    p.drawLine(QPointF(140, 335), QPointF(960, 335));
    for (int i = 0; i < 5; ++i) {
        const double x = 185 + i * 160;
        const QRectF r(x, 205, 140, 105);
        p.setPen(QPen(kInk, 2));
        p.setBrush(kPaper);
        p.drawRect(r.adjusted(-5, -5, 5, 5));
        CameraScene(p, r, applied);
        p.setPen(QPen(kAccentDeep, 3));
        p.drawLine(QPointF(r.center().x(), 327), QPointF(r.center().x(), 343));
    }
    p.restore();
    Arrow(p, QPointF(920, 335), QPointF(975, 335), kSteel, 2);
    Callout(p, QPointF(345, 335), QPointF(425, 335), 3);
}

void FigRecording(QPainter& p) {
    p.save();
    p.translate(20, 20);
    p.scale(0.7, 0.7);
    MainWindowBody(p, MainWindowLook{1, true, false});
    p.restore();
    // Applies the same translate-then-scale as the window painting. For example, Record's centre y
    // of 127.5 maps to 20 + 89.25 = 109.25.
    auto at = [](double x, double y) { return QPointF(20 + x * 0.7, 20 + y * 0.7); };
    Callout(p, at(kRecord.left(), kRecord.center().y()), QPointF(14, at(0, kRecord.center().y()).y()), 1);
    Callout(p, at(kVideo.left() + 54, kVideo.top() + 16), QPointF(470, at(0, kVideo.top() + 16).y()), 2);
    Callout(p, at(kSnapshot.left(), kSnapshot.center().y()), QPointF(14, 40), 3);
    // The video file that the recording writes.
    Arrow(p, QPointF(500, 200), QPointF(640, 200), kAccent, 5);
    // A file sheet with a dog-eared corner 36 px deep at its top right.
    const QRectF file(680, 110, 150, 190);
    QPainterPath sheet;
    sheet.moveTo(file.topLeft());
    sheet.lineTo(file.right() - 36, file.top());
    sheet.lineTo(file.right(), file.top() + 36);
    sheet.lineTo(file.bottomRight());
    sheet.lineTo(file.bottomLeft());
    sheet.closeSubpath();
    p.save();
    p.setPen(QPen(kInk, 2.5));
    p.setBrush(kPaper);
    p.drawPath(sheet);
    p.restore();
    DrawIcon(p, QRectF(file.left() + 25, file.top() + 50, 100, 100), Icon::Videos, kGraphite);
    p.save();
    p.setPen(kGraphite);
    p.setFont(FigureFont(17));
    p.drawText(QRectF(600, 310, 310, 30), Qt::AlignCenter, QStringLiteral("movie_….wmv"));
    p.restore();
    Callout(p, QPointF(file.right(), file.center().y()), QPointF(900, 205), 4);
}

void FigCompact(QPainter& p) {
    // The compact panel is 242 x 462, placed at (380, 20). at() converts panel coordinates to
    // figure coordinates.
    const QPointF o(380, 20);
    p.save();
    p.translate(o);
    WindowFrame(p, QRectF(0, 0, 242, 462), false);
    IconButton(p, QRectF(190, 6, 23, 23), Icon::Minimize);
    IconButton(p, QRectF(213, 6, 23, 23), Icon::Close);
    // Listed in kCategoryIcons order, so index 2, the face icon, is the one drawn active.
    const QRectF cats[] = {{150, 43, 49, 27}, {92, 43, 49, 27}, {34, 43, 49, 27}, {34, 70, 49, 27}};
    for (int i = 0; i < 4; ++i)
        IconButton(p, cats[i], kCategoryIcons[i], i == 2 ? ButtonState::Active : ButtonState::Normal);
    IconButton(p, QRectF(34, 105, 49, 29), Icon::Camera);
    IconButton(p, QRectF(92, 105, 49, 29), Icon::Gear);
    IconButton(p, QRectF(150, 105, 49, 29), Icon::Clear);
    const QRectF list(18, 139, 211, 267);
    p.fillRect(list, kInk);
    for (int i = 0; i < 6; ++i) {
        // Six thumbnails, two per row, spaced 100 px across and 86 px down.
        const QRectF thumb(list.left() + 10 + (i % 2) * 100, list.top() + 12 + (i / 2) * 86, 88, 66);
        CameraScene(p, thumb, i % 3 == 0 ? Scene::Hat : (i % 3 == 1 ? Scene::Crown : Scene::Sticker));
    }
    TextBar(p, QRectF(22, 418, 60, 9), kSteel);
    // The slider at 0.4 matches the "40%" label drawn beneath it.
    Slider(p, QRectF(26, 427, 198, 16), 0.4);
    p.setPen(Qt::white);
    p.setFont(FigureFont(12));
    p.drawText(QRectF(180, 439, 51, 14), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("40%"));
    p.restore();
    auto at = [&](double x, double y) { return o + QPointF(x, y); };
    Callout(p, at(34, 56), QPointF(300, o.y() + 56), 1);
    Callout(p, at(34, 119), QPointF(300, o.y() + 119), 2);
    Callout(p, at(92 + 24, 134), QPointF(300, o.y() + 170), 3);
    Callout(p, at(199, 119), QPointF(720, o.y() + 119), 4);
    Callout(p, at(229, 270), QPointF(720, o.y() + 270), 5);
    Callout(p, at(224, 435), QPointF(720, o.y() + 435), 6);
    Callout(p, at(225, 18), QPointF(720, o.y() + 18), 7);
}

}  // namespace mirla::help::fig
