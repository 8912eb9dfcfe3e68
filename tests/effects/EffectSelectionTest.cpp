/*
 * Exercises EffectSelection through FakeView and FakeSink. Each test calls the selection's public
 * methods as the window would: showing a category, clicking an item, moving the slider, managing
 * user effects. It then checks the resulting state(), what the view was told, and the lines sent
 * to the recording. The fixture builds the selection over a default-built catalogue in non-compact
 * mode, so pictures exist only where a test writes them.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>

#include "EffectFakes.h"
#include "EffectFixtures.h"
#include "effects/EffectSelection.h"
#include "effects/kernels/ImageEffects.h"

using namespace mirla;

namespace {

class EffectSelectionTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so catalogue_ and view_ exist before selection_ is
    // handed them.
    EffectSelectionTest() : selection_(catalogue_, view_, &EnglishText, false) {}
    void Show(int category) { selection_.ShowCategory(category); }
    const EffectSelectionState& St() const { return selection_.state(); }

    EffectCatalogue catalogue_;
    FakeView view_;
    FakeSink sink_;
    EffectSelection selection_;
};

}  // namespace

TEST_F(EffectSelectionTest, StartsWithLayersShownAndNothingApplied) {
    EXPECT_EQ(St().shownCategory, kBackgroundCategory);
    EXPECT_EQ(St().appliedCategory, kNoCategory);
    EXPECT_EQ(St().selectedEffect, -1);
    EXPECT_EQ(St().effectLevel, 255);
    EXPECT_EQ(St().sliderLabel, QStringLiteral("Transparency"));
}

TEST_F(EffectSelectionTest, ClickingTheAppliedItemTogglesIt) {
    selection_.SelectEffect(4);
    EXPECT_EQ(St().appliedCategory, kBackgroundCategory);
    EXPECT_EQ(St().selectedEffect, 4);
    // A second click on the applied item removes it (index -1), and a third applies it again.
    selection_.SelectEffect(4);
    EXPECT_EQ(St().selectedEffect, -1);
    selection_.SelectEffect(4);
    EXPECT_EQ(St().selectedEffect, 4);
    selection_.SelectEffect(-1);  // no item: nothing happens
    EXPECT_EQ(St().selectedEffect, 4);
}

TEST_F(EffectSelectionTest, AnotherCategoryReplacesTheEffectAndResetsTheLevel) {
    selection_.SelectEffect(1);
    selection_.OnEffectLevelChanged(70);
    // Slider 70 gives 255 * 30 / 100 = 76.5, truncated to 76.
    EXPECT_EQ(St().effectLevel, 76);
    Show(kImageCategory);
    EXPECT_EQ(St().appliedCategory, kBackgroundCategory) << "showing alone applies nothing";
    selection_.SelectEffect(1);  // same index, other category: applied, not removed
    EXPECT_EQ(St().appliedCategory, kImageCategory);
    EXPECT_EQ(St().selectedEffect, 1);
    // Applying in a new category resets the level to 255 and the slider to 0. Brightness then
    // starts at slider 50, level 127 and label 50%.
    EXPECT_EQ(St().effectLevel, 255);
    EXPECT_EQ(view_.sliderPosition, 0);
    selection_.SelectEffect(kBrightness);
    EXPECT_EQ(St().effectLevel, 127);
    EXPECT_EQ(view_.sliderPosition, 50);
    EXPECT_EQ(view_.levelLabel, QStringLiteral("50%"));
}

TEST_F(EffectSelectionTest, SliderLabelAndVisibility) {
    struct Case {
        int category, index;
        const char* label;
        bool slider;
    } cases[] = {
        {kBackgroundCategory, 0, "Transparency", true}, {kFaceCategory, 3, "Transparency", true},
        {kImageCategory, 0, "Tint", true},              {kImageCategory, 3, "Mirror", false},
        {kImageCategory, 5, "Color", true},             {kImageCategory, 6, "Color", true},
        {kImageCategory, 7, "Kaleidoscope", false},     {kImageCategory, 8, "Firework", false},
        {kImageCategory, 9, "Lighting", false},         {kImageCategory, 10, "", false},
        {kUserCategory, 0, "Transparency", true},
    };
    for (const Case& c : cases) {
        Show(c.category);
        selection_.SelectEffect(c.index);
        // Mirror, Kaleidoscope, Firework and Lighting keep a label but hide the slider, and item
        // 10 has an empty label. In non-compact mode the percentage follows the slider.
        EXPECT_EQ(view_.label, QLatin1String(c.label)) << c.category << "/" << c.index;
        EXPECT_EQ(St().sliderLabel, QLatin1String(c.label));
        EXPECT_EQ(view_.sliderShown, c.slider) << c.category << "/" << c.index;
        EXPECT_EQ(view_.percentageShown, c.slider) << c.category << "/" << c.index;
    }
}

TEST(EffectSelectionCompact, NoPercentagePictureInCompactMode) {
    EffectCatalogue catalogue;
    FakeView view;
    EffectSelection selection(catalogue, view, &EnglishText, true);
    // In compact mode, background item 2 shows the slider but not the percentage.
    selection.SelectEffect(2);
    EXPECT_TRUE(view.sliderShown);
    EXPECT_FALSE(view.percentageShown);
}

TEST_F(EffectSelectionTest, ShowingACategory) {
    EXPECT_FALSE(selection_.ShowCategory(kBackgroundCategory));  // already shown
    EXPECT_EQ(view_.listShows, 0);
    EXPECT_FALSE(selection_.ShowCategory(4));
    EXPECT_FALSE(selection_.ShowCategory(-1));
    // No user effects were loaded, so the user list is empty here, and only that list gets the
    // user buttons.
    const std::pair<int, int> items[] = {{kFaceCategory, 12}, {kImageCategory, 10},
                                         {kUserCategory, 0}, {kBackgroundCategory, 10}};
    for (auto [category, count] : items) {
        EXPECT_TRUE(selection_.ShowCategory(category));
        EXPECT_EQ(view_.listCategory, category);
        EXPECT_EQ(view_.listItems, count);
        EXPECT_EQ(view_.userButtons, category == kUserCategory);
    }
}

TEST_F(EffectSelectionTest, LevelFollowsTheSlider) {
    const std::pair<int, int> cases[] = {{1, 252}, {50, 127}, {100, 0}, {0, 255}};
    for (auto [pos, level] : cases) {
        // The level label is the raw slider position with a percent sign, not the level.
        selection_.OnEffectLevelChanged(pos);
        EXPECT_EQ(St().effectLevel, level);
        EXPECT_EQ(view_.levelLabel, QStringLiteral("%1%").arg(pos));
    }
}

TEST_F(EffectSelectionTest, NothingIsSentWhileNotRecording) {
    selection_.SetRecordingSink(&sink_);
    selection_.SelectEffect(0);
    selection_.OnEffectLevelChanged(30);
    // With the sink attached but IsRecording false, none of these calls sends anything,
    // SendCurrentEffect included.
    selection_.ClearEffect();
    selection_.SendCurrentEffect();
    EXPECT_TRUE(sink_.sent.isEmpty()) << sink_.sent.join(QStringLiteral("; ")).toStdString();
}

TEST_F(EffectSelectionTest, RecordingGetsEveryChange) {
    selection_.SetRecordingSink(&sink_);
    sink_.recording = true;
    Show(kImageCategory);
    selection_.SelectEffect(kBrightness);
    // Choosing Brightness sends the reset level 255, then its start level 127, then the image
    // effect at that level.
    EXPECT_EQ(sink_.sent, (QStringList{"value 1 255", "value 1 127", "image 2 127"}));
    sink_.sent.clear();
    selection_.OnEffectLevelChanged(50);
    // A slider move sends only the new level, 255 * 50 / 100 truncated to 127, without repeating
    // the image effect.
    EXPECT_EQ(sink_.sent, QStringList{"value 1 127"});
    sink_.sent.clear();
    selection_.SelectEffect(kBrightness);  // the same effect again clears the filter
    EXPECT_EQ(sink_.sent, QStringList{"value 0 1011"});
    sink_.sent.clear();
    selection_.SelectEffect(kFirework);
    // Firework sends the level and then frames from index 0; the sink keeps the catalogue's own
    // frame-table pointer.
    EXPECT_EQ(sink_.sent, (QStringList{"value 1 255", "frames 0"}));
    EXPECT_EQ(sink_.lastFrames, catalogue_.AnimationFrames(EffectCatalogue::kFirework).data());
    sink_.sent.clear();
    Show(kFaceCategory);
    selection_.SelectEffect(2);  // face overlays go tick by tick
    EXPECT_EQ(sink_.sent, QStringList{"value 1 255"});
    sink_.sent.clear();
    selection_.ClearEffect();
    // ClearEffect sends the same line as toggling an applied effect off.
    EXPECT_EQ(sink_.sent, QStringList{"value 0 1011"});
}

TEST_F(EffectSelectionTest, FullFramePicturesGoBottomUp) {
    QTemporaryDir dir;
    QImage layer(320, 240, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    for (int x = 0; x < 320; ++x) layer.setPixelColor(x, 0, QColor(0, 0, 255, 255));  // top row
    const QString path = EffectCatalogue::LayerPicturePath(dir.path(), 3);
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(layer.save(path));
    catalogue_.LoadLayerPictures(dir.path());
    selection_.SetRecordingSink(&sink_);
    sink_.recording = true;
    // Layer 3 is the only picture loaded; selecting it sends the level and then the overlay.
    selection_.SelectEffect(3);
    ASSERT_EQ(sink_.sent, (QStringList{"value 1 255", "overlay 255"}));
    // Rows are 1280 bytes, so the blue top row ends up at row 239. A byte of row 0 comes from a
    // transparent pixel and is 0.
    EXPECT_EQ(sink_.lastOverlay[239 * 1280 + 0], 255);  // the top row now last
    EXPECT_EQ(sink_.lastOverlay[0 * 1280 + 3], 0);
}

TEST_F(EffectSelectionTest, WhenTheFaceStepRuns) {
    // With nothing applied and the background shown, no face step is needed. Showing faces, or
    // keeping a face effect applied while images are shown, needs it until an image effect
    // replaces it.
    EXPECT_FALSE(selection_.FaceStepNeeded());
    Show(kFaceCategory);
    EXPECT_TRUE(selection_.FaceStepNeeded());
    selection_.SelectEffect(0);
    Show(kImageCategory);
    EXPECT_TRUE(selection_.FaceStepNeeded()) << "face effect applied";
    selection_.SelectEffect(1);
    EXPECT_FALSE(selection_.FaceStepNeeded());
}

TEST_F(EffectSelectionTest, AnimationRunsWhileImageEffectsAreAppliedOrShown) {
    // The counter stays 0 while image effects are neither applied nor shown, and moves by 2 per
    // call once they are either.
    selection_.AdvanceAnimation();
    EXPECT_EQ(St().animationCounter, 0);
    Show(kImageCategory);
    selection_.AdvanceAnimation();
    EXPECT_EQ(St().animationCounter, 2);
    selection_.SelectEffect(kLighting);
    Show(kFaceCategory);
    selection_.AdvanceAnimation();
    EXPECT_EQ(St().animationCounter, 4);
}

TEST_F(EffectSelectionTest, DeletingAUserEffectRemovesWhateverWasApplied) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/user effects");
    // Two 20 x 20 pictures. In name order BK_2 is item 0 and FE_1 item 1, and their prefixes give
    // their kinds.
    for (const char* name : {"FE_1.png", "BK_2.png"})
        ASSERT_TRUE(fixtures::WritePicture(folder + QLatin1Char('/') + QLatin1String(name), 20, 20,
                                           QColor(1, 2, 3, 255)));
    catalogue_.userEffects().LoadAtStart(folder);
    Show(kUserCategory);
    EXPECT_EQ(view_.listItems, 2);
    selection_.SelectEffect(0);  // BK_2 (name order): a background picture
    Show(kImageCategory);
    EXPECT_FALSE(selection_.FaceStepNeeded());
    Show(kUserCategory);
    selection_.SelectEffect(1);  // FE_1: follows the face
    Show(kImageCategory);
    EXPECT_TRUE(selection_.FaceStepNeeded());

    Show(kFaceCategory);
    selection_.SelectEffect(5);
    Show(kUserCategory);
    const int shows = view_.listShows;
    // Item 1 is deleted while face item 5 is applied. The test expects the applied effect cleared
    // anyway, the list drawn again exactly once with one item, and the file gone.
    EXPECT_TRUE(selection_.DeleteUserEffect(1));
    EXPECT_EQ(St().selectedEffect, -1);
    EXPECT_EQ(view_.listShows, shows + 1);
    EXPECT_EQ(view_.listItems, 1);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/FE_1.png")));
    // Index 4 is past the one remaining item, so the deletion fails.
    EXPECT_FALSE(selection_.DeleteUserEffect(4));

    const QString pick = dir.path() + QStringLiteral("/mine.png");
    ASSERT_TRUE(fixtures::WritePicture(pick, 20, 20, QColor(1, 2, 3, 255)));
    const auto added = selection_.AddUserEffect(pick, kUserFace, folder);
    EXPECT_EQ(added.result, UserEffectLibrary::LoadResult::Loaded);
    // Adding through the selection draws the list again with the new item, back to two.
    EXPECT_EQ(view_.listItems, 2);
}
