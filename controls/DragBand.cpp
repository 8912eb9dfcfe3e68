#include "controls/DragBand.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace mirla {

DragBand::DragBand(QWidget& window, const QRect& band)
    : QObject(&window), window_(window), band_(band) {
    // Moves without a button held must reach the window for the cursor.
    window_.setMouseTracking(true);
    window_.installEventFilter(this);
}

DragBand::~DragBand() = default;

bool DragBand::eventFilter(QObject* watched, QEvent* e) {
    if (watched != &window_) {
        return false;
    }
    switch (e->type()) {
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(e);
            if (dragging_) {
                window_.move(me->globalPosition().toPoint() - grabOffset_);
                return true;
            }
            // Only on a change: the window keeps whatever cursor it had until
            // the pointer first enters the band.
            const bool inBand = contains(me->position().toPoint());
            if (inBand != cursorShown_) {
                cursorShown_ = inBand;
                if (inBand) {
                    window_.setCursor(Qt::SizeAllCursor);
                } else {
                    window_.unsetCursor();
                }
            }
            return false;
        }
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() != Qt::LeftButton || !contains(me->position().toPoint())) {
                return false;
            }
            cursorShown_ = true;
            window_.setCursor(Qt::SizeAllCursor);
            // The window system moves the window where it can; elsewhere
            // (offscreen, some X window managers) the window follows the
            // pointer itself.
            QWindow* handle = window_.windowHandle();
            if (handle == nullptr || !handle->startSystemMove()) {
                dragging_ = true;
                grabOffset_ = me->globalPosition().toPoint() - window_.pos();
            }
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (dragging_ && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                dragging_ = false;
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace mirla
