/*
 * Builds slider notification events and recognises them again: From checks for kMoving or kMoved
 * before the downcast, so any other event gives null.
 */
#include "controls/SliderEvent.h"

namespace mirla {

SliderEvent::SliderEvent(QEvent::Type type, int controlId, int position)
    : QEvent(type), controlId_(controlId), position_(position) {}

SliderEvent::~SliderEvent() = default;

const SliderEvent* SliderEvent::From(const QEvent* e) {
    if (e == nullptr || (e->type() != kMoving && e->type() != kMoved)) {
        return nullptr;
    }
    return static_cast<const SliderEvent*>(e);
}

}  // namespace mirla
