/*
 * Draws the pictures of the Welcome program: a translucent card background with the brand, a
 * ground line and loading dots, and nine frames of a small camera figure walking on the spot.
 * paintWelcome reads the kind from args[0]. For "walker" it also reads the frame number from
 * args[1] and checks it against kWalkFrames. Frame coordinates are local to the frame, and kFeetY
 * ties the two pictures together: the background puts its ground line at 25 + kFeetY, so changing
 * kFeetY moves the feet and the line together.
 */
#include "WelcomePainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QStringList>
#include <QtMath>
#include <cmath>

#include "PaintKit.h"

namespace art {

namespace {

// Sets both the phase step, which is 360/9 = 40 degrees per frame, and the frame range that
// paintWelcome accepts.
constexpr int kWalkFrames = 9;
constexpr qreal kFeetY = 56.0;   // local to a frame; 25 + 56 = 81 on the background
constexpr qreal kCentreX = 26.0;

QImage background(QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    // The card leaves a margin of 3 px left and right, 2 px at the top and 4 px at the bottom,
    // since 2 + (h - 6) = h - 4.
    const QRectF cardRect(3, 2, size.width() - 6, size.height() - 6);
    const QPainterPath cardPath = roundRect(cardRect, 16);
    // The shadow goes onto the image before the painter opens, so the card fill covers all of it
    // except the part that shows around the edge.
    softShadow(img, cardPath, QPointF(0, 2), 4, QColor(0, 0, 0, 150));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, cardPath, QColor(0x2e, 0x33, 0x3a, 245), QColor(0x17, 0x1a, 0x1e, 245));
    p.setPen(QPen(QColor(255, 255, 255, 36), 1.0));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset and the radius of 15.5 keep the 1 px rim on whole pixels just inside
    // the card's outline.
    p.drawPath(roundRect(cardRect.adjusted(0.5, 0.5, -0.5, -0.5), 15.5));
    // Brand in the top left corner.
    const QPointF mark(20, 14);
    // Centring the gradient 2 px up and left of the mark puts the bright spot towards the top
    // left.
    QRadialGradient g(mark - QPointF(2, 2), 9);
    g.setColorAt(0, pal::kAccentHi);
    g.setColorAt(1, pal::kAccentLo);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(mark, 6.5, 6.5);
    p.setBrush(pal::kDeep);
    p.drawEllipse(mark, 3.6, 3.6);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(withAlpha(pal::kInk, 230));
    p.drawText(QPointF(31, 18.5), QStringLiteral("Mirla"));
    // The ground the figure walks on: a warm line fading out at both ends.
    const qreal groundY = 25 + kFeetY + 0.5;
    // A horizontal gradient spans the card less 8 px at each end. It is transparent at both ends
    // and reaches alpha 170 in the middle.
    QLinearGradient ground(QPointF(cardRect.left() + 8, 0), QPointF(cardRect.right() - 8, 0));
    ground.setColorAt(0, withAlpha(pal::kAccent, 0));
    ground.setColorAt(0.5, withAlpha(pal::kAccent, 170));
    ground.setColorAt(1, withAlpha(pal::kAccent, 0));
    p.setPen(QPen(QBrush(ground), 1.5));
    p.drawLine(QPointF(cardRect.left() + 8, groundY), QPointF(cardRect.right() - 8, groundY));
    // Loading dots in the top right corner.
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        // The three dots sit 9 px apart, starting 40 px from the right edge. Their alpha rises 80,
        // 150, 220 from left to right.
        p.setBrush(withAlpha(pal::kAccentHi, 80 + 70 * i));
        p.drawEllipse(QPointF(size.width() - 40 + 9 * i, 14), 2.4, 2.4);
    }
    return img;
}

void limb(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& c) {
    // Round caps and joins keep the ends of each limb rounded.
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
}

QImage walker(int frame, QSize size) {
    QImage img = newCanvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Frame 0 has phase 0. Frame 2 has phase 80 degrees, so swing is about 0.985 and bob is about
    // -0.35.
    const qreal phase = 2 * M_PI * frame / kWalkFrames;
    const qreal swing = std::sin(phase);
    // bob ranges from 0 to -2. At frame 0, cos is 1, so the body is drawn 2 px higher.
    const qreal bob = -2.0 * std::abs(std::cos(phase));  // highest when the legs pass
    const QColor limbColour(0x2a, 0x2e, 0x35);
    const qreal bodyTop = 15 + bob;
    const qreal bodyBottom = bodyTop + 27;
    // Ground shadow.
    QRadialGradient shadow(QPointF(kCentreX, kFeetY), 16);
    shadow.setColorAt(0, QColor(0, 0, 0, 110));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(kCentreX, kFeetY), 16, 3.5);
    // Legs: the lifted one bends up, the other stands on the ground.
    for (int side : {-1, 1}) {
        // Only the foot on the side that matches the sign of swing lifts, by up to 6 px. At frame
        // 2 the right foot rises about 5.9 px and the left one stays on the ground.
        const qreal lift = std::max(0.0, side * swing) * 6.0;
        const QPointF hip(kCentreX + side * 7, bodyBottom - 2);
        const QPointF foot(kCentreX + side * 8, kFeetY - 2 - lift);
        limb(p, hip, foot, 4.5, limbColour);
        p.setPen(Qt::NoPen);
        p.setBrush(pal::kAccentLo);
        p.drawRoundedRect(QRectF(foot.x() - 5, foot.y() - 1.5, 10, 4.5), 2.2, 2.2);
    }
    // Arms swing against the legs; the right one reaches further out.
    const QPointF lShoulder(kCentreX - 15, bodyTop + 11);
    const QPointF rShoulder(kCentreX + 15, bodyTop + 11);
    // The left arm always swings outward and up by the swing amount. The right arm reaches out
    // only while swing is positive, and it drops lower (dy up to 16) while swing is negative.
    limb(p, lShoulder, lShoulder + QPointF(-5 - 2 * swing, 11 - 2 * std::abs(swing)), 4.0, limbColour);
    limb(p, rShoulder, rShoulder + QPointF(5 + 6 * std::max(0.0, swing), 11 - 5 * swing), 4.0,
         limbColour);
    // Body: a little graphite camera with a warm lens for a face.
    const QRectF body(kCentreX - 16, bodyTop, 32, 27);
    fillVertical(p, roundRect(body, 8), QColor(0x4a, 0x51, 0x5c), QColor(0x25, 0x29, 0x2f));
    p.setPen(QPen(QColor(255, 255, 255, 50), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 7.5));
    const QPointF lens(kCentreX, bodyTop + 13);
    QRadialGradient ring(lens - QPointF(3, 3), 12);
    ring.setColorAt(0, pal::kAccentHi);
    ring.setColorAt(1, pal::kAccentLo);
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(lens, 9, 9);
    p.setBrush(pal::kDeep);
    p.drawEllipse(lens, 5.4, 5.4);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(lens + QPointF(-1.8, -1.8), 1.6, 1.6);
    // Antenna with a blinking tip.
    limb(p, QPointF(kCentreX + 6, bodyTop), QPointF(kCentreX + 9, bodyTop - 8), 1.6, limbColour);
    p.setPen(Qt::NoPen);
    // The tip is bright on frames 0, 3 and 6 and plain on the others.
    p.setBrush(frame % 3 == 0 ? pal::kAccentHi : pal::kAccent);
    p.drawEllipse(QPointF(kCentreX + 9, bodyTop - 9), 2.6, 2.6);
    return img;
}

}  // namespace

QImage paintWelcome(const QStringList& args, QSize size) {
    // A missing argument gives an empty string, which matches no kind and returns the null image.
    const QString kind = args.value(0);
    if (kind == QLatin1String("back")) return background(size);
    if (kind == QLatin1String("walker")) {
        bool ok = false;
        // Non-numeric text sets ok to false, so it is rejected along with numbers outside 0 to 8.
        const int frame = args.value(1).toInt(&ok);
        if (!ok || frame < 0 || frame >= kWalkFrames) return {};
        return walker(frame, size);
    }
    return {};
}

}  // namespace art
