#pragma once
// The camera's settings as a small dialog: a slider per integer control, a
// check box per on/off control and a list per menu control; every change is
// applied at once through the given setter. Owned by whoever shows it
// (usually on the stack around exec()); main thread only.
#include <QDialog>
#include <functional>
#include <vector>

#include "capture/V4l2Controls.h"

namespace mirla::capture {

class CaptureDevicePropertiesDialog : public QDialog {
    Q_OBJECT
public:
    using Setter = std::function<bool(std::uint32_t id, std::int32_t value)>;
    CaptureDevicePropertiesDialog(const std::vector<CameraControl>& controls, Setter setter,
                                  QWidget* parent = nullptr);

private:
    Setter setter_;
};

}  // namespace mirla::capture
