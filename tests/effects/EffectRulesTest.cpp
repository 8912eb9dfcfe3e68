/*
 * Checks the pure rule functions behind selection and rendering with tables of inputs and expected
 * outputs. None of them needs a catalogue, pictures or a view, so each test only calls the
 * functions and compares.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/kernels/EffectRules.h"

using namespace mirla;

TEST(EffectRules, SliderPositionToLevel) {
    // The cases fit 255 * (100 - pos) / 100, truncated, with positions clamped to 0..100. For
    // example, 1 gives 252.45 → 252 and 50 gives 127.5 → 127, while -5 and 140 act as 0 and 100.
    const std::pair<int, int> cases[] = {{0, 255}, {1, 252}, {50, 127}, {99, 2},
                                         {100, 0}, {-5, 255}, {140, 0}};
    for (auto [pos, level] : cases) EXPECT_EQ(EffectLevelFromSlider(pos), level) << pos;
}

TEST(EffectRules, AnimationCycle) {
    // Counter advanced before use: picture 0 four times in the first cycle,
    // then five ticks per picture, 55 ticks per cycle.
    int counter = 0;
    std::vector<int> shown;
    // 4 + 55 ticks cover the short first run of picture 0 and then one full cycle back to picture
    // 0.
    for (int tick = 0; tick < 4 + 55; ++tick) {
        counter = AdvanceAnimationCounter(counter);
        shown.push_back(AnimationPicture(counter));
    }
    std::vector<int> expected(4, 0);
    for (int p = 1; p <= 10; ++p) expected.insert(expected.end(), 5, p);
    expected.insert(expected.end(), 5, 0);
    EXPECT_EQ(shown, expected);
    // The counter wraps from 108 to 0. AnimationPicture clamps, so 500 gives the last picture, 10,
    // and -4 gives 0.
    EXPECT_EQ(AdvanceAnimationCounter(108), 0);
    EXPECT_EQ(AnimationPicture(500), 10);
    EXPECT_EQ(AnimationPicture(-4), 0);
}

TEST(EffectRules, PreviewPulse) {
    PreviewPulse pulse;
    std::vector<double> seen;
    for (int i = 0; i < 54; ++i) {
        pulse.Advance();
        seen.push_back(pulse.level);
    }
    // The values fit a fall of 5 per Advance from 255, reaching 0 on the 51st call, then a rise of
    // 5 per call.
    EXPECT_EQ(seen[0], 250.0);
    EXPECT_EQ(seen[50], 0.0);
    EXPECT_EQ(seen[51], 5.0);
    EXPECT_EQ(seen[53], 15.0);
}

TEST(EffectRules, ImageEffectSliders) {
    struct Case {
        int effect, textId;
        bool slider;
        int start;
    } cases[] = {
        {0, 250, true, 0},  {1, 251, true, 0},   {2, 252, true, 50},  {3, 253, false, 0},
        {4, 254, true, 0},  {5, 255, true, 0},   {6, 255, true, 0},   {7, 256, false, 0},
        {8, 257, false, 0}, {9, 258, false, 0},  {10, -1, false, 0},  {-1, -1, false, 0},
    };
    // Effects 5 and 6 share label 255, Brightness (2) is the only row starting at slider 50, and
    // numbers outside 0..9 get label -1, no slider and start 0.
    for (const Case& c : cases) {
        EXPECT_EQ(ImageEffectLabelTextId(c.effect), c.textId) << c.effect;
        EXPECT_EQ(ImageEffectShowsSlider(c.effect), c.slider) << c.effect;
        EXPECT_EQ(ImageEffectStartSlider(c.effect), c.start) << c.effect;
    }
}

TEST(EffectRules, UserPictureRenderings) {
    struct Case {
        int w, h;
        UserPictureRects r;
    } cases[] = {
        {100, 50, {25, 12, 100, 50, 100, 50, 25, 12}},   // small: kept at the corner
        {240, 240, {60, 60, 240, 240, 240, 240, 60, 60}},
        {320, 240, {80, 60, 320, 240, 240, 240, 60, 60}},
        {321, 100, {80, 25, 320, 240, 240, 240, 60, 60}},  // w / 4 = 80 is not above 80
        {324, 100, {80, 60, 320, 240, 240, 240, 60, 60}},  // 81 > 80: full thumbnail
        {640, 480, {80, 60, 320, 240, 240, 240, 60, 60}},
        {3, 3, {0, 0, 3, 3, 3, 3, 0, 0}},
    };
    // Thumbnails are a quarter of the picture, capped at 80 x 60. Full drawings are capped at 320
    // x 240 and faces at 240 x 240. Width 321 keeps height 100 / 4 = 25 because 321 / 4 = 80 is
    // not above 80, while 324 / 4 = 81 switches to the full 80 x 60. A 3 x 3 picture gets a 0 x 0
    // thumbnail.
    for (const Case& c : cases) {
        const UserPictureRects r = UserPictureRectsFor(c.w, c.h);
        EXPECT_EQ(r.thumbW, c.r.thumbW) << c.w << "x" << c.h;
        EXPECT_EQ(r.thumbH, c.r.thumbH) << c.w << "x" << c.h;
        EXPECT_EQ(r.fullW, c.r.fullW) << c.w << "x" << c.h;
        EXPECT_EQ(r.fullH, c.r.fullH) << c.w << "x" << c.h;
        EXPECT_EQ(r.faceW, c.r.faceW) << c.w << "x" << c.h;
        EXPECT_EQ(r.faceH, c.r.faceH) << c.w << "x" << c.h;
        EXPECT_EQ(r.faceThumbW, c.r.faceThumbW) << c.w << "x" << c.h;
        EXPECT_EQ(r.faceThumbH, c.r.faceThumbH) << c.w << "x" << c.h;
    }
}

TEST(EffectRules, UserEffectKind) {
    // An FE_ or BK_ prefix decides the kind whatever the size. Without a prefix, only exactly 240
    // x 240 counts as a face among the sizes shown. The prefix match is case-sensitive, so fe_
    // does not count.
    EXPECT_EQ(UserEffectKindOf("FE_20090315143012.png", 100, 100), kUserFace);
    EXPECT_EQ(UserEffectKindOf("BK_20090315143012.png", 240, 240), kUserBackground);
    EXPECT_EQ(UserEffectKindOf("hat.png", 240, 240), kUserFace);
    EXPECT_EQ(UserEffectKindOf("hat.png", 240, 241), kUserBackground);
    EXPECT_EQ(UserEffectKindOf("fe_x.png", 100, 100), kUserBackground);  // case counts
}

TEST(EffectRules, WhenTheFaceMustBeFollowed) {
    struct Case {
        int applied, shown, selected, userKind;
        bool needed;
    } cases[] = {
        {kFaceCategory, kBackgroundCategory, 3, 0, true},
        {kImageCategory, kFaceCategory, 2, 0, true},  // face previews follow the face
        {kNoCategory, kUserCategory, -1, 0, true},
        {kImageCategory, kImageCategory, 1, 0, false},
        {kUserCategory, kImageCategory, 0, kUserFace, true},
        {kUserCategory, kImageCategory, 0, kUserBackground, false},
        {kUserCategory, kImageCategory, -1, kUserFace, false},
        {kNoCategory, kBackgroundCategory, -1, 0, false},
    };
    for (const Case& c : cases) {
        // An applied face effect, or shown face or user items, needs the face step even with
        // nothing selected. An applied user effect needs it only when an item is selected and its
        // kind is kUserFace.
        EXPECT_EQ(FaceStepNeeded(c.applied, c.shown, c.selected, c.userKind), c.needed)
            << c.applied << "/" << c.shown << "/" << c.selected << "/" << c.userKind;
    }
}

TEST(EffectRules, ItemCounts) {
    // Background and image categories list 10 items and faces 12; user effects list their count
    // capped at 20, and an unknown category lists 0.
    EXPECT_EQ(EffectItemCount(kBackgroundCategory, 5), 10);
    EXPECT_EQ(EffectItemCount(kFaceCategory, 5), 12);
    EXPECT_EQ(EffectItemCount(kImageCategory, 5), 10);
    EXPECT_EQ(EffectItemCount(kUserCategory, 5), 5);
    EXPECT_EQ(EffectItemCount(kUserCategory, 25), 20);
    EXPECT_EQ(EffectItemCount(7, 5), 0);
}
