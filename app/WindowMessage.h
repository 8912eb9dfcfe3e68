#pragma once
// A private window message as a Qt custom event: the event type is the
// message number, the two parameters travel with it.
#include <QEvent>
#include <QtGlobal>

namespace mirla {

class WindowMessage : public QEvent {
public:
    WindowMessage(int message, quintptr w, qintptr l)
        : QEvent(static_cast<QEvent::Type>(message)), wParam(w), lParam(l) {}
    const quintptr wParam;
    const qintptr lParam;
};

}  // namespace mirla
