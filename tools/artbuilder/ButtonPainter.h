#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace art {

class IconSet;

// Skinned button faces: a rounded tile with a line icon, one picture per state
// ("normal", "pressed", "hover", "disabled") and style ("plain", "accent" for
// the confirming buttons, "danger" for close buttons, "wide" for a captioned
// button). Null image for an unknown state or icon.
QImage paintButton(const QString& icon, const QString& state, const QString& style, QSize size,
                   const IconSet& icons);

// A 15 x 15 check box; its "pressed" picture is the ticked box.
QImage paintCheckBox(const QString& state, QSize size);

// The slider's empty ("channel") and filled ("active") bar; both share one outline
// so that the program can cut them at any position.
QImage paintSliderBar(const QString& kind, QSize size);

}  // namespace art
