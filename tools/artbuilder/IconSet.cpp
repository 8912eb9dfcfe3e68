/*
 * Keeps the raw SVG text of the line icons in memory, keyed by file base name, and rasterises one
 * on request. load must run first: before it, and for an unknown name or a size below 1, render
 * returns a blank transparent image.
 */
#include "IconSet.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>

namespace art {

bool IconSet::load(const QString& folder) {
    sources_.clear();
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.svg")}, QDir::Files)) {
        QFile f(dir.filePath(file));
        // The key is the base name up to the first dot, so files sharing one base name overwrite
        // each other. A file that cannot be opened is skipped without error.
        if (f.open(QIODevice::ReadOnly)) sources_.insert(QFileInfo(file).baseName(), f.readAll());
    }
    return !sources_.isEmpty();
}

QImage IconSet::render(const QString& name, int px, const QColor& color,
                       qreal minStrokePx) const {
    QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    auto it = sources_.find(name);
    if (it == sources_.end() || px < 1) return img;

    QString svg = QString::fromUtf8(it.value());
    // The colour's alpha is lost in the #rrggbb text, so it is applied through the painter opacity
    // below.
    svg.replace(QStringLiteral("currentColor"), color.name(QColor::HexRgb));
    // The sources use a 1.8 unit stroke on the 24 unit grid; thicken it for small sizes.
    const qreal unit = 24.0 / px;
    // Stroke width in grid units. At px 12 one pixel is 2 units, so 1.4 px becomes 2.8 and
    // replaces 1.8. At px 24 the minimum is 1.4 units, so 1.8 stays.
    const qreal stroke = std::max(1.8, minStrokePx * unit);
    // Only attributes written exactly as 1.8 are rewritten; other widths keep their size.
    static const QRegularExpression strokeRe(QStringLiteral("stroke-width=\"1\\.8\""));
    svg.replace(strokeRe, QStringLiteral("stroke-width=\"%1\"").arg(stroke, 0, 'f', 2));

    QSvgRenderer renderer(svg.toUtf8());
    if (!renderer.isValid()) return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(color.alphaF());
    renderer.render(&p, QRectF(0, 0, px, px));
    return img;
}

}  // namespace art
