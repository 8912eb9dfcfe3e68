#pragma once
// Every control of a window carries its dialog identifier (the number the
// handlers and the remote-control commands know it by) as the dynamic
// property "ctrlId", and a readable objectName for tests and debugging.
#include <QString>

class QObject;

namespace mirla {

inline constexpr const char* kCtrlIdProperty = "ctrlId";

// Sets both the identifier and the object name.
void SetControlId(QObject& control, int id, const QString& name);

// The identifier of a control, or 0 when it has none.
int ControlId(const QObject* control);

}  // namespace mirla
