#pragma once
// The notification a CBitmapSlider posts to its parent: the event type is the
// message number (moving while dragged, moved when a drag or a key ends), and
// it carries the slider's control id and the position. Created by the slider,
// owned and deleted by Qt's event queue; main thread only.
#include <QEvent>

namespace mirla {

class SliderEvent : public QEvent {
public:
    static constexpr QEvent::Type kMoving = static_cast<QEvent::Type>(0x28D1);
    static constexpr QEvent::Type kMoved = static_cast<QEvent::Type>(0x28D2);

    SliderEvent(QEvent::Type type, int controlId, int position);
    ~SliderEvent() override;

    int controlId() const { return controlId_; }
    int position() const { return position_; }

    // The slider event behind `e`, or null when `e` is something else.
    static const SliderEvent* From(const QEvent* e);

private:
    int controlId_;
    int position_;
};

}  // namespace mirla
