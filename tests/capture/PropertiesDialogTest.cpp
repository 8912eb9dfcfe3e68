// The camera settings dialog: each kind of control gets its widget and
// every change reaches the camera.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <map>

#include "CaptureTestSupport.h"
#include "capture/CaptureDevicePropertiesDialog.h"

using mirla::capture::CameraControl;
using mirla::capture::CaptureDevicePropertiesDialog;

namespace {

// One control of each kind is built: Brightness keeps the default kind, and the other two are
// Boolean and Menu. The dialog must name each widget after its control, so that findChild can
// locate it, and must start the widget at the control's value.
TEST(PropertiesDialog, ControlsBecomeWidgetsAndChangesAreApplied) {
    CameraControl brightness;
    brightness.id = 1;
    brightness.name = "Brightness";
    brightness.minimum = -64;
    brightness.maximum = 64;
    brightness.step = 2;
    brightness.value = 10;
    CameraControl autoWb;
    autoWb.id = 2;
    autoWb.name = "White Balance Automatic";
    autoWb.kind = CameraControl::Kind::Boolean;
    autoWb.maximum = 1;
    autoWb.value = 1;
    CameraControl flicker;
    flicker.id = 3;
    flicker.name = "Power Line Frequency";
    flicker.kind = CameraControl::Kind::Menu;
    flicker.maximum = 2;
    flicker.value = 2;
    flicker.menu = {{0, "Disabled"}, {1, "50 Hz"}, {2, "60 Hz"}};

    // The apply callback records the last value for each control id and reports success. An empty
    // map after construction therefore shows that building the widgets sent nothing to the camera.
    std::map<std::uint32_t, std::int32_t> applied;
    CaptureDevicePropertiesDialog dialog({brightness, autoWb, flicker},
                                         [&](std::uint32_t id, std::int32_t v) {
                                             applied[id] = v;
                                             return true;
                                         });

    auto* slider = dialog.findChild<QSlider*>("Brightness");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minimum(), -64);
    EXPECT_EQ(slider->maximum(), 64);
    EXPECT_EQ(slider->value(), 10);
    auto* box = dialog.findChild<QCheckBox*>("White Balance Automatic");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    auto* combo = dialog.findChild<QComboBox*>("Power Line Frequency");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    // The value 2 is both the menu entry numbered 2 and the third index, so this check alone does
    // not tell which of the two the dialog uses.
    EXPECT_EQ(combo->currentText(), "60 Hz");
    EXPECT_TRUE(applied.empty()) << "showing the dialog changes nothing";

    slider->setValue(-20);
    box->setChecked(false);
    combo->setCurrentIndex(1);
    // QComboBox::setCurrentIndex does not emit activated, which Qt sends only for a user's choice,
    // so the test emits it itself. Index 1 holds the entry numbered 1, so control 3 receives 1,
    // while the unchecked box gives 0 for control 2.
    emit combo->activated(1);
    EXPECT_EQ(applied[1], -20);
    EXPECT_EQ(applied[2], 0);
    EXPECT_EQ(applied[3], 1);
}

}  // namespace
