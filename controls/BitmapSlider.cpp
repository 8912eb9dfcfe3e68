/*
 * Paints a two-picture level bar and maps positions to pixel columns and back by linear
 * interpolation over the widget width. Mouse presses and moves go through dragTo, which posts a
 * moving event only when the pixel column changes; a release or a handled key posts a moved event.
 * Every stored position passes through clamp, which accepts the range in either order. Events
 * reach the parent by posting, so they arrive after the current handler returns.
 */
#include "controls/BitmapSlider.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "controls/BitmapResource.h"
#include "controls/ControlId.h"
#include "controls/SliderEvent.h"

namespace mirla {

CBitmapSlider::CBitmapSlider(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

CBitmapSlider::~CBitmapSlider() = default;

bool CBitmapSlider::setChannelPictures(int channelId, int activeId) {
    const QPixmap channel = LoadBitmapResource(channelId);
    const QPixmap active = activeId != 0 ? LoadBitmapResource(activeId) : QPixmap();
    if (activeId != 0 && active.isNull()) {
        channel_ = QPixmap();
        active_ = QPixmap();
        update();
        return false;
    }
    return setChannelPixmaps(channel, active);
}

// Both pictures are cleared first, so a null channel leaves the slider with none; the widget is
// resized only on success.
bool CBitmapSlider::setChannelPixmaps(const QPixmap& channel, const QPixmap& active) {
    channel_ = QPixmap();
    active_ = QPixmap();
    if (channel.isNull()) {
        update();
        return false;
    }
    channel_ = channel;
    active_ = active;
    resize(channel_.size());
    update();
    return true;
}

void CBitmapSlider::setRange(int minimum, int maximum, bool repaint) {
    min_ = minimum;
    max_ = maximum;
    if (repaint) {
        update();
    }
}

void CBitmapSlider::setPosition(int position) {
    pos_ = clamp(position);
    update();
}

int CBitmapSlider::setPageSize(int size) {
    const int previous = page_;
    page_ = size;
    return previous;
}

void CBitmapSlider::setFocusRectDrawing(bool on, bool repaint) {
    drawFocusRect_ = on;
    if (repaint) {
        update();
    }
}

// Example: range 0..100, width 200, position 25 gives share 0.25 and pixel 50. A position outside
// the range maps outside 0..width.
int CBitmapSlider::pixelOf(int position) const {
    if (max_ == min_) {
        return 0;
    }
    const double share = static_cast<double>(position - min_) / static_cast<double>(max_ - min_);
    return static_cast<int>(share * width());
}

int CBitmapSlider::positionOf(int pixel) const {
    if (width() <= 0) {
        return min_;
    }
    // Inverse of pixelOf, truncated: with width 200 and range 0..100, pixel 51 gives 25.5 and then
    // 25, so neighbouring pixels can share one position.
    const double share = static_cast<double>(pixel) / static_cast<double>(width());
    return static_cast<int>(share * (max_ - min_) + min_);
}

int CBitmapSlider::clamp(int position) const {
    // Taking min and max lets a reversed range such as 100..0 clamp like 0..100; std::clamp needs
    // its low bound not above its high one.
    return std::clamp(position, std::min(min_, max_), std::max(min_, max_));
}

QSize CBitmapSlider::sizeHint() const {
    return channel_.isNull() ? QSize(100, 8) : channel_.size();
}

void CBitmapSlider::paintEvent(QPaintEvent* /*e*/) {
    QPainter p(this);
    if (!channel_.isNull()) {
        if (!active_.isNull() && isEnabled()) {
            // The filled picture covers columns 0 to split, the empty one from split to the right
            // edge.
            const int split = pixelOf(pos_);
            const int right = channel_.width() - split;
            // A zero source width would make the painter take the whole
            // picture, so empty parts are skipped.
            if (right > 0) p.drawPixmap(split, 0, channel_, split, 0, right, channel_.height());
            if (split > 0) p.drawPixmap(0, 0, active_, 0, 0, split, active_.height());
        } else {
            p.drawPixmap(0, 0, channel_);
        }
    }
    if (drawFocusRect_ && hasFocus() && isEnabled()) {
        QStyleOptionFocusRect opt;
        opt.initFrom(this);
        opt.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
    }
}

void CBitmapSlider::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    // Qt keeps the pointer with this widget until the button is released.
    setFocus(Qt::MouseFocusReason);
    dragging_ = true;
    dragTo(e->position().toPoint().x());
    update();
}

void CBitmapSlider::mouseMoveEvent(QMouseEvent* e) {
    if (dragging_) {
        dragTo(e->position().toPoint().x());
    }
}

void CBitmapSlider::mouseReleaseEvent(QMouseEvent* e) {
    // A release that does not end a left-button drag of this slider goes to the base class and
    // posts nothing.
    if (e->button() != Qt::LeftButton || !dragging_) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    dragging_ = false;
    update();
    post(SliderEvent::kMoved);
}

void CBitmapSlider::dragTo(int x) {
    // The pointer may leave the widget while held; clamping to 0..width pins the position at an
    // end, and nothing is posted while the column is unchanged.
    const int px = std::clamp(x, 0, width());
    if (px != pixelOf(pos_)) {
        pos_ = clamp(positionOf(px));
        update();
        post(SliderEvent::kMoving);
    }
}

void CBitmapSlider::keyPressEvent(QKeyEvent* e) {
    int next = pos_;
    switch (e->key()) {
        case Qt::Key_PageUp:
            next = pos_ - page_;
            break;
        case Qt::Key_PageDown:
            next = pos_ + page_;
            break;
        case Qt::Key_End:
            next = max_;
            break;
        case Qt::Key_Home:
            next = min_;
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            next = pos_ - 1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            next = pos_ + 1;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Kept, so that Enter on the slider cannot press the window's
            // default button.
            e->accept();
            return;
        default:
            QWidget::keyPressEvent(e);
            return;
    }
    // Every handled key posts a moved event, even when clamping leaves the position unchanged, as
    // with Home at the minimum.
    pos_ = clamp(next);
    update();
    post(SliderEvent::kMoved);
    e->accept();
}

void CBitmapSlider::focusInEvent(QFocusEvent* e) {
    update();
    QWidget::focusInEvent(e);
}

void CBitmapSlider::focusOutEvent(QFocusEvent* e) {
    update();
    QWidget::focusOutEvent(e);
}

void CBitmapSlider::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) {
        // Disabling mid-drag ends the drag without posting a moved event; the later release then
        // falls through to the base class.
        if (!isEnabled() && dragging_) {
            dragging_ = false;
        }
        update();
    }
    QWidget::changeEvent(e);
}

// Without a parent the event is dropped. pos_ is read now, so the event carries the position at
// posting time, and the id is 0 when the ctrlId property is unset.
void CBitmapSlider::post(int type) const {
    QWidget* parent = parentWidget();
    if (parent == nullptr) {
        return;
    }
    QCoreApplication::postEvent(
        parent, new SliderEvent(static_cast<QEvent::Type>(type), ControlId(this), pos_));
}

}  // namespace mirla
