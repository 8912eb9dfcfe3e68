#pragma once
// The drag band of the caption-less skinned windows: a strip along the top
// (client x 1 to 569, y 1 to 29) where the cursor is the four-way arrow and a
// left press moves the window with the mouse. Pixel row and column 0 are the
// window's outline and do not start a drag.
//
// Ownership: installed as an event filter on its window and a child of it;
// it dies with the window. Main (GUI) thread only.
#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

namespace mirla {

class DragBand : public QObject {
    Q_OBJECT

public:
    static constexpr QRect kDefaultBand{1, 1, 569, 29};

    // Installs itself on `window`, which must be a top-level widget.
    explicit DragBand(QWidget& window, const QRect& band = kDefaultBand);
    ~DragBand() override;

    bool contains(QPoint clientPos) const { return band_.contains(clientPos); }
    bool isDragging() const { return dragging_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget& window_;
    QRect band_;
    bool dragging_ = false;
    bool cursorShown_ = false;  // the four-way arrow is set on the window
    QPoint grabOffset_;  // pointer position relative to the window's top-left
};

}  // namespace mirla
