/*
 * Serves QTextDocument layout for figure objects: the size comes from the format's width and the
 * named figure's design aspect ratio, and painting is handed to DrawFigure.
 */
#include "FigureObject.h"

#include "Figures.h"

namespace mirla::help {

QSizeF FigureObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    const auto design = FigureDesignSize(format.stringProperty(kNameProperty));
    const double width = format.doubleProperty(kWidthProperty);
    // Returns a null size for an unknown name or a width that is not positive. For width 400 and a
    // 1000 × 300 design, the height is 120.
    if (!design || width <= 0) return {};
    return {width, width * design->height() / design->width()};
}

void FigureObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                              const QTextFormat& format) {
    DrawFigure(*painter, format.stringProperty(kNameProperty), rect);
}

}  // namespace mirla::help
