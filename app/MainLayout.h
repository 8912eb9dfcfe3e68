#pragma once
// The main window's controls: identifier, kind, tooltip and, per layout,
// position (client pixels) and button pictures (bitmap resources: normal,
// pressed, hover, disabled). A zero-sized rectangle means the control is
// hidden in that layout.
#include <QRect>
#include <array>
#include <span>

namespace mirla {

enum class MainControlKind { Push, Toggle, Radio, Static, List, ScrollBar, Slider, Picture };

struct MainControlSpec {
    int id;
    const char* name;  // objectName
    MainControlKind kind;
    int tooltip;  // string id, 0 = none
    QRect normal;
    std::array<int, 4> normalPictures;
    QRect compact;
    std::array<int, 4> compactPictures;
};

std::span<const MainControlSpec> MainControls();
const MainControlSpec* FindMainControl(int id);

// Painted texts.
inline constexpr QRect kSliderLabelRect{90, 290, 82, 17};          // normal layout
inline constexpr QRect kCompactPercentRect{200, 439, 31, 13};
inline constexpr QRect kCompactSliderLabelRect{22, 418, 73, 12};
inline constexpr QRect kVersionRect{437, 72, 100, 20};

}  // namespace mirla
