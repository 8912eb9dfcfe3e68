/*
 * Drives EffectRenderer against a catalogue loaded from pictures written into a temporary folder.
 * Window holds the frame, display, scratch and thumbnail buffers in the sizes the renderer
 * expects. Each test builds a selection state, calls DrawAppliedEffect or DrawThumbnails, and
 * compares display or thumbnail bytes with values predicted from the known frame pattern and the
 * solid fixture colours. FakeSink records what reaches the recording.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <vector>

#include "EffectFakes.h"
#include "EffectFixtures.h"
#include "core/Blend.h"
#include "core/FrameRoutines.h"
#include "core/FrameSizes.h"
#include "effects/EffectRenderer.h"
#include "effects/kernels/ImageEffects.h"

using namespace mirla;

namespace {

// The window's buffers, as the frame tick holds them.
struct Window {
    std::vector<std::uint8_t> frame = std::vector<std::uint8_t>(kFrameBytes);
    Bitmap32 display{kFrameWidth, kFrameHeight};
    std::vector<std::uint8_t> scratch = std::vector<std::uint8_t>(kFrameBytes);
    std::vector<std::uint8_t> small = std::vector<std::uint8_t>(kThumbBytes);
    Bitmap32 smallBitmap{kThumbWidth, kThumbHeight};
    std::vector<std::uint8_t> smallScratch = std::vector<std::uint8_t>(kThumbBytes);
    std::array<Bitmap32, 20> thumbs;
    std::vector<std::uint8_t> kaleidoscope = std::vector<std::uint8_t>(640 * 480 * 4);

    Window() {
        for (int y = 0; y < kFrameHeight; ++y)
            for (int x = 0; x < kFrameWidth; ++x) {
                // Bytes hold x, y and x + y, wrapped to eight bits, with alpha 255, so any pixel
                // can be predicted; pixel (50, 100) is 50, 100, 150.
                std::uint8_t* p = &frame[static_cast<std::size_t>((y * kFrameWidth + x) * 4)];
                p[0] = static_cast<std::uint8_t>(x);
                p[1] = static_cast<std::uint8_t>(y);
                p[2] = static_cast<std::uint8_t>(x + y);
                p[3] = 255;
            }
        for (Bitmap32& t : thumbs) t.allocate(kThumbWidth, kThumbHeight);
        NewFrame();
    }
    // Steps 6 and 9 of the tick: the display and the small frame from the frame.
    void NewFrame() {
        display.setBits(frame.data(), frame.size());
        ShrinkFrame(frame.data(), small.data(), 320, 240, 4, 80, 60, 4);
        smallBitmap.setBits(small.data(), small.size());
    }
    // Strides are bytes per row: 1280 = 320 * 4 for the frame and 320 = 80 * 4 for the small
    // frame. Both sets share the one kaleidoscope buffer.
    EffectFrameBuffers Main() {
        return {{frame.data(), 320, 240, 1280}, display.view(), {scratch.data(), 320, 240, 1280},
                kaleidoscope};
    }
    EffectThumbBuffers Thumbs() {
        return {{small.data(), 80, 60, 320}, smallBitmap.view(), {smallScratch.data(), 80, 60, 320},
                kaleidoscope, thumbs};
    }
    // True when the display is byte for byte the frame, meaning nothing was drawn over it.
    bool DisplayIsFrame() const { return std::memcmp(display.bits(), frame.data(), kFrameBytes) == 0; }
};

class EffectRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        const QString p = dir_.path();
        // Half-transparent layer 0, opaque face picture 2, Fire pictures.
        ASSERT_TRUE(fixtures::WritePicture(EffectCatalogue::LayerPicturePath(p, 0), 320, 240,
                                           QColor(0, 255, 0, 128)));
        ASSERT_TRUE(fixtures::WritePicture(EffectCatalogue::FacePicturePath(p, 2), 240, 240,
                                           QColor(255, 0, 0, 255)));
        // Picture k is filled with red k * 20, so the red byte tells which picture was drawn: 120
        // for picture 6, 40 for picture 2.
        for (int k = 0; k < 11; ++k)
            ASSERT_TRUE(fixtures::WritePicture(
                EffectCatalogue::AnimationPicturePath(p, EffectCatalogue::kFirework, k), 32, 24,
                QColor(k * 20, 0, 0, 255)));
        const QString user = p + QStringLiteral("/user effects");
        ASSERT_TRUE(fixtures::WritePicture(user + QStringLiteral("/BK_1.png"), 320, 240,
                                           QColor(0, 0, 255, 255)));
        ASSERT_TRUE(fixtures::WritePicture(user + QStringLiteral("/FE_2.png"), 240, 240,
                                           QColor(255, 255, 0, 255)));
        // The user folder holds BK_1, opaque blue at full frame size, and FE_2, opaque yellow at
        // 240 x 240; the assertion checks that both were taken in.
        catalogue_.LoadEffectPictures(p, user);
        ASSERT_EQ(catalogue_.userEffects().count(), 2);
    }
    // The same category is applied and shown, the given item is selected, and the level is full
    // 255 unless another is given.
    EffectSelectionState Applied(int category, int index, std::uint8_t level = 255) {
        EffectSelectionState st;
        st.appliedCategory = category;
        st.shownCategory = category;
        st.selectedEffect = index;
        st.effectLevel = level;
        return st;
    }

    QTemporaryDir dir_;
    EffectCatalogue catalogue_;
    // Declared after catalogue_ so the catalogue it is handed is built first.
    EffectRenderer renderer_{catalogue_};
    Window w_;
    FakeSink sink_;
};

}  // namespace

TEST_F(EffectRendererTest, LayerAtFullLevelIsTheBlendAndAtZeroThePlainFrame) {
    ASSERT_TRUE(renderer_.DrawAppliedEffect(Applied(kBackgroundCategory, 0), {}, false, w_.Main(), nullptr));
    Bitmap32 expected(kFrameWidth, kFrameHeight);
    expected.setBits(w_.frame.data(), kFrameBytes);
    // The expected display is the frame with layer 0 alpha-blended over it at 255; the
    // half-transparent green layer must also make it differ from the frame.
    AlphaBlend(expected.view(), 0, 0, catalogue_.LayerPicture(0).view(), 0, 0, 320, 240, 255);
    EXPECT_EQ(std::memcmp(w_.display.bits(), expected.bits(), kFrameBytes), 0);
    EXPECT_FALSE(w_.DisplayIsFrame());

    w_.NewFrame();
    // Slider 100 gives level 0, which must leave the display equal to the plain frame.
    renderer_.DrawAppliedEffect(Applied(kBackgroundCategory, 0, EffectLevelFromSlider(100)), {},
                                false, w_.Main(), nullptr);
    EXPECT_TRUE(w_.DisplayIsFrame());
}

TEST_F(EffectRendererTest, ImageEffectsUseTheFrameAndTheLevel) {
    // Tint at 255 is the grey picture; Brightness at 127 the brightened one.
    renderer_.DrawAppliedEffect(Applied(kImageCategory, kTint), {}, false, w_.Main(), nullptr);
    const std::uint8_t* p = w_.display.row(100) + 50 * 4;
    EXPECT_EQ(p[0], p[1]);
    EXPECT_EQ(p[1], p[2]);
    // At (50, 100) the bytes are 50, 100 and 150, so the grey is 0.59 * 100 + 0.3 * 50 + 0.11 *
    // 150 = 90.5, truncated to 90, in all three colour bytes.
    EXPECT_EQ(p[0], static_cast<int>(0.59 * 100 + 0.3 * 50 + 0.11 * 150));

    w_.NewFrame();
    renderer_.DrawAppliedEffect(Applied(kImageCategory, kBrightness, 127), {}, false, w_.Main(), nullptr);
    // Level 127 adds 128 to byte 0 of this pixel, so 50 becomes 178.
    EXPECT_EQ(w_.display.row(100)[50 * 4], 50 + 128);

    w_.NewFrame();
    renderer_.DrawAppliedEffect(Applied(kImageCategory, kMirror), {}, false, w_.Main(), nullptr);
    // After mirroring, the first pixel of row 7 carries the x of column 319, which wraps to 63 in
    // one byte.
    EXPECT_EQ(w_.display.row(7)[0], 319 & 255);

    w_.NewFrame();  // an image effect number beyond the list draws nothing
    // The call still reports true although it drew nothing.
    EXPECT_TRUE(renderer_.DrawAppliedEffect(Applied(kImageCategory, 12), {}, false, w_.Main(), nullptr));
    EXPECT_TRUE(w_.DisplayIsFrame());
}

TEST_F(EffectRendererTest, AnimationsShowThePictureOfTheCounter) {
    sink_.recording = true;
    EffectSelectionState st = Applied(kImageCategory, kFirework);
    st.animationCounter = 64;  // picture 6
    renderer_.DrawAppliedEffect(st, {}, false, w_.Main(), &sink_);
    // Picture 6 is red 6 * 20 = 120, and the sink gets kind 2 together with picture index 6.
    EXPECT_EQ(w_.display.row(0)[2], 120);
    EXPECT_EQ(sink_.sent, QStringList{"value 2 6"});

    w_.NewFrame();
    st.selectedEffect = kLighting;  // no Lighting pictures: the plain frame
    renderer_.DrawAppliedEffect(st, {}, false, w_.Main(), nullptr);
    EXPECT_TRUE(w_.DisplayIsFrame());
}

TEST_F(EffectRendererTest, FaceOverlaysNeedAFaceAndGoToTheRecordingOncePerPlace) {
    sink_.recording = true;
    const EffectSelectionState st = Applied(kFaceCategory, 2);
    const FaceRecord face{100, 80, 47};
    // With the face flag false, the face overlay draws nothing, returns false and sends nothing to
    // the recording.
    EXPECT_FALSE(renderer_.DrawAppliedEffect(st, face, false, w_.Main(), &sink_));
    EXPECT_TRUE(w_.DisplayIsFrame());
    EXPECT_TRUE(sink_.sent.isEmpty());

    ASSERT_TRUE(renderer_.DrawAppliedEffect(st, face, true, w_.Main(), &sink_));
    EXPECT_EQ(w_.display.row(15)[35 * 4 + 2], 255);   // red square 141 at (35, 15)
    // The 141-pixel square starting at (35, 15) ends at 35 + 140 = 175 and 15 + 140 = 155, so
    // (176, 156) lies outside it.
    EXPECT_EQ(w_.display.row(155)[175 * 4 + 2], 255);
    EXPECT_NE(w_.display.row(156)[176 * 4 + 2], 255);
    EXPECT_EQ(sink_.sent, QStringList{"face 255 141x141 at 35,15"});
    // The sink holds its own copy of the overlay: 141 * 141 four-byte pixels.
    EXPECT_EQ(sink_.lastFace.size(), 141u * 141u * 4u);
    EXPECT_EQ(sink_.lastFace[2], 255);

    w_.NewFrame();
    renderer_.DrawAppliedEffect(st, face, true, w_.Main(), &sink_);  // unmoved: not again
    EXPECT_EQ(sink_.sent.size(), 1);
    // Moving x by one moves the overlay's left edge by one, and the new place is sent.
    renderer_.DrawAppliedEffect(st, {101, 80, 47}, true, w_.Main(), &sink_);
    EXPECT_EQ(sink_.sent.last(), QStringLiteral("face 255 141x141 at 36,15"));

    // Face lost: the filter is cleared once.
    sink_.sent.clear();
    renderer_.DrawAppliedEffect(st, face, false, w_.Main(), &sink_);
    renderer_.DrawAppliedEffect(st, face, false, w_.Main(), &sink_);
    EXPECT_EQ(sink_.sent, QStringList{"value 0 1011"});

    // A new recording at the same place as the last overlay sends nothing
    // until the face moves.
    renderer_.OnRecordingEnded();
    sink_.sent.clear();
    renderer_.DrawAppliedEffect(st, {101, 80, 47}, true, w_.Main(), &sink_);
    EXPECT_TRUE(sink_.sent.isEmpty());
}

TEST_F(EffectRendererTest, UserPicturesByKindAndFaceOnesWithoutAFace) {
    const FaceRecord face{100, 80, 47};
    // The face flag is false in both draws: the background kind ignores the face, while the face
    // kind below still takes its place from the record.
    renderer_.DrawAppliedEffect(Applied(kUserCategory, 0), face, false, w_.Main(), nullptr);
    EXPECT_EQ(w_.display.row(239)[319 * 4 + 0], 255);  // BK_1: blue over all of it
    w_.NewFrame();
    renderer_.DrawAppliedEffect(Applied(kUserCategory, 1), face, false, w_.Main(), nullptr);
    EXPECT_EQ(w_.display.row(15)[35 * 4 + 1], 255);  // FE_2 at the last face place
    EXPECT_EQ(w_.display.row(15)[35 * 4 + 2], 255);
    // One row above the overlay, byte 0 still holds the frame's x, 35.
    EXPECT_EQ(w_.display.row(14)[35 * 4 + 0], 35);
}

TEST_F(EffectRendererTest, NoEffectShowsThePlainFrame) {
    // A selected index of -1, or kNoCategory with any index, returns false and leaves the display
    // untouched.
    EXPECT_FALSE(renderer_.DrawAppliedEffect(Applied(kBackgroundCategory, -1), {}, false, w_.Main(), nullptr));
    EXPECT_FALSE(renderer_.DrawAppliedEffect(Applied(kNoCategory, 2), {}, false, w_.Main(), nullptr));
    EXPECT_TRUE(w_.DisplayIsFrame());
}

TEST_F(EffectRendererTest, PreviewsOfEachCategory) {
    EffectSelectionState st;
    const FaceRecord face{100, 80, 47};

    st.shownCategory = kBackgroundCategory;
    ThumbnailUpdate u = renderer_.DrawThumbnails(st, face, 255, w_.Thumbs());
    EXPECT_EQ(u.itemCount, 10);
    // Item 9 maps to thumbnail 9; background items keep their own slots.
    EXPECT_EQ(u.thumbOfItem[9], 9);
    EXPECT_GT(w_.thumbs[0].row(30)[40 * 4 + 1], w_.smallBitmap.row(30)[40 * 4 + 1]);  // green layer
    EXPECT_NE(std::memcmp(w_.thumbs[0].bits(), w_.smallBitmap.bits(), kThumbBytes), 0);

    st.shownCategory = kFaceCategory;
    u = renderer_.DrawThumbnails(st, face, 255, w_.Thumbs());
    EXPECT_EQ(u.itemCount, 12);
    // The preview square is a quarter of the full one: 141 / 4 = 35 wide at (35 / 4, 15 / 4) = (8,
    // 3), truncated. Row 2 above it is still the small frame.
    EXPECT_EQ(w_.thumbs[2].row(3)[8 * 4 + 2], 255);  // 35 x 35 at (8, 3)
    EXPECT_EQ(w_.thumbs[2].row(2)[8 * 4 + 2], w_.smallBitmap.row(2)[8 * 4 + 2]);

    st.shownCategory = kImageCategory;
    st.animationCounter = 20;  // Fire picture 2
    u = renderer_.DrawThumbnails(st, face, 255, w_.Thumbs());
    EXPECT_EQ(u.itemCount, 10);
    Bitmap32 expected(80, 60), work(80, 60);
    for (int k = 0; k < kKernelEffectCount; ++k) {
        // Kernel-effect previews must equal ApplyImageEffect run on the small frame at strength
        // 1.0.
        ApplyImageEffect(k, ConstPixelView{w_.small.data(), 80, 60, 320}, work.view(), expected.view(),
                         1.0, w_.kaleidoscope);
        EXPECT_EQ(std::memcmp(w_.thumbs[k].bits(), expected.bits(), kThumbBytes), 0) << k;
    }
    // Thumbnail 8 shows Firework picture 2, red 40. Thumbnail 9, Lighting, has no pictures and
    // stays the plain small frame.
    EXPECT_EQ(w_.thumbs[8].row(0)[2], 40);
    EXPECT_EQ(std::memcmp(w_.thumbs[9].bits(), w_.smallBitmap.bits(), kThumbBytes), 0);

    // User effects: item i is drawn into the list picture of its slot.
    ASSERT_TRUE(catalogue_.userEffects().DeleteUserEffect(0));
    const QString pick = dir_.path() + QStringLiteral("/pick.png");
    ASSERT_TRUE(fixtures::WritePicture(pick, 320, 240, QColor(0, 0, 255, 255)));
    ASSERT_EQ(catalogue_.userEffects().AddUserEffect(pick, kUserBackground,
                                                     dir_.path() + QStringLiteral("/user effects")).position, 1);
    st.shownCategory = kUserCategory;
    u = renderer_.DrawThumbnails(st, face, 255, w_.Thumbs());
    EXPECT_EQ(u.itemCount, 2);
    // Deleting item 0 (BK_1) leaves FE_2 as item 0 in slot 1. The new background is listed at
    // position 1 but drawn into the freed slot 0, hence the map {1, 0}.
    EXPECT_EQ(u.thumbOfItem[0], 1);
    EXPECT_EQ(u.thumbOfItem[1], 0);
    EXPECT_EQ(w_.thumbs[0].row(59)[79 * 4 + 0], 255);   // the new background picture
    EXPECT_EQ(w_.thumbs[1].row(3)[8 * 4 + 1], 255);     // FE_2 at the face
}
