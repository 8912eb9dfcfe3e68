#pragma once
// Lets QTextDocument place the guide's illustrations inline: a figure is one
// object character whose format names the figure and its width; the layout
// asks this handler for the size and calls it to paint, on whatever painter
// draws the page (the PDF writer's, so the drawing stays vector).
// Owned by the document builder; used on its thread only.
#include <QObject>
#include <QTextObjectInterface>

namespace mirla::help {

class FigureObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int kObjectType = QTextFormat::UserObject + 1;
    static constexpr int kNameProperty = QTextFormat::UserProperty + 1;
    static constexpr int kWidthProperty = QTextFormat::UserProperty + 2;

    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;
};

}  // namespace mirla::help
