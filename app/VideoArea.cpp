/*
 * Paints the borrowed display bitmap unscaled at the top left, so the bitmap must outlive this
 * widget.
 */
#include "app/VideoArea.h"

#include <QPainter>

namespace mirla {

VideoArea::VideoArea(const QImage* picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setObjectName(QStringLiteral("videoArea"));
    setProperty("ctrlId", 1004);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VideoArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, *picture_);
}

}  // namespace mirla
