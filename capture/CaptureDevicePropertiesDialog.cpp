/*
 * Builds one form row per camera control, choosing a slider, check box or combo box from the
 * control's kind, and wires each widget's change signal to the setter with that control's id, so
 * every change reaches the camera at once. The setter's boolean result is ignored. A Close button
 * rejects the dialog.
 */
#include "capture/CaptureDevicePropertiesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSlider>
#include <QVBoxLayout>

namespace mirla::capture {

CaptureDevicePropertiesDialog::CaptureDevicePropertiesDialog(
    const std::vector<CameraControl>& controls, Setter setter, QWidget* parent)
    : QDialog(parent), setter_(std::move(setter)) {
    setObjectName("captureDeviceProperties");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    for (const CameraControl& c : controls) {
        const QString label = QString::fromStdString(c.name);
        // Copied into a local so the lambdas capture the id by value instead of referring into the
        // caller's vector.
        const std::uint32_t id = c.id;
        switch (c.kind) {
            case CameraControl::Kind::Integer: {
                auto* slider = new QSlider(Qt::Horizontal, this);
                slider->setObjectName(label);
                // The range is set before the value; otherwise setValue would clamp to QSlider's
                // default range of 0 to 99.
                slider->setRange(c.minimum, c.maximum);
                slider->setSingleStep(c.step);
                slider->setPageStep(c.step);
                slider->setValue(c.value);
                // Connected after setValue, so building the dialog does not write the current
                // value back to the camera.
                connect(slider, &QSlider::valueChanged, this,
                        [this, id](int v) { setter_(id, v); });
                form->addRow(label, slider);
                break;
            }
            case CameraControl::Kind::Boolean: {
                auto* box = new QCheckBox(label, this);
                box->setObjectName(label);
                // As with the slider, the initial state is set before the connection, so no setter
                // call happens here.
                box->setChecked(c.value != 0);
                connect(box, &QCheckBox::toggled, this,
                        [this, id](bool on) { setter_(id, on ? 1 : 0); });
                form->addRow(box);
                break;
            }
            case CameraControl::Kind::Menu: {
                auto* combo = new QComboBox(this);
                combo->setObjectName(label);
                for (const auto& [value, text] : c.menu) {
                    combo->addItem(QString::fromStdString(text), value);
                    // Selects the entry matching the current value; with no match the combo keeps
                    // its first item, which addItem selects in an empty combo.
                    if (value == c.value) combo->setCurrentIndex(combo->count() - 1);
                }
                // activated fires only on a user's choice, not on setCurrentIndex above; the
                // setter gets the item's stored menu value, which can differ from the index, e.g.
                // values 1 and 3 at indexes 0 and 1.
                connect(combo, &QComboBox::activated, this, [this, id, combo](int index) {
                    setter_(id, combo->itemData(index).toInt());
                });
                form->addRow(label, combo);
                break;
            }
        }
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace mirla::capture
