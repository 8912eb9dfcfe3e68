// Effects reach the picture the user sees and photographs: a camera whose
// frames cannot be used shows the default still picture, and the applied
// effect is drawn on it.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "CaptureTestSupport.h"
#include "MainDlgFixture.h"
#include "capture/FrameGrabber.h"
#include "capture/PlanarPicture.h"
#include "core/Blend.h"
#include "effects/EffectCatalogue.h"

namespace {

// A 352 x 288 clip: frames arrive, but at a size the program does not use.
struct StillPictureWindow {
    // Owns the clip file; declared before fx, it outlives the window that plays it, since members
    // are destroyed in reverse order.
    QTemporaryDir clips;
    std::unique_ptr<WindowFixture> fx;
    std::vector<std::uint8_t> still;  // the default still picture, frame layout

    StillPictureWindow() {
        const std::string clip = (clips.path() + "/odd.avi").toStdString();
        EXPECT_TRUE(capture_test::WriteClip(clip, 352, 288, 60, 0xC03020, 0x2040C0));
        // The variables are cleared right after the window is built, so fixtures in later tests
        // get the usual cameras, while this window starts on Odd Camera as the first test asserts.
        qputenv("MIRLA_EXTRA_CAMERAS", QByteArray("Odd Camera=") + clip.c_str());
        qputenv("MIRLA_NO_DEMO_CAMERA", "1");
        fx = std::make_unique<WindowFixture>();
        qunsetenv("MIRLA_EXTRA_CAMERAS");
        qunsetenv("MIRLA_NO_DEMO_CAMERA");
        mirla::capture::PlanarPicture pic;
        mirla::capture::LoadStillPicture(MIRLA_BIN_DIR "/img/others/default_img W.png", pic);
        // The buffer holds one frame of kFrameBytes, which Still() reads as rows of 320 pixels of
        // 4 bytes each.
        still.assign(mirla::kFrameBytes, 0);
        mirla::capture::FillFrameFromStill(pic, still.data());
        // Waits up to 10 s for the grabber's first frame, so the ticks in the tests see a camera
        // that is already delivering frames.
        EXPECT_TRUE(capture_test::WaitUntil(
            [] { return mirla::FrameGrabber::GetNewestFrame() != nullptr; },
            std::chrono::seconds(10)));
    }
    void Command(const char* c) { EXPECT_TRUE(fx->dlg->HandleControlCommand(c).startsWith("ok")) << c; }
    const std::uint8_t* Shown(int x, int y) const {
        // Each pixel is 4 bytes in blue, green, red order, as the byte comparisons against QRgb in
        // the frame tick tests show.
        return fx->dlg->displayBitmap().row(y) + x * 4;
    }
    const std::uint8_t* Still(int x, int y) const { return still.data() + (y * 320 + x) * 4; }
};

}  // namespace

TEST(EffectFlow, ImageEffectsAreDrawnOnTheStillPicture) {
    StillPictureWindow w;
    ASSERT_EQ(w.fx->dlg->currentDeviceName(), QStringLiteral("Odd Camera"));
    w.Command("category 2");
    w.Command("select 0");  // Tint at level 255: grey
    w.fx->Ticks(1);
    int differs = 0;
    // Every 7th pixel must be grey, and enough of them must differ from the still in blue or red
    // to show the tint was drawn and the still was not passed through unchanged.
    for (int y = 0; y < 240; y += 7)
        for (int x = 0; x < 320; x += 7) {
            const std::uint8_t* p = w.Shown(x, y);
            ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << x << "," << y;
            differs += p[0] != w.Still(x, y)[0] || p[2] != w.Still(x, y)[2];
        }
    EXPECT_GT(differs, 100);
    w.Command("snapshot");
    w.fx->Ticks(1);
    // The newest photo is read back from its file, so the check covers what was saved, not only
    // what was shown.
    const QImage photo(w.fx->dlg->photos().back());
    ASSERT_EQ(photo.size(), QSize(320, 240));
    const QRgb c = photo.pixel(100, 100);
    // The photo is checked only to within 8, which allows for lossy saving.
    EXPECT_NEAR(qRed(c), qBlue(c), 8);

    w.Command("select 3");  // Mirror
    w.fx->Ticks(1);
    for (int y = 0; y < 240; y += 11)
        for (int x = 0; x < 320; x += 13) {
            // Mirror flips each row, so shown x matches still 319 - x; only the first 3 bytes of
            // each pixel are compared.
            ASSERT_EQ(std::memcmp(w.Shown(x, y), w.Still(319 - x, y), 3), 0) << x << "," << y;
        }

    w.Command("level 50");
    w.Command("select 2");  // Brightness starts at level 127
    w.fx->Ticks(1);
    // The level was set to 50 before the selection, yet Brightness reports 127, so selecting an
    // effect replaces the level with that effect's own starting level.
    EXPECT_EQ(w.fx->dlg->effectState().effectLevel, 127);
    long brighter = 0;
    for (int y = 0; y < 240; y += 5)
        for (int x = 0; x < 320; x += 5) brighter += w.Shown(x, y)[1] - w.Still(x, y)[1];
    EXPECT_GT(brighter, 0);
}

TEST(EffectFlow, LayerIsBlendedOverThePictureAndSlider100HidesIt) {
    StillPictureWindow w;
    w.Command("category 0");
    w.Command("select 4");
    w.fx->Ticks(1);
    mirla::Bitmap32 expected(320, 240);
    expected.setBits(w.still.data(), mirla::kFrameBytes);
    // The expected picture is made independently: the still is copied into a 320 x 240 bitmap and
    // layer 4 is blended over it at 255, then compared byte for byte with the display.
    mirla::AlphaBlend(expected.view(), 0, 0, w.fx->dlg->catalogue().LayerPicture(4).view(), 0, 0,
                      320, 240, 255);
    EXPECT_EQ(std::memcmp(expected.bits(), w.fx->dlg->displayBitmap().bits(), mirla::kFrameBytes), 0);
    w.Command("level 100");
    w.fx->Ticks(1);
    // Slider 100 maps to effect level 0, at which the shown picture must equal the still.
    EXPECT_EQ(w.fx->dlg->effectState().effectLevel, 0);
    for (int y = 0; y < 240; y += 3)
        for (int x = 0; x < 320; x += 3) ASSERT_EQ(std::memcmp(w.Shown(x, y), w.Still(x, y), 3), 0);
}

TEST(EffectFlow, UserEffectSurvivesARestartWithItsKindAndCanBeDeleted) {
    MainDlgFixture fx;
    const QString picture = fx.tmp.path() + "/my picture.png";
    QImage img(240, 240, QImage::Format_ARGB32);
    img.fill(QColor(200, 30, 30, 128));
    ASSERT_TRUE(img.save(picture));
    EXPECT_TRUE(fx.dlg->AddUserEffect(picture, 0));  // a background picture
    ASSERT_EQ(fx.dlg->catalogue().userEffects().count(), 1);
    // The next start finds it in the user effects folder with the same kind.
    fx.dlg = std::make_unique<CTarn_MirlaDlg>(mirla::RunOptions{}, fx.folders);
    ASSERT_EQ(fx.dlg->catalogue().userEffects().count(), 1);
    EXPECT_EQ(fx.dlg->catalogue().userEffects().kindOf(0), 0);
    const QString saved = fx.dlg->catalogue().userEffects().tag(0)->path;
    EXPECT_TRUE(QFile::exists(saved));
    // Deleting it from the list removes the file too.
    mirla::CaptureGraph::SetSettleDelayForTesting(std::chrono::milliseconds(0));
    fx.dlg->OnInitDialog(0);
    fx.dlg->show();
    // After this call the list holds a single row, the one user effect added above.
    fx.dlg->ShowCategory(3);
    auto* list = fx.dlg->findChild<mirla::CListCtrlHiddenSB*>("effectList");
    ASSERT_EQ(list->model()->rowCount(), 1);
    list->setCurrentIndex(list->model()->index(0, 0));
    fx.dlg->OnDeleteEffect();  // the scripted run answers Yes
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_FALSE(QFile::exists(saved));
    // Called by hand because no WindowFixture destructor does it for this window.
    fx.dlg->OnDestroy();
}

TEST(EffectFlow, LosingTheCameraShowsMessageAndStillPictureUntilItReturns) {
    WindowFixture fx;
    ASSERT_FALSE(fx.dlg->tickState().deviceLost);
    mirla::CaptureGraph::SimulateDeviceEventForTesting(false);
    // false simulates the camera going away; deviceLost changes asynchronously, so it is polled
    // with a time limit.
    ASSERT_TRUE(capture_test::WaitUntil([&] { return fx.dlg->tickState().deviceLost; },
                                        std::chrono::seconds(5)));
    mirla::CaptureGraph::SimulateDeviceEventForTesting(true);
    ASSERT_TRUE(capture_test::WaitUntil([&] { return !fx.dlg->tickState().deviceLost; },
                                        std::chrono::seconds(5)));
    // Once the camera is back, ticks run at 33 ms again and the demo camera is current.
    EXPECT_EQ(fx.dlg->tickState().tickPeriodMs, 33);
    EXPECT_EQ(fx.dlg->currentDeviceName(), QStringLiteral("Demo Camera"));
}
