#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QString>

namespace art {

// The line icons (SVG sources drawn on a 24 x 24 grid with stroke="currentColor").
// Owned by the renderer; used on its thread only.
class IconSet {
public:
    // Reads every *.svg of the folder; returns false when the folder has none.
    bool load(const QString& folder);
    bool contains(const QString& name) const { return sources_.contains(name); }
    QStringList names() const { return sources_.keys(); }

    // Renders icon name into a transparent px x px image in color. The stroke is
    // kept at least minStrokePx pixels wide so that tiny icons stay crisp.
    QImage render(const QString& name, int px, const QColor& color,
                  qreal minStrokePx = 1.4) const;

private:
    QMap<QString, QByteArray> sources_;
};

}  // namespace art
