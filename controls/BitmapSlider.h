#pragma once
// CBitmapSlider: a level bar drawn from two pictures, the empty channel and
// the filled (active) channel. Left of the position the filled picture shows,
// right of it the empty one. The user sets it by clicking or dragging anywhere
// on the bar or with the keyboard; every change is posted to the parent as a
// SliderEvent (0x28D1 while dragging, 0x28D2 when a drag or a key ends) with
// the slider's "ctrlId".
//
// Ownership: a child of its window (Qt parent); it owns its two pictures.
// Main (GUI) thread only. The enabled flag is the widget's own: disabling it
// with setEnabled / enable ends a drag.
#include <QPixmap>
#include <QWidget>

namespace mirla {

class CBitmapSlider : public QWidget {
    Q_OBJECT

public:
    explicit CBitmapSlider(QWidget* parent = nullptr);
    ~CBitmapSlider() override;

    // Loads the pictures by bitmap resource id (active 0 = none) and resizes
    // the control to the channel picture without moving it. A channel that
    // cannot be loaded leaves the slider without pictures; an active picture
    // that cannot be loaded drops the channel as well. Both give false.
    bool setChannelPictures(int channelId, int activeId);
    bool setChannelPixmaps(const QPixmap& channel, const QPixmap& active);
    bool hasChannel() const { return !channel_.isNull(); }
    bool hasActiveChannel() const { return !active_.isNull(); }

    void setRange(int minimum, int maximum, bool repaint);
    int minimum() const { return min_; }
    int maximum() const { return max_; }

    // Clamped to the range; repaints. Posts nothing.
    void setPosition(int position);
    int position() const { return pos_; }

    // Returns the previous page size.
    int setPageSize(int size);
    int pageSize() const { return page_; }

    void enable(bool on) { setEnabled(on); }
    void setFocusRectDrawing(bool on, bool repaint);
    bool isDragging() const { return dragging_; }

    // The pixel column of a position, and the position of a pixel column
    // (floating point, truncated toward zero). An empty range maps every
    // pixel to the minimum and every position to pixel 0.
    int pixelOf(int position) const;
    int positionOf(int pixel) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void dragTo(int x);
    void post(int type) const;
    int clamp(int position) const;

    int min_ = 0;
    int max_ = 100;
    int pos_ = 0;
    int page_ = 20;
    bool dragging_ = false;
    bool drawFocusRect_ = true;
    QPixmap channel_;
    QPixmap active_;
};

}  // namespace mirla
