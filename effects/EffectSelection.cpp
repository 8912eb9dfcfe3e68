/*
 * Keeps the effect selection state and applies user actions to it, mirroring each change to the
 * view and, while a recording runs, to the recording sink. SelectEffect stores the new effect and
 * lets UpdateSlider set the slider's label, visibility and starting position; every slider move
 * goes through OnEffectLevelChanged, which clamps the position and derives the level.
 * SendCurrentEffect replays the applied effect at the start of a recording; full-frame pictures
 * are copied into filterOverlay_ and turned bottom-up before they are sent.
 */
#include "effects/EffectSelection.h"

#include <algorithm>

#include "core/FrameRoutines.h"
#include "core/FrameSizes.h"
#include "effects/kernels/ImageEffects.h"

namespace mirla {

EffectSelection::EffectSelection(EffectCatalogue& catalogue, EffectSelectionView& view,
                                 TextLookup text, bool compactMode)
    : catalogue_(catalogue),
      view_(view),
      text_(std::move(text)),
      compact_(compactMode),
      filterOverlay_(kFrameBytes, 0) {
    // Without a text lookup the label stays empty.
    st_.sliderLabel = text_ ? text_(kTransparencyTextId) : QString();
}

bool EffectSelection::ShowCategory(int category) {
    if (category < 0 || category >= kCategoryCount || category == st_.shownCategory) return false;
    st_.shownCategory = category;
    view_.ShowEffectList(category, EffectItemCount(category, catalogue_.userEffects().count()),
                         category == kUserCategory);
    return true;
}

void EffectSelection::SelectEffect(int index) {
    if (index < 0) return;
    // Indices are per category, so item 2 of the layers and item 2 of the faces differ; both must
    // match to count as the applied effect.
    if (index == st_.selectedEffect && st_.appliedCategory == st_.shownCategory) {
        // The applied effect clicked again takes it off.
        if (st_.appliedFlag) {
            st_.appliedFlag = false;
            ClearEffect();
        }
        return;
    }
    st_.effectLevel = 255;
    // The slider returns to 0 through OnEffectLevelChanged, which replaces effectLevel with the
    // level derived from position 0 and, while recording, sends it before the new effect goes out.
    MoveSlider(0);
    st_.appliedCategory = st_.shownCategory;
    st_.selectedEffect = index;
    st_.appliedFlag = true;
    // Runs after appliedCategory is set, because it chooses the image-effect labels from it.
    UpdateSlider(index);
    if (Recording()) SendCurrentEffect();
}

void EffectSelection::UpdateSlider(int index) {
    bool shown = true;
    QString label;
    if (st_.appliedCategory == kImageCategory) {
        const int id = ImageEffectLabelTextId(index);
        label = id >= 0 && text_ ? text_(id) : QString();
        shown = ImageEffectShowsSlider(index);
        const int start = ImageEffectStartSlider(index);
        // The slider already sits at 0, so only a nonzero start position needs a move.
        if (start != 0) MoveSlider(start);
    } else {
        label = text_ ? text_(kTransparencyTextId) : QString();
    }
    st_.sliderLabel = label;
    view_.SetSliderShown(shown, shown && !compact_);
    view_.SetSliderLabel(label);
}

void EffectSelection::MoveSlider(int position) {
    view_.SetSliderPosition(position);
    OnEffectLevelChanged(position);
}

void EffectSelection::ClearEffect() {
    // appliedCategory stays as it was; the renderer draws nothing for a negative selectedEffect.
    st_.selectedEffect = -1;
    if (Recording()) {
        sink_->SetEffectValue(RecordingEffectSink::kClearKind, RecordingEffectSink::kClearValue);
    }
}

void EffectSelection::OnEffectLevelChanged(int position) {
    // A reported 130 becomes 100 before the level is derived.
    st_.sliderPosition = std::clamp(position, 0, kSliderMax);
    st_.effectLevel = EffectLevelFromSlider(st_.sliderPosition);
    view_.DrawLevelLabel(QStringLiteral("%1%").arg(st_.sliderPosition));
    if (Recording()) sink_->SetEffectValue(RecordingEffectSink::kStrengthKind, st_.effectLevel);
}

void EffectSelection::SendFullPicture(const Bitmap32& picture) {
    // Pictures whose size differs from the frame buffer are not sent. Callers reach this only
    // after Recording() holds, so sink_ is set.
    if (picture.sizeBytes() != filterOverlay_.size()) return;
    picture.getBits(filterOverlay_.data(), filterOverlay_.size());
    FlipRows(filterOverlay_.data(), kFrameWidth, kFrameHeight, 4);
    sink_->SetOverlayPicture(filterOverlay_.data(), st_.effectLevel);
}

void EffectSelection::SendCurrentEffect() {
    if (!Recording() || st_.selectedEffect < 0) return;
    const int index = st_.selectedEffect;
    switch (st_.appliedCategory) {
        case kBackgroundCategory:
            SendFullPicture(catalogue_.LayerPicture(index));
            break;
        case kImageCategory:
            if (index == kFirework || index == kLighting) {
                // Animations go as the catalogue's flipped frames plus the current picture number.
                sink_->SetAnimationFrames(catalogue_.AnimationFrames(index - kFirework).data(),
                                          AnimationPicture(st_.animationCounter));
            } else if (index < kImageEffectCount) {
                sink_->SetImageEffect(index, st_.effectLevel);
            }
            break;
        case kUserCategory: {
            // Both kinds go as their full-frame rendering.
            const int slot = catalogue_.userEffects().slotOf(index);
            if (slot >= 0) SendFullPicture(catalogue_.userEffects().slot(slot).full);
            break;
        }
        default:  // face overlays follow tick by tick
            break;
    }
}

bool EffectSelection::FaceStepNeeded() const {
    // Only user effects have a kind; the other categories pass -1.
    const int kind = st_.appliedCategory == kUserCategory
                         ? catalogue_.userEffects().kindOf(st_.selectedEffect)
                         : -1;
    return mirla::FaceStepNeeded(st_.appliedCategory, st_.shownCategory, st_.selectedEffect, kind);
}

void EffectSelection::AdvanceAnimation() {
    // Outside the image category the counter stands still, so animations resume where they
    // stopped.
    if (st_.appliedCategory == kImageCategory || st_.shownCategory == kImageCategory) {
        st_.animationCounter = AdvanceAnimationCounter(st_.animationCounter);
    }
}

UserEffectLibrary::AddOutcome EffectSelection::AddUserEffect(const QString& path, int type,
                                                             const QString& userEffectsFolder) {
    UserEffectLibrary::AddOutcome out =
        catalogue_.userEffects().AddUserEffect(path, type, userEffectsFolder);
    // The user list is rebuilt only for a loaded effect while that list is shown.
    if (out.result == UserEffectLibrary::LoadResult::Loaded &&
        st_.shownCategory == kUserCategory) {
        view_.ShowEffectList(kUserCategory, catalogue_.userEffects().count(), true);
    }
    return out;
}

bool EffectSelection::DeleteUserEffect(int position) {
    if (!catalogue_.userEffects().DeleteUserEffect(position)) return false;
    if (st_.shownCategory == kUserCategory) {
        view_.ShowEffectList(kUserCategory, catalogue_.userEffects().count(), true);
    }
    // The list positions moved, so whatever was applied (of any category) goes.
    st_.selectedEffect = -1;
    return true;
}

}  // namespace mirla
