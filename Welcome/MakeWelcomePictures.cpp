// welcome_pictures OUTDIR: draws stand-in pictures for the welcome window
// (135.png, the 258 x 91 background, and 144.png to 152.png, the nine frames
// of a walking figure), all with per-pixel alpha. Used at build time until
// the finished artwork is given through MIRLA_WELCOME_PICTURES_DIR.
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>

namespace {

QImage Background() {
    QImage image(258, 91, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A soft shadow under a rounded glass panel.
    for (int i = 6; i > 0; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 10));
        p.drawRoundedRect(QRectF(6 - i / 2.0, 8 - i / 2.0, 248 + i, 78 + i), 18, 18);
    }
    QLinearGradient glass(0, 4, 0, 84);
    glass.setColorAt(0, QColor(72, 132, 214, 235));
    glass.setColorAt(0.55, QColor(34, 78, 160, 225));
    glass.setColorAt(1, QColor(18, 40, 104, 215));
    p.setBrush(glass);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
    p.drawRoundedRect(QRectF(4, 4, 250, 78), 16, 16);
    // Highlight across the top half.
    QLinearGradient shine(0, 5, 0, 40);
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRoundedRect(QRectF(8, 6, 242, 34), 13, 13);
    // The floor the figure walks on.
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRectF(12, 76, 234, 3), 1.5, 1.5);
    // A camera lens in the top right corner.
    QRadialGradient lens(228, 24, 12);
    lens.setColorAt(0, QColor(160, 220, 255, 255));
    lens.setColorAt(0.6, QColor(30, 60, 120, 255));
    lens.setColorAt(1, QColor(10, 20, 40, 255));
    p.setBrush(lens);
    p.setPen(QPen(QColor(230, 240, 255, 220), 2));
    p.drawEllipse(QPointF(228, 24), 11, 11);
    return image;
}

// Frame k of the walk: limbs swing with the phase; sizes differ per frame.
QImage Frame(int k) {
    const int w = 50 + (k * 7) % 16;  // 50 to 65
    const int h = 57 + (k * 3) % 7;   // 57 to 63
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double phase = 2 * M_PI * k / 9.0;
    const double swing = 0.55 * qSin(phase);
    const double bob = 1.5 * qAbs(qCos(phase));
    const QPointF hip(w / 2.0, h - 20 - bob), neck(w / 2.0, h - 38 - bob);
    auto limb = [&](QPointF from, double angle, double length, const QColor& colour) {
        p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, from + QPointF(length * qSin(angle), length * qCos(angle)));
    };
    const QColor far(200, 120, 40), nearC(245, 160, 60), arm(250, 215, 170);
    limb(hip, -swing, 18, far);      // back leg
    limb(neck, swing, 15, arm.darker(120));
    p.setPen(QPen(QColor(250, 180, 70), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(neck, hip);           // body
    limb(hip, swing, 18, nearC);     // front leg
    limb(neck, -swing, 15, arm);
    p.setPen(QPen(QColor(120, 70, 30), 1.5));
    p.setBrush(QColor(255, 224, 189));
    p.drawEllipse(QPointF(w / 2.0 + 1, neck.y() - 9), 8, 8);  // head
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(w / 2.0 + 5, neck.y() - 10), 1.4, 1.4);  // eye, facing right
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: welcome_pictures OUTDIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) return 1;
    bool ok = Background().save(dir.filePath(QStringLiteral("135.png")));
    for (int k = 0; k < 9; ++k) ok = Frame(k).save(dir.filePath(QStringLiteral("%1.png").arg(144 + k))) && ok;
    return ok ? 0 : 1;
}
