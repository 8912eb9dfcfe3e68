/*
 * Turns a rendered image into bytes in the entry's format, either the headerless BGR stream or a
 * BMP or PNG encoded in memory. The bytes are then saved through QSaveFile. isOpaque decides
 * whether a PNG keeps its alpha channel.
 */
#include "PictureWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace art {

namespace {

bool isOpaque(const QImage& image) {
    // A format without alpha counts as opaque at once. Anything else is converted to straight
    // ARGB32 and scanned until the first pixel with alpha below 255.
    if (!image.hasAlphaChannel()) return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255) return false;
    }
    return true;
}

}  // namespace

QByteArray toRawBgr(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray out;
    // Exactly three bytes per pixel with no row padding, so a 640x480 image gives 921600 bytes.
    out.reserve(rgb.width() * rgb.height() * 3);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            out.append(static_cast<char>(qBlue(row[x])));
            out.append(static_cast<char>(qGreen(row[x])));
            out.append(static_cast<char>(qRed(row[x])));
        }
    }
    return out;
}

bool writePicture(const QImage& image, PictureFormat format, const QString& file, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = QStringLiteral("%1: %2").arg(file, why);
        return false;
    };
    // The parent folder is created first; mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return fail(QStringLiteral("cannot create folder"));
    QByteArray bytes;
    if (format == PictureFormat::RawBgr) {
        bytes = toRawBgr(image);
    } else {
        // Encoding into memory means an encoder failure returns before the target file is touched.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format == PictureFormat::Bmp24 ? "bmp" : "png");
        // RGB888 makes Qt write a 24-bit BMP and an opaque PNG without an alpha
        // channel (the default still picture is read as three colour planes);
        // other PNGs keep straight (unpremultiplied) alpha.
        const bool opaque = format == PictureFormat::Bmp24 || isOpaque(image);
        const QImage out = opaque ? image.convertToFormat(QImage::Format_RGB888)
                                  : image.convertToFormat(QImage::Format_ARGB32);
        if (!writer.write(out)) return fail(writer.errorString());
    }
    // Write-and-rename, so an interrupted build never leaves a half picture behind.
    QSaveFile f(file);
    // A short write or a failed commit discards the temporary file, and the old picture stays as
    // it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return fail(QStringLiteral("cannot write"));
    return true;
}

}  // namespace art
