/*
 * Maps each figure name to its design size and painter function in one fixed table, which all
 * three public functions search by name. DrawFigure saves the painter, maps the figure's design
 * space onto the target rectangle, clips to that space, runs the figure's painter and restores the
 * state, so a figure's transforms and clips never reach the caller.
 */
#include "Figures.h"

#include <array>

#include "FigureParts.h"

namespace mirla::help {
namespace {

struct FigureEntry {
    const char* name;
    QSizeF size;
    void (*draw)(QPainter&);
};

// FigureNames returns the names in this order. Find returns the first matching entry, so any later
// entry with the same name could never be reached.
const std::array<FigureEntry, 12> kFigures{{
    {"cover", {600, 540}, fig::FigCover},
    {"main-window", {900, 600}, fig::FigMainWindow},
    {"categories", {1000, 290}, fig::FigCategories},
    {"image-effects", {1000, 190}, fig::FigImageEffects},
    {"burst", {1000, 360}, fig::FigBurst},
    {"recording", {1000, 400}, fig::FigRecording},
    {"gallery", {1000, 480}, fig::FigGallery},
    {"viewer", {1000, 500}, fig::FigViewer},
    {"mail", {1000, 560}, fig::FigMail},
    {"settings", {1000, 600}, fig::FigSettings},
    {"virtual-camera", {1000, 300}, fig::FigVirtualCamera},
    {"compact", {1000, 500}, fig::FigCompact},
}};

// Linear search by exact, case-sensitive name; nullptr for an unknown name.
const FigureEntry* Find(const QString& name) {
    for (const auto& entry : kFigures) {
        if (name == QLatin1String(entry.name)) return &entry;
    }
    return nullptr;
}

}  // namespace

QStringList FigureNames() {
    QStringList names;
    for (const auto& entry : kFigures) names << QString::fromLatin1(entry.name);
    return names;
}

std::optional<QSizeF> FigureDesignSize(const QString& name) {
    const FigureEntry* entry = Find(name);
    if (!entry) return std::nullopt;
    return entry->size;
}

bool DrawFigure(QPainter& painter, const QString& name, const QRectF& target) {
    const FigureEntry* entry = Find(name);
    if (!entry) return false;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    // Each axis is scaled on its own. For example, the cover (600 x 540) drawn into a 300 x 270
    // target scales by 0.5 both ways. A target with another aspect ratio stretches the figure,
    // which is why callers derive the height from FigureDesignSize.
    painter.scale(target.width() / entry->size.width(), target.height() / entry->size.height());
    // Intersect: the page body may already be clipped by the caller.
    painter.setClipRect(QRectF(QPointF(0, 0), entry->size), Qt::IntersectClip);
    entry->draw(painter);
    painter.restore();
    return true;
}

}  // namespace mirla::help
