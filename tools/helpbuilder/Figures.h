#pragma once
// The named illustrations of the user guide. A guide source places one with
// ![](figure:NAME); the document builder asks for its design size (which
// fixes its aspect ratio) and has it drawn, as vectors, where the layout put
// it. Stateless; any thread.
#include <QPainter>
#include <QSizeF>
#include <QStringList>
#include <optional>

namespace mirla::help {

QStringList FigureNames();

// Size of the figure's own coordinate space, or nothing for an unknown name.
std::optional<QSizeF> FigureDesignSize(const QString& name);

// Draws the figure scaled into target; false for an unknown name.
bool DrawFigure(QPainter& painter, const QString& name, const QRectF& target);

}  // namespace mirla::help
