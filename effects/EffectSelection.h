#pragma once
// Which effect is applied and how strongly: the category shown in the effect
// list, the applied category and effect, the effect level and its slider,
// the slider's label, the animation counter; and the user actions that change
// them (choosing a category, clicking an item, Clear Effect, moving the
// slider, adding and deleting user effects). Widgets are reached through
// EffectSelectionView, the recording filter through RecordingEffectSink.
//
// Owned by the main window, used on the main thread only. It keeps the
// 320 x 240 x 4 filter overlay buffer in which full-frame pictures are turned
// bottom-up before they go to the recording filter.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "effects/EffectCatalogue.h"
#include "effects/EffectSelectionView.h"
#include "effects/RecordingEffectSink.h"

namespace mirla {

struct EffectSelectionState {
    int shownCategory = kBackgroundCategory;
    int appliedCategory = kNoCategory;
    int selectedEffect = -1;  // index within the applied category, -1 none
    std::uint8_t effectLevel = 255;
    int sliderPosition = 0;   // 0..100
    bool appliedFlag = false; // an effect was applied by a click
    int animationCounter = 0; // 0..108 in steps of 2
    QString sliderLabel;
};

class EffectSelection {
public:
    using TextLookup = std::function<QString(int)>;

    EffectSelection(EffectCatalogue& catalogue, EffectSelectionView& view, TextLookup text,
                    bool compactMode);

    // Where recording commands go; null (the default) sends nothing.
    void SetRecordingSink(RecordingEffectSink* sink) { sink_ = sink; }

    const EffectSelectionState& state() const { return st_; }

    // A category button: false (and nothing changes) when it is already
    // shown or is no category.
    bool ShowCategory(int category);

    // A click on item index of the shown list: applies it, or removes it when
    // it is the applied effect.
    void SelectEffect(int index);

    // The Clear Effect button.
    void ClearEffect();

    // The slider reports a position (0..100).
    void OnEffectLevelChanged(int position);

    // Sends the applied effect to the recording filter (start of a recording).
    void SendCurrentEffect();

    // Frame tick: whether the face must be followed this tick, and the
    // animation step (only while the image effects are applied or shown).
    bool FaceStepNeeded() const;
    void AdvanceAnimation();

    // User-defined effects. The window shows the messages for the outcomes.
    UserEffectLibrary::AddOutcome AddUserEffect(const QString& path, int type,
                                                const QString& userEffectsFolder);
    // Deletes the effect at a list position; whatever effect was applied is
    // removed. False for a position not listed.
    bool DeleteUserEffect(int position);

private:
    void UpdateSlider(int index);
    void MoveSlider(int position);
    bool Recording() const { return sink_ != nullptr && sink_->IsRecording(); }
    void SendFullPicture(const Bitmap32& picture);

    EffectCatalogue& catalogue_;
    EffectSelectionView& view_;
    TextLookup text_;
    bool compact_;
    RecordingEffectSink* sink_ = nullptr;
    EffectSelectionState st_;
    std::vector<std::uint8_t> filterOverlay_;
};

}  // namespace mirla
