/*
 * Checks EffectCatalogue, which loads the built-in face, layer and animation pictures from under a
 * program folder and keeps a full-size and a thumbnail form of each. Each test writes picture
 * files into a temporary folder used as the program folder, loads them, and reads the bytes of the
 * resulting Bitmap32 pictures in blue, green, red, alpha order. Missing pictures are replaced by
 * red outlines for faces, red text for layers and clear pixels for animations.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>

#include "EffectFixtures.h"
#include "core/FrameSizes.h"
#include "effects/EffectCatalogue.h"

using namespace mirla;

namespace {

// Counts pixels in the half-open box [x0, x1) x [y0, y1) that are clearly red and mostly opaque:
// red above 128, green and blue below 64, and alpha above 128.
int CountRed(const Bitmap32& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = b.row(y) + x * 4;
            n += p[2] > 128 && p[1] < 64 && p[0] < 64 && p[3] > 128;
        }
    return n;
}

class EffectCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Program() const { return dir_.path(); }
    // QTemporaryDir deletes the folder and the pictures written into it when the fixture is
    // destroyed.
    QTemporaryDir dir_;
};

}  // namespace

TEST_F(EffectCatalogueTest, PathsOfTheBuiltInPictures) {
    const QString p = QStringLiteral("/prog");
    EXPECT_EQ(EffectCatalogue::FacePicturePath(p, 11),
              QStringLiteral("/prog/img/funny pictures/for face/border_Yankees.png"));
    EXPECT_EQ(EffectCatalogue::LayerPicturePath(p, 3),
              QStringLiteral("/prog/img/funny pictures/for layer/Love.png"));
    // Animation indexes are zero-based in the file name, so index 0 names file 0001 and index 10
    // names file 0011.
    EXPECT_EQ(EffectCatalogue::AnimationPicturePath(p, EffectCatalogue::kFirework, 0),
              QStringLiteral("/prog/img/funny pictures/for IP/Fire/Fire_0001.png"));
    EXPECT_EQ(EffectCatalogue::AnimationPicturePath(p, EffectCatalogue::kLighting, 10),
              QStringLiteral("/prog/img/funny pictures/for IP/Lighting/Lighting_0011.png"));
    // Face index 12 and animation number 2 give an empty path.
    EXPECT_TRUE(EffectCatalogue::FacePicturePath(p, 12).isEmpty());
    EXPECT_TRUE(EffectCatalogue::AnimationPicturePath(p, 2, 0).isEmpty());
}

TEST_F(EffectCatalogueTest, FacePicturesAreStretchedAndMissingOnesOutlined) {
    // Half-transparent red, larger than the effect picture.
    ASSERT_TRUE(fixtures::WritePicture(EffectCatalogue::FacePicturePath(Program(), 1), 480, 300,
                                       QColor(255, 0, 0, 128)));
    // The face picture is 480 x 300, so loading must squeeze it to 240 x 240 in both directions;
    // the sampled corners and top-edge pixel all keep the colour.
    EffectCatalogue catalogue;
    catalogue.LoadFacePictures(Program());
    EXPECT_TRUE(catalogue.FaceLoaded(1));
    EXPECT_FALSE(catalogue.FaceLoaded(0));
    const Bitmap32& face = catalogue.FacePicture(1);
    ASSERT_EQ(face.width(), 240);
    ASSERT_EQ(face.height(), 240);
    // Premultiplied: red 255 at alpha 128 is stored as 128.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{239, 239}, std::pair{120, 5}}) {
        const std::uint8_t* p = face.row(y) + x * 4;
        EXPECT_EQ(p[3], 128);
        EXPECT_EQ(p[2], 128);
        EXPECT_EQ(p[0], 0);
    }
    // The thumbnail source is 60 pixels wide, and its corner pixel (59,59) keeps alpha 128.
    EXPECT_EQ(catalogue.FaceThumbSource(1).width(), 60);
    EXPECT_EQ(catalogue.FaceThumbSource(1).row(59)[59 * 4 + 3], 128);

    // A missing picture: a red border 2 pixels wide inside, clear inside it.
    for (const Bitmap32* b : {&catalogue.FacePicture(0), &catalogue.FaceThumbSource(0)}) {
        // Each band check expects all 2 * n pixels of a 2-pixel edge to be red, in both the 240
        // and the 60 pixel forms; from 3 pixels in nothing is red, and the centre has alpha 0.
        const int n = b->width();
        EXPECT_EQ(CountRed(*b, 0, 0, n, 2), 2 * n) << n;          // top band
        EXPECT_EQ(CountRed(*b, 0, n - 2, n, n), 2 * n) << n;      // bottom band
        EXPECT_EQ(CountRed(*b, 0, 0, 2, n), 2 * n) << n;          // left band
        EXPECT_EQ(CountRed(*b, n - 2, 0, n, n), 2 * n) << n;      // right band
        EXPECT_EQ(CountRed(*b, 3, 3, n - 3, n - 3), 0) << n;
        EXPECT_EQ(b->row(n / 2)[n / 2 * 4 + 3], 0) << n;
    }
}

TEST_F(EffectCatalogueTest, LayersAreStretchedNotCroppedAndMissingOnesSayNotFound) {
    // A square picture, left blue, right green: stretched to 4:3 both halves stay.
    ASSERT_TRUE(fixtures::WriteSplitPicture(EffectCatalogue::LayerPicturePath(Program(), 0), 100,
                                            100, QColor(0, 0, 255), QColor(0, 255, 0)));
    // Blue at x 10 and 150 and green at x 170 and 319, on both the top and bottom rows, show that
    // the square reaches every edge of the wide frame, with its split near the middle column.
    EffectCatalogue catalogue;
    catalogue.LoadLayerPictures(Program());
    const Bitmap32& layer = catalogue.LayerPicture(0);
    ASSERT_EQ(layer.width(), kFrameWidth);
    EXPECT_EQ(layer.row(0)[10 * 4 + 0], 255);    // blue at the far left
    EXPECT_EQ(layer.row(239)[150 * 4 + 0], 255);
    EXPECT_EQ(layer.row(239)[170 * 4 + 1], 255);  // green right of the middle
    EXPECT_EQ(layer.row(0)[319 * 4 + 1], 255);
    // The thumbnail shows the same split: blue at x 5 and green at x 75 in row 30.
    EXPECT_EQ(catalogue.LayerThumbSource(0).row(30)[5 * 4 + 0], 255);
    EXPECT_EQ(catalogue.LayerThumbSource(0).row(30)[75 * 4 + 1], 255);

    // moon.png (item 2) is missing: red text in the middle band only.
    EXPECT_FALSE(catalogue.LayerLoaded(2));
    const Bitmap32& missing = catalogue.LayerPicture(2);
    // The red text lies within rows 110..139 and columns 60..259; no red appears above row 100,
    // below row 150 or in the left 40 columns.
    EXPECT_GT(CountRed(missing, 60, 110, 260, 140), 50);
    EXPECT_EQ(CountRed(missing, 0, 0, 320, 100), 0);
    EXPECT_EQ(CountRed(missing, 0, 150, 320, 240), 0);
    EXPECT_EQ(CountRed(missing, 0, 0, 40, 240), 0);  // centred, not at the left border
    const Bitmap32& thumb = catalogue.LayerThumbSource(2);
    // In the thumbnail the text sits in rows 20..39, and rows 0..17 have no red.
    EXPECT_GT(CountRed(thumb, 0, 20, 80, 40), 5);
    EXPECT_EQ(CountRed(thumb, 0, 0, 80, 18), 0);
}

TEST_F(EffectCatalogueTest, AnimationsHaveThreeFormsAndMissingPicturesStayClear) {
    for (int k = 0; k < 11; ++k) {
        if (k == 4) continue;  // Fire_0005.png is missing
        // Top rows yellow, rest clear: the flip must move the colour to the bottom.
        const QString path =
            EffectCatalogue::AnimationPicturePath(Program(), EffectCatalogue::kFirework, k);
        // QImage::save does not create folders, so the folder of each Fire picture is made first.
        QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
        QImage image(320, 240, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 320; ++x) image.setPixelColor(x, y, QColor(255, 255, 0, 255));
        ASSERT_TRUE(image.save(path));
    }
    EffectCatalogue catalogue;
    catalogue.LoadAnimations(Program());
    const Bitmap32& full = catalogue.AnimationPicture(EffectCatalogue::kFirework, 0);
    // The full picture keeps the file's top rows at the top, with row 0 opaque and row 200 clear;
    // the thumbnail does the same at rows 0 and 50.
    EXPECT_EQ(full.row(0)[3], 255);
    EXPECT_EQ(full.row(200)[3], 0);
    EXPECT_EQ(catalogue.AnimationThumb(EffectCatalogue::kFirework, 0).row(0)[3], 255);
    EXPECT_EQ(catalogue.AnimationThumb(EffectCatalogue::kFirework, 0).row(50)[3], 0);

    const auto& frames = catalogue.AnimationFrames(EffectCatalogue::kFirework);
    for (int y = 0; y < kFrameHeight; ++y) {
        // The raw frames are stored bottom-up: frame row kFrameHeight - 1 - y holds the same bytes
        // as picture row y, so picture row 0 lands in the last frame row.
        ASSERT_EQ(std::memcmp(frames[0] + (kFrameHeight - 1 - y) * kFrameWidth * 4, full.row(y),
                              kFrameWidth * 4),
                  0)
            << "row " << y;
    }
    // The missing picture and the whole Lighting animation are clear.
    EXPECT_FALSE(catalogue.AnimationLoaded(EffectCatalogue::kFirework, 4));
    for (const Bitmap32* b : {&catalogue.AnimationPicture(EffectCatalogue::kFirework, 4),
                              &catalogue.AnimationPicture(EffectCatalogue::kLighting, 7)}) {
        // Every byte must be 0, both for the skipped Fire index 4 and for Lighting index 7, which
        // had no files written at all.
        for (std::size_t i = 0; i < b->sizeBytes(); ++i) ASSERT_EQ(b->bits()[i], 0);
    }
    // Animation number 5 yields a null pointer for its first frame.
    EXPECT_EQ(catalogue.AnimationFrames(5)[0], nullptr);
}
