#include "effects/PictureLoading.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstring>

#include "effects/kernels/Resample.h"

namespace mirla {
namespace {

// A QImage on the picture's own pixels (no copy): the byte order of
// ARGB32_Premultiplied on a little-endian machine is blue, green, red, alpha.
QImage Wrap(Bitmap32& picture) {
    // The QImage does not own this buffer, so painting through it changes the picture itself; it
    // must not outlive the picture.
    QImage image(picture.bits(), picture.width(), picture.height(), picture.stride(),
                 QImage::Format_ARGB32_Premultiplied);
    // Point sizes are meant at the usual 96 dots per inch of the screen.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

}  // namespace

bool DecodePicture(const QString& path, Bitmap32& out) {
    // The output is emptied first, so every false return below leaves it empty.
    out = Bitmap32();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return false;
    // After conversion each scan line has the byte layout of Bitmap32, so each row is copied as it
    // is, out.stride() bytes at a time.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return false;
    out.allocate(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(out.row(y), image.constScanLine(y), static_cast<std::size_t>(out.stride()));
    }
    return true;
}

void RenderStretched(const Bitmap32& source, int width, int height, int drawW, int drawH,
                     Bitmap32& out) {
    // The picture is allocated before the early return, so an empty source or an empty rectangle
    // still gives a transparent picture of the requested size.
    out.allocate(width, height);
    if (source.empty() || drawW <= 0 || drawH <= 0) return;
    // The rectangle is clamped so the view stays inside the output: drawW 400 on a width of 320
    // becomes 320.
    drawW = std::min(drawW, width);
    drawH = std::min(drawH, height);
    // The target view covers the top-left drawW x drawH pixels but keeps the output's full row
    // stride.
    ResamplePicture(source.view(), PixelView{out.bits(), drawW, drawH, out.stride()});
}

void DrawMissingOutline(Bitmap32& picture) {
    if (picture.empty()) return;
    QImage image = Wrap(picture);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(255, 0, 0, 255), 4.0));
    painter.setBrush(Qt::NoBrush);
    // The rectangle runs along the picture's edge, so the outer half of the 4-pixel pen falls
    // outside and is clipped.
    painter.drawRect(QRectF(0, 0, picture.width(), picture.height()));
}

void DrawMissingText(Bitmap32& picture, const QString& text, double points, int centreX,
                     int top) {
    if (picture.empty()) return;
    QImage image = Wrap(picture);
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);  // the fallback family when Arial is missing
    font.setPointSizeF(points);
    painter.setFont(font);
    painter.setPen(QColor(255, 0, 0, 255));
    // Metrics are taken against the image, so its 96 dots per inch decide the pixel size of the
    // point size.
    const QFontMetrics metrics(font, &image);
    const int width = metrics.horizontalAdvance(text);
    // drawText places the baseline, so adding the ascent puts the top of the text at top; text 101
    // pixels wide centred on 160 starts at 110.
    painter.drawText(QPoint(centreX - width / 2, top + metrics.ascent()), text);
}

}  // namespace mirla
