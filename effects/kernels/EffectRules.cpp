/*
 * Pure functions that turn window and tick state into numbers: item counts, slider levels,
 * animation steps, preview strength, slider labels, user picture sizes and kinds, and whether the
 * face must be tracked. PreviewPulse is the only one with state, held in its own fields.
 */
#include "effects/kernels/EffectRules.h"

#include <algorithm>

#include "effects/kernels/ImageEffects.h"

namespace mirla {

int EffectItemCount(int category, int userCount) {
    switch (category) {
        case kBackgroundCategory: return kLayerCount;
        case kFaceCategory: return kFacePictureCount;
        case kImageCategory: return kImageEffectCount;
        // The user count is clamped, so a list longer than the slot count still reports
        // kMaxUserEffects.
        case kUserCategory: return std::clamp(userCount, 0, kMaxUserEffects);
        default: return 0;
    }
}

std::uint8_t EffectLevelFromSlider(int position) {
    position = std::clamp(position, 0, kSliderMax);
    // Double precision and truncation: position 1 gives 252.45 -> 252.
    return static_cast<std::uint8_t>(static_cast<int>(255 - 2.55 * position));
}

int AdvanceAnimationCounter(int counter) {
    // 108 + 2 = 110 is above 109, so the counter wraps to 0 after 108.
    counter += 2;
    return counter > 109 ? 0 : counter;
}

int AnimationPicture(int counter) {
    // Each picture covers ten counter values, five ticks at step 2. Counter 100..108 gives picture
    // 10; the clamp keeps it at most 10.
    return std::clamp(counter / 10, 0, kAnimationPictureCount - 1);
}

void PreviewPulse::Advance() {
    // The direction flips at the ends before stepping: 255 goes to 250 and 0 goes to 5. Starting
    // from 255, the level stays on multiples of 5.
    if (level >= 255.0) {
        falling = true;
    } else if (level <= 0.0) {
        falling = false;
    }
    level += falling ? -5.0 : 5.0;
}

int ImageEffectLabelTextId(int effect) {
    // Tint..Mosaic, the two Color effects share one label, then the rest.
    static constexpr int kIds[kImageEffectCount] = {250, 251, 252, 253, 254,
                                                    255, 255, 256, 257, 258};
    return effect >= 0 && effect < kImageEffectCount ? kIds[effect] : -1;
}

bool ImageEffectShowsSlider(int effect) {
    switch (effect) {
        case kTint:
        case kContrast:
        case kBrightness:
        case kMosaic:
        case kColorKeepGreen:
        case kColorKeepRed: return true;
        default: return false;
    }
}

int ImageEffectStartSlider(int effect) { return effect == kBrightness ? 50 : 0; }

UserPictureRects UserPictureRectsFor(int width, int height) {
    UserPictureRects r;
    width = std::max(width, 0);
    height = std::max(height, 0);
    // The thumbnail is a quarter of the picture unless that would exceed 80 x 60: 300 x 200 gives
    // 75 x 50, and 400 x 200 gives the full 80 x 60.
    if (width / 4 > 80 || height / 4 > 60) {
        r.thumbW = 80, r.thumbH = 60;
    } else {
        r.thumbW = width / 4, r.thumbH = height / 4;
    }
    // A picture that fits keeps its size. Otherwise it fills the whole rendering, and its aspect
    // ratio is not kept.
    if (width <= 320 && height <= 240) {
        r.fullW = width, r.fullH = height;
    } else {
        r.fullW = 320, r.fullH = 240;
    }
    if (width <= 240 && height <= 240) {
        r.faceW = width, r.faceH = height;
    } else {
        r.faceW = 240, r.faceH = 240;
    }
    // The face thumbnail is a quarter of the face rectangle, so 240 x 240 gives 60 x 60.
    r.faceThumbW = r.faceW / 4;
    r.faceThumbH = r.faceH / 4;
    return r;
}

int UserEffectKindOf(std::string_view fileName, int width, int height) {
    // "FE_" is tested first, and the comparison is case-sensitive.
    if (fileName.starts_with("FE_")) return kUserFace;
    if (fileName.starts_with("BK_")) return kUserBackground;
    // Only exactly 240 x 240 counts as a face; 240 x 239 is a background.
    return width == 240 && height == 240 ? kUserFace : kUserBackground;
}

bool FaceStepNeeded(int appliedCategory, int shownCategory, int selectedEffect,
                    int selectedUserKind) {
    if (appliedCategory == kFaceCategory) return true;
    if (shownCategory == kFaceCategory || shownCategory == kUserCategory) return true;
    // A user face counts only when a user effect is actually selected (selectedEffect not
    // negative).
    return appliedCategory == kUserCategory && selectedEffect >= 0 &&
           selectedUserKind == kUserFace;
}

}  // namespace mirla
