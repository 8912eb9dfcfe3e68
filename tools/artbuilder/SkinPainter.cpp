/*
 * Paints the background skin picture for each kind of skinned window. paintSkin turns the kind
 * string into one painter function per window. Each function builds a SkinCanvas at the requested
 * size, lays out the window's shapes with calls such as well, bezel, plate and field at fixed
 * pixel rectangles, and returns s.finish(). Extra strokes drawn with a plain QPainter on s.image()
 * sit between canvas calls, so their place in the sequence decides what they cover and what covers
 * them.
 */
#include "SkinPainter.h"

#include <QPainter>
#include <QRadialGradient>

#include "IconSet.h"
#include "PaintKit.h"
#include "SkinCanvas.h"

namespace art {

namespace {

// A dim engraved emblem for large empty areas.
void emblem(SkinCanvas& s, QPointF c, qreal r) {
    // Qt allows one active painter per image, and this painter ends when the function returns,
    // before any later canvas call draws.
    QPainter p(&s.image());
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // The three rings shrink by 22% of r each time: with r = 30 the radii are 30, 23.4 and
        // 16.8.
        const qreal rr = r * (1.0 - 0.22 * i);
        // Each ring is stroked twice: first a dark 2 px line shifted 1 px down, then a faint 1 px
        // highlight at the true position.
        p.setPen(QPen(withAlpha(QColor(0, 0, 0), 110), 2.0));
        p.drawEllipse(c + QPointF(0, 1), rr, rr);
        p.setPen(QPen(withAlpha(pal::kEdgeHi, 60), 1.0));
        p.drawEllipse(c, rr, rr);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(pal::kAccent, 40));
    // The accent dot sits up and to the right of the centre: with r = 30 it is centred at (+6, -6)
    // with a radius of 3.6.
    p.drawEllipse(c + QPointF(r * 0.2, -r * 0.2), r * 0.12, r * 0.12);
}

// The main, compact and mail skins share this brand layout. The settings skin draws the logo
// without the wordmark.
void titleWithBrand(SkinCanvas& s, int band) {
    s.titleBand(band);
    s.logo(QPointF(19, 15), 15);
    s.wordmark(QPointF(32, 20), 13);
}

QImage mainSkin(QSize size) {
    SkinCanvas s(size.width(), size.height(), 16);
    titleWithBrand(s, 30);
    s.well(QRectF(466, 4, 78, 22), 11);         // minimise and exit
    s.well(QRectF(34, 29, 55, 200), 11);        // snapshot column
    s.bezel(QRectF(96, 33, 320, 240), 6, 10);   // video area
    s.labelPlate(QRectF(437, 73, 102, 18));     // version text (dark)
    s.well(QRectF(483, 108, 75, 176), 12);      // gallery column
    // Fills the empty lower-right area, centred at (520, 405) with a radius of 30.
    emblem(s, QPointF(520, 405), 30);
    s.labelPlate(QRectF(90, 290, 82, 17));      // slider label (dark text)
    s.well(QRectF(173, 291, 247, 16), 8);       // slider groove
    s.plate(QRectF(292, 315, 153, 44), 9);      // tab for add, delete, clear
    s.well(QRectF(34, 348, 421, 166), 11);      // categories and effect list
    {
        QPainter p(&s.image());
        p.fillRect(QRectF(87, 354, 363, 156), pal::kDeep);
        p.fillRect(QRectF(86, 354, 1, 156), withAlpha(QColor(0, 0, 0), 200));
    }
    return s.finish();
}

QImage compactSkin(QSize size) {
    SkinCanvas s(size.width(), size.height(), 14);
    titleWithBrand(s, 32);
    s.well(QRectF(187, 4, 52, 28), 9);          // minimise and exit
    s.well(QRectF(29, 38.5, 175, 96.5), 10);    // categories, actions
    s.bezel(QRectF(18, 139, 211, 267), 3, 6);   // effect list
    s.plate(QRectF(12, 413, 226, 46), 10);      // level area (white painted text)
    s.well(QRectF(22, 428.5, 206, 14), 7);      // slider groove
    return s.finish();
}

QImage panelSkin(QSize size, const IconSet& icons) {
    SkinCanvas s(size.width(), size.height(), 14);
    s.titleBand(56);
    s.sectionIcon(icons, QStringLiteral("gallery"), QPointF(34, 37), 18);
    s.well(QRectF(127, 17, 96, 41), 10);        // send mail, delete
    s.bezel(QRectF(30, 62, 201, 429), 4, 8);    // photo and video list
    return s.finish();
}

QImage settingsSkin(QSize size, const IconSet& icons) {
    SkinCanvas s(size.width(), size.height(), 14);
    s.titleBand(58);
    s.logo(QPointF(19, 15), 15);
    s.sectionIcon(icons, QStringLiteral("settings"), QPointF(58, 41), 17);
    s.well(QRectF(302, 4, 30, 30), 9);          // exit
    s.plate(QRectF(16, 72, 310, 160), 10);      // camera and folder
    s.plate(QRectF(16, 238, 310, 90), 10);      // snapshots
    s.plate(QRectF(16, 336, 310, 180), 10);     // video and sound
    s.sectionIcon(icons, QStringLiteral("camera"), QPointF(52, 110), 18);
    s.sectionIcon(icons, QStringLiteral("burst"), QPointF(52, 278), 18);
    s.sectionIcon(icons, QStringLiteral("record"), QPointF(52, 380), 18);
    // Two fields fall in the camera and folder plate (y 72 to 232), two in the snapshots plate
    // (238 to 328) and three in the video and sound plate (336 to 516).
    for (const QRectF& r : {QRectF(99, 96, 182, 23), QRectF(99, 135, 182, 23),
                            QRectF(99, 257, 182, 23), QRectF(99, 297, 182, 23),
                            QRectF(100, 360, 180, 21), QRectF(100, 400, 180, 21),
                            QRectF(100, 485, 180, 21)})
        s.field(r);
    s.well(QRectF(204, 525, 124, 42), 11);      // OK and cancel
    return s.finish();
}

QImage mailSkin(QSize size, const IconSet& icons) {
    SkinCanvas s(size.width(), size.height(), 14);
    titleWithBrand(s, 30);
    s.well(QRectF(357, 3, 30, 30), 9);          // exit
    s.plate(QRectF(24, 44, 352, 436), 12);
    s.sectionIcon(icons, QStringLiteral("mail"), QPointF(346, 70), 14);
    s.field(QRectF(41, 80, 319, 22));           // address
    s.field(QRectF(41, 132, 319, 22));          // subject
    s.well(QRectF(41, 181, 319, 21), 5);        // attachment summary
    s.field(QRectF(41, 211, 319, 262));         // message
    s.well(QRectF(265, 471, 106, 56), 12);      // send, cancel
    return s.finish();
}

// Serves both the photo and the video window. Only the section icon and the film holes depend on
// video.
QImage viewerSkin(QSize size, const IconSet& icons, bool video) {
    SkinCanvas s(size.width(), size.height(), 14);
    s.titleBand(40);
    s.logo(QPointF(19, 15), 15);
    s.well(QRectF(90, 12, 314, 25), 8);         // file name (white text)
    s.well(QRectF(452, 3, 30, 30), 9);          // close
    s.bezel(QRectF(82, 46, 320, 240), 6, 10);   // picture
    s.sectionIcon(icons, video ? QStringLiteral("video") : QStringLiteral("gallery"),
                  QPointF(42, 76), 18);
    if (video) {
        // Sprocket holes beside the picture make the video window read as film.
        QPainter p(&s.image());
        p.setRenderHint(QPainter::Antialiasing);
        // Rows run from y = 56 to 264 in steps of 16, which gives 14 holes per side. The columns
        // at x 62 and 414 sit just outside the picture bezel, which spans x 82 to 402.
        for (int y = 56; y < 280; y += 16) {
            for (qreal x : {62.0, 414.0}) {
                p.fillPath(roundRect(QRectF(x, y, 8, 9), 2), pal::kDeep);
                p.setPen(QPen(withAlpha(pal::kEdgeHi, 60), 1.0));
                // The .5 puts the 1 px highlight on a single pixel row just below each hole.
                p.drawLine(QPointF(x + 1, y + 9.5), QPointF(x + 7, y + 9.5));
            }
        }
    }
    s.well(QRectF(196, 326, 91, 22), 11);       // position text
    s.bezel(QRectF(25, 355, 451, 90), 3, 6);    // thumbnail strip
    return s.finish();
}

}  // namespace

// The comparison is exact and case-sensitive. "photo" and "video" share viewerSkin, and any other
// kind gives the null image.
QImage paintSkin(const QString& kind, QSize size, const IconSet& icons) {
    if (kind == QLatin1String("main")) return mainSkin(size);
    if (kind == QLatin1String("compact")) return compactSkin(size);
    if (kind == QLatin1String("panel")) return panelSkin(size, icons);
    if (kind == QLatin1String("settings")) return settingsSkin(size, icons);
    if (kind == QLatin1String("mail")) return mailSkin(size, icons);
    if (kind == QLatin1String("photo")) return viewerSkin(size, icons, false);
    if (kind == QLatin1String("video")) return viewerSkin(size, icons, true);
    return {};
}

}  // namespace art
