// The planar pictures feed face detection and stand in for a missing
// camera; wrong plane order shows a blue face, a wrong size overruns the
// frame buffer.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <vector>

#include "capture/PlanarPicture.h"
#include "core/FrameSizes.h"

using mirla::capture::CopyFrameToPlanar;
using mirla::capture::FillFrameFromStill;
using mirla::capture::LoadStillPicture;
using mirla::capture::PlanarPicture;

namespace {

// Frame buffer pixels are four bytes each. Byte k of pixel p must land in plane k at index p, and
// byte 3 is dropped.
TEST(PlanarPicture, PlanarCopyPutsByteKIntoPlaneK) {
    std::vector<std::uint8_t> frame(mirla::kFrameBytes);
    for (std::size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<std::uint8_t>(i * 7 + i / 4);
    PlanarPicture planar(320, 240, 3);
    CopyFrameToPlanar(frame.data(), planar);
    for (int p = 0; p < 320 * 240; ++p) {
        for (int c = 0; c < 3; ++c) {
            ASSERT_EQ(planar.plane(c)[p], frame[static_cast<std::size_t>(p) * 4 + c])
                << p << " " << c;
        }
    }
}

// Planes hold red, green and blue, but the frame buffer takes them in reverse: plane 2 goes in
// byte 0 and plane 0 in byte 2, with byte 3 set to 255.
TEST(PlanarPicture, StillFillSwapsRedAndBlueAndIsOpaque) {
    PlanarPicture still(320, 240, 3);
    for (int p = 0; p < 320 * 240; ++p) {
        still.plane(0)[p] = static_cast<std::uint8_t>(p);       // red
        still.plane(1)[p] = static_cast<std::uint8_t>(p >> 8);  // green
        still.plane(2)[p] = static_cast<std::uint8_t>(p * 3);   // blue
    }
    std::vector<std::uint8_t> frame(mirla::kFrameBytes, 0);
    ASSERT_TRUE(FillFrameFromStill(still, frame.data()));
    for (int p = 0; p < 320 * 240; ++p) {
        const std::uint8_t* px = frame.data() + static_cast<std::size_t>(p) * 4;
        ASSERT_EQ(px[0], still.plane(2)[p]);
        ASSERT_EQ(px[1], still.plane(1)[p]);
        ASSERT_EQ(px[2], still.plane(0)[p]);
        ASSERT_EQ(px[3], 255);
    }
}

TEST(PlanarPicture, StillFillRefusesPicturesOfAnotherSize) {
    // The frame buffer is exactly 307200 bytes: a larger picture must not be
    // written into it.
    std::vector<std::uint8_t> frame(mirla::kFrameBytes, 9);
    // A larger picture, a single-plane one and an empty one are all refused, and the frame buffer
    // is left untouched by each.
    for (auto dims : {std::array{640, 480, 3}, std::array{320, 240, 1}, std::array{0, 0, 0}}) {
        PlanarPicture wrong(dims[0], dims[1], dims[2]);
        EXPECT_FALSE(FillFrameFromStill(wrong, frame.data()));
    }
    EXPECT_EQ(frame, std::vector<std::uint8_t>(mirla::kFrameBytes, 9));
}

// Writes test images as PNG into a temporary directory that is removed with the fixture.
class StillPictureFile : public ::testing::Test {
protected:
    QString Write(const QImage& img, const char* name) {
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(img.save(path, "PNG"));
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(StillPictureFile, LoadsRedGreenBluePlanes) {
    QImage img(320, 240, QImage::Format_RGB32);
    img.fill(QColor(200, 100, 50));
    // One different pixel at the corner checks that plane 0 is red and that pixel order starts at
    // the top left.
    img.setPixelColor(0, 0, QColor(1, 2, 3));
    PlanarPicture still;
    ASSERT_TRUE(LoadStillPicture(Write(img, "still.png").toStdString(), still));
    ASSERT_EQ(still.width(), 320);
    ASSERT_EQ(still.height(), 240);
    ASSERT_EQ(still.planes(), 3);
    EXPECT_EQ(still.plane(0)[0], 1);
    EXPECT_EQ(still.plane(1)[0], 2);
    EXPECT_EQ(still.plane(2)[0], 3);
    EXPECT_EQ(still.plane(0)[1], 200);
    EXPECT_EQ(still.plane(1)[1], 100);
    EXPECT_EQ(still.plane(2)[1], 50);
}

// Loading rescales other sizes to 320 x 240 and expands grey into three equal planes. The centre
// pixel is checked, where scaling leaves a flat fill unchanged.
TEST_F(StillPictureFile, OtherSizesAndGreyFilesBecomeA320x240ColourPicture) {
    QImage small(64, 48, QImage::Format_RGB32);
    small.fill(QColor(10, 20, 30));
    QImage grey(320, 240, QImage::Format_Grayscale8);
    grey.fill(77);
    struct Case {
        QImage img;
        const char* name;
        std::array<int, 3> colour;
    };
    for (const Case& c :
         {Case{small, "small.png", {10, 20, 30}}, Case{grey, "grey.png", {77, 77, 77}}}) {
        PlanarPicture still;
        ASSERT_TRUE(LoadStillPicture(Write(c.img, c.name).toStdString(), still)) << c.name;
        ASSERT_EQ(still.width(), 320) << c.name;
        ASSERT_EQ(still.height(), 240) << c.name;
        ASSERT_EQ(still.planes(), 3) << c.name;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(still.plane(k)[320 * 120 + 160], c.colour[k]) << c.name;
    }
}

TEST_F(StillPictureFile, MissingOrBrokenFileGivesAPlainPictureThatFits) {
    QFile broken(dir_.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // A PNG signature followed by junk, so the file is found but cannot be decoded.
    broken.write("\x89PNG not really");
    broken.close();
    for (const QString& path : {dir_.filePath("missing.png"), broken.fileName()}) {
        PlanarPicture still;
        // Loading fails, yet the picture left behind fits the frame buffer and is filled with 128,
        // which becomes opaque once copied.
        EXPECT_FALSE(LoadStillPicture(path.toStdString(), still));
        std::vector<std::uint8_t> frame(mirla::kFrameBytes, 0);
        ASSERT_TRUE(FillFrameFromStill(still, frame.data()));
        EXPECT_EQ(frame[0], 128);
        EXPECT_EQ(frame[3], 255);
    }
}

}  // namespace
