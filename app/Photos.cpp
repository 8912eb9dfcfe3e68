#include "app/Photos.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <ctime>

namespace mirla {

QString FormatLocalTime(const char* pattern) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return {};
    char text[129];
    const std::size_t n = std::strftime(text, sizeof text - 1, pattern, &local);
    if (n == 0) return {};
    return QString::fromLocal8Bit(text, static_cast<qsizetype>(n));
}

QString PhotoFileName(const QString& folder, const QString& time,
                      const std::function<bool(const QString&)>& exists) {
    QString name = QStringLiteral("%1/photo_%2.jpg").arg(folder, time);
    for (int k = 1; exists(name); ++k) {
        name = QStringLiteral("%1/photo_%2_%3.jpg").arg(folder, time).arg(k);
    }
    return name;
}

int FindEncoder(const QString& mimeType) {
    const auto types = QImageWriter::supportedMimeTypes();
    for (qsizetype i = 0; i < types.size(); ++i) {
        if (QString::fromLatin1(types[i]) == mimeType) return static_cast<int>(i);
    }
    return -1;
}

QString SavePhoto(const QString& folder, const Bitmap32& bitmap) {
    const QString time = FormatLocalTime("%Y%m%d%H%M%S");
    const QString name =
        PhotoFileName(folder, time, [](const QString& n) { return QFileInfo::exists(n); });
    const int encoder = FindEncoder(QStringLiteral("image/jpeg"));
    // The bitmap's fourth byte is not transparency on the picture path.
    const QImage picture(bitmap.bits(), bitmap.width(), bitmap.height(), bitmap.stride(),
                         QImage::Format_RGB32);
    // A new account may have no documents folder yet; a photo must not be
    // lost for that, so the whole path is made.
    QDir().mkpath(folder);
    if (encoder >= 0) {
        QImageWriter writer(name, "jpeg");
        writer.setQuality(100);
        writer.write(picture);
    }
    return name;
}

}  // namespace mirla
