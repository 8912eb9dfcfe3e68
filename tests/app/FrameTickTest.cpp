/*
 * Tests FrameTick driven by hand on a window that is never initialised or shown: burst timing and
 * the controls, the pulse level's cycle, when the raw frame file for the virtual camera is
 * written, the still picture without a camera, and the one-tick delay of a snapshot.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "MainDlgFixture.h"

TEST(FrameTick, BurstTakesAPictureEveryTicksPerShotAndReenablesTheControls) {
    MainDlgFixture fx;
    fx.dlg->OnSnapshots();  // defaults: 5 photos, 15 ticks apart
    EXPECT_FALSE(fx.dlg->controlsEnabled());
    fx.Ticks(14);
    EXPECT_EQ(fx.dlg->photos().size(), 0u);
    fx.Ticks(1);  // the 15th tick after the start takes the first
    EXPECT_EQ(fx.dlg->photos().size(), 1u);
    // 59 more ticks reach tick 74: photos at ticks 15, 30, 45 and 60 make four, and the fifth is
    // due at 75.
    fx.Ticks(59);
    EXPECT_EQ(fx.dlg->photos().size(), 4u);
    EXPECT_TRUE(fx.dlg->tickState().burstActive);
    fx.Ticks(1);  // the fifth picture ends the burst in its own tick
    EXPECT_EQ(fx.dlg->photos().size(), 5u);
    EXPECT_FALSE(fx.dlg->tickState().burstActive);
    EXPECT_TRUE(fx.dlg->controlsEnabled());
    // Same second: numbered names, all in the save folder.
    for (const QString& p : fx.dlg->photos()) {
        EXPECT_TRUE(QFile::exists(p)) << p.toStdString();
        EXPECT_TRUE(p.startsWith(fx.folders.dataFolder + "/photo_"));
    }
}

TEST(FrameTick, PulseRunsDownToZeroAndBackUp) {
    MainDlgFixture fx;
    std::vector<double> seen;
    for (int i = 0; i < 105; ++i) {
        fx.dlg->FrameTick();
        seen.push_back(fx.dlg->tickState().pulseLevel);
    }
    // The pulse falls by 5 from 255, so the first tick shows 250 and index 50 reaches 0; it then
    // rises by 5 to 255 at index 101 and falls again.
    EXPECT_EQ(seen[0], 250.0);
    EXPECT_EQ(seen[1], 245.0);
    EXPECT_EQ(seen[50], 0.0);
    EXPECT_EQ(seen[51], 5.0);
    EXPECT_EQ(seen[101], 255.0);
    EXPECT_EQ(seen[102], 250.0);
}

TEST(FrameTick, CompactModeFeedsTheVirtualCameraEveryTick) {
    MainDlgFixture fx(/*compact=*/true);
    EXPECT_FALSE(QFile::exists(fx.rawFile()));
    fx.dlg->FrameTick();
    ASSERT_TRUE(QFile::exists(fx.rawFile()));
    // 230400 bytes is one 320 x 240 frame at 3 bytes per pixel.
    EXPECT_EQ(QFile(fx.rawFile()).size(), 230400);
    QFile::remove(fx.rawFile());
    // The file was removed first, so its reappearance shows that every tick writes it, not only
    // the first.
    fx.dlg->FrameTick();
    EXPECT_TRUE(QFile::exists(fx.rawFile()));
}

TEST(FrameTick, NormalLayoutFeedsOnlyWhileTheOutputIsSwitchedOn) {
    MainDlgFixture fx;
    fx.Ticks(2);
    EXPECT_FALSE(QFile::exists(fx.rawFile()));
    fx.dlg->HandleControlCommand("vcam 1");
    fx.dlg->FrameTick();
    EXPECT_TRUE(QFile::exists(fx.rawFile()));
    fx.dlg->HandleControlCommand("vcam 0");
    QFile::remove(fx.rawFile());
    fx.Ticks(2);
    EXPECT_FALSE(QFile::exists(fx.rawFile()));
}

TEST(FrameTick, WithoutCameraThePictureIsTheDefaultStillPicture) {
    MainDlgFixture fx;
    fx.dlg->FrameTick();
    const QImage still(QStringLiteral(MIRLA_BIN_DIR "/img/others/default_img W.png"));
    if (still.isNull()) GTEST_SKIP() << "no default picture in the program folder yet";
    const mirla::Bitmap32& d = fx.dlg->displayBitmap();
    const QRgb c = still.pixel(10, 200);
    const std::uint8_t* p = d.row(200) + 10 * 4;
    // Display bytes are stored blue, green, red, the reverse of QRgb's order.
    EXPECT_EQ(p[0], qBlue(c));
    EXPECT_EQ(p[1], qGreen(c));
    EXPECT_EQ(p[2], qRed(c));
}

TEST(FrameTick, SnapshotIsTakenByTheNextTickAndEqualsTheShownPicture) {
    MainDlgFixture fx(/*compact=*/true);
    fx.dlg->OnSnapshot();
    EXPECT_EQ(fx.dlg->photos().size(), 0u);
    fx.dlg->FrameTick();
    ASSERT_EQ(fx.dlg->photos().size(), 1u);  // compact mode keeps it in the array too
    const QImage photo(fx.dlg->photos()[0]);
    ASSERT_EQ(photo.size(), QSize(320, 240));
    const std::uint8_t* p = fx.dlg->displayBitmap().row(120) + 160 * 4;
    // A tolerance of 6 allows for lossy saving of the photo.
    EXPECT_NEAR(qBlue(photo.pixel(160, 120)), p[0], 6);
    EXPECT_NEAR(qRed(photo.pixel(160, 120)), p[2], 6);
}
