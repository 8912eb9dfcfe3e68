/*
 * Loads pictures with face boxes for the evaluation and stores each as three 8-bit planes.
 * LoadSequence pairs the sorted JPEG frames of an OTB-style folder one-to-one with the lines of
 * groundtruth_rect.txt and brings every frame to 320 x 240. LoadStills reads single pictures,
 * either listed with boxes in an imglab XML file or every picture of a folder without boxes,
 * scaled by one factor. Both convert through ToPicture and scale each box by the same factors as
 * its picture, so boxes stay in the coordinates of the picture as searched; on failure they set
 * error and may leave out partly filled.
 */
#include "EvalData.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>

namespace faceeval {
namespace {

// Resizes to exactly width x height, ignoring aspect ratio, and splits the RGB32 pixels into
// row-major planes in blue, green, red order.
Picture ToPicture(const QImage& source, int width, int height, const std::string& name) {
    QImage img = source.convertToFormat(QImage::Format_RGB32);
    if (img.width() != width || img.height() != height)
        img = img.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Picture p;
    p.name = name;
    p.width = width;
    p.height = height;
    const std::size_t plane = static_cast<std::size_t>(width) * height;
    p.planar.resize(3 * plane);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            p.planar[at] = static_cast<std::uint8_t>(qBlue(row[x]));
            p.planar[plane + at] = static_cast<std::uint8_t>(qGreen(row[x]));
            p.planar[2 * plane + at] = static_cast<std::uint8_t>(qRed(row[x]));
        }
    }
    return p;
}

}  // namespace

// Intersection over union; disjoint boxes give 0 through the clamped overlap, and zero-area boxes
// give 0 instead of a division by zero. Example: (0,0,10,10) and (5,5,10,10) overlap 5 x 5 = 25
// over 100 + 100 - 25 = 175, about 0.14.
double IoU(const Box& a, const Box& b) {
    const double ix = std::max(0.0, std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x));
    const double iy = std::max(0.0, std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y));
    const double inter = ix * iy;
    const double uni = a.w * a.h + b.w * b.h - inter;
    return uni > 0 ? inter / uni : 0.0;
}

bool LoadSequence(const std::string& folder, const std::string& name, PictureSet& out,
                  std::string& error) {
    QFile truth(QString::fromStdString(folder + "/groundtruth_rect.txt"));
    // The comma expression sets the message and returns false in one statement.
    if (!truth.open(QIODevice::ReadOnly)) return error = "no groundtruth_rect.txt in " + folder, false;
    std::vector<Box> boxes;
    const QRegularExpression sep("[,\\s]+");
    for (const QString& line : QString::fromUtf8(truth.readAll()).split('\n')) {
        const QStringList v = line.trimmed().split(sep, Qt::SkipEmptyParts);
        // Lines without exactly four numbers, blank ones included, are skipped, so box k pairs
        // with the k-th valid line.
        if (v.size() != 4) continue;
        // OTB boxes are 1-based.
        boxes.push_back({v[0].toDouble() - 1, v[1].toDouble() - 1, v[2].toDouble(), v[3].toDouble()});
    }
    QDir dir(QString::fromStdString(folder + "/img"));
    const QStringList files = dir.entryList({"*.jpg"}, QDir::Files, QDir::Name);
    // Frames are paired with boxes by sorted file name, so the two counts must agree.
    if (files.isEmpty() || files.size() != static_cast<qsizetype>(boxes.size()))
        return error = "frames and boxes do not match in " + folder, false;
    out.name = name;
    out.sequence = true;
    for (qsizetype k = 0; k < files.size(); ++k) {
        QImage img(dir.filePath(files[k]));
        if (img.isNull()) return error = "cannot read " + files[k].toStdString(), false;
        // Factors come from the frame's own size; a 640 x 480 frame gives 0.5 in both, halving its
        // box.
        const double sx = 320.0 / img.width();
        const double sy = 240.0 / img.height();
        Picture p = ToPicture(img, 320, 240, files[k].toStdString());
        const Box& b = boxes[static_cast<std::size_t>(k)];
        p.truth.push_back({b.x * sx, b.y * sy, b.w * sx, b.h * sy});
        out.pictures.push_back(std::move(p));
    }
    return true;
}

bool LoadStills(const std::string& folder, const std::string& xmlName, const std::string& name,
                double scale, PictureSet& out, std::string& error) {
    out.name = name;
    out.sequence = false;
    QDir dir(QString::fromStdString(folder));
    auto add = [&](const QString& file, const std::vector<Box>& boxes) {
        QImage img(dir.filePath(file));
        if (img.isNull()) return false;
        // Rounded scaled size of at least 1 pixel: 250 pixels at scale 1.4 give 350.
        const int w = std::max(1, static_cast<int>(img.width() * scale + 0.5));
        const int h = std::max(1, static_cast<int>(img.height() * scale + 0.5));
        Picture p = ToPicture(img, w, h, file.toStdString());
        for (const Box& b : boxes) p.truth.push_back({b.x * scale, b.y * scale, b.w * scale, b.h * scale});
        out.pictures.push_back(std::move(p));
        return true;
    };
    // Without an XML name every .jpg and .png of the folder is loaded with no boxes.
    if (xmlName.empty()) {
        for (const QString& f : dir.entryList({"*.jpg", "*.png"}, QDir::Files, QDir::Name))
            if (!add(f, {})) return error = "cannot read " + f.toStdString(), false;
        return true;
    }
    QFile xml(dir.filePath(QString::fromStdString(xmlName)));
    if (!xml.open(QIODevice::ReadOnly)) return error = "cannot read " + xmlName, false;
    QXmlStreamReader reader(&xml);
    QString file;
    std::vector<Box> boxes;
    while (!reader.atEnd()) {
        reader.readNext();
        // Boxes are gathered between an image start tag and its end tag; the picture is loaded at
        // the end tag.
        if (reader.isStartElement() && reader.name() == QLatin1String("image")) {
            file = reader.attributes().value("file").toString();
            boxes.clear();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("box")) {
            const auto a = reader.attributes();
            boxes.push_back({a.value("left").toDouble(), a.value("top").toDouble(),
                             a.value("width").toDouble(), a.value("height").toDouble()});
        } else if (reader.isEndElement() && reader.name() == QLatin1String("image")) {
            if (!add(file, boxes)) return error = "cannot read " + file.toStdString(), false;
        }
    }
    // Success unless the reader stopped on an XML error; pictures added before that stay in out.
    return !reader.hasError() || (error = "bad XML " + xmlName, false);
}

}  // namespace faceeval
