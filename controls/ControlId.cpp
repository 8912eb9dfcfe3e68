/*
 * Stores and reads a control's identifier as a dynamic Qt property; a null control or a value that
 * does not convert to int reads as 0.
 */
#include "controls/ControlId.h"

#include <QObject>
#include <QVariant>

namespace mirla {

void SetControlId(QObject& control, int id, const QString& name) {
    control.setProperty(kCtrlIdProperty, id);
    control.setObjectName(name);
}

int ControlId(const QObject* control) {
    if (control == nullptr) {
        return 0;
    }
    bool ok = false;
    const int id = control->property(kCtrlIdProperty).toInt(&ok);
    return ok ? id : 0;
}

}  // namespace mirla
