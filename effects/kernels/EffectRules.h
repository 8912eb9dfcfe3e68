#pragma once
// The small rules around the effects that both the window and the tick need:
// categories and their item counts, the effect level of the slider, the
// animation counter, the preview pulse, the image effects' slider labels,
// the sizes a user picture is rendered at and its kind. Plain functions, no
// state; any thread.
#include <cstdint>
#include <string_view>

namespace mirla {

enum EffectCategory : int {
    kNoCategory = -1,
    kBackgroundCategory = 0,
    kFaceCategory = 1,
    kImageCategory = 2,
    kUserCategory = 3,
};
inline constexpr int kCategoryCount = 4;
inline constexpr int kLayerCount = 10;
inline constexpr int kFacePictureCount = 12;
inline constexpr int kMaxUserEffects = 20;
inline constexpr int kAnimationCount = 2;           // Firework, Lighting
inline constexpr int kAnimationPictureCount = 11;   // pictures per animation
inline constexpr int kSliderMax = 100;

// Kinds of a user-defined effect.
inline constexpr int kUserBackground = 0;
inline constexpr int kUserFace = 1;

// Items of a category in the effect list (userCount for user effects).
int EffectItemCount(int category, int userCount);

// Effect level of a slider position: 255 - 2.55 * position, truncated
// (position clamped to 0..100): 0 -> 255, 1 -> 252, 50 -> 127, 100 -> 0.
std::uint8_t EffectLevelFromSlider(int position);

// The animation counter runs 0, 2, ..., 108 and back to 0.
int AdvanceAnimationCounter(int counter);
// Picture number 0..10 of a counter.
int AnimationPicture(int counter);

// Strength of the image effect previews: 255, 250, ..., 0, 5, ..., 255, 250, ...
struct PreviewPulse {
    double level = 255.0;
    bool falling = false;
    void Advance();
};

// Slider of an image effect: the text id of its label (-1: no label), whether
// the slider is shown, and where it starts when the effect is chosen.
int ImageEffectLabelTextId(int effect);
bool ImageEffectShowsSlider(int effect);
int ImageEffectStartSlider(int effect);
inline constexpr int kTransparencyTextId = 249;

// The rectangles (from the top-left corner) a user picture of w x h is drawn
// stretched into, inside its four renderings 80x60, 320x240, 240x240, 60x60.
struct UserPictureRects {
    int thumbW = 0, thumbH = 0;
    int fullW = 0, fullH = 0;
    int faceW = 0, faceH = 0;
    int faceThumbW = 0, faceThumbH = 0;
};
UserPictureRects UserPictureRectsFor(int width, int height);

// Kind of a user picture found at start: the file name decides ("FE_" face,
// "BK_" background, case-sensitive), otherwise a 240 x 240 picture is a face.
int UserEffectKindOf(std::string_view fileName, int width, int height);

// Whether the frame tick must follow the face: the face effects are applied,
// the face or user previews are shown (they follow the face), or a user face
// picture is applied. selectedUserKind is the kind of the applied user effect
// (ignored unless the user category is applied).
bool FaceStepNeeded(int appliedCategory, int shownCategory, int selectedEffect,
                    int selectedUserKind);

}  // namespace mirla
