#pragma once
// What effect selection changes in the window: the effect list and its
// category, the effect slider and its labels. The main window implements it;
// tests use a fake. Called on the main thread.
#include <QString>

namespace mirla {

class EffectSelectionView {
public:
    virtual ~EffectSelectionView() = default;

    // The list shows another category: its radio button on and the others
    // off, its picture list, itemCount empty items (picture = item number),
    // the list laid out again; Add and Delete are visible only for
    // user-defined effects.
    virtual void ShowEffectList(int category, int itemCount, bool userButtonsVisible) = 0;

    // Moves the slider without reporting the move back (the selection has
    // already worked out the level).
    virtual void SetSliderPosition(int position) = 0;

    // Slider and its percentage picture shown or hidden.
    virtual void SetSliderShown(bool sliderShown, bool percentageShown) = 0;

    // The text beside the slider; the window repaints its area.
    virtual void SetSliderLabel(const QString& text) = 0;

    // The percentage picture beside the slider ("0%".."100%").
    virtual void DrawLevelLabel(const QString& text) = 0;
};

}  // namespace mirla
