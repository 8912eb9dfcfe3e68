// The settings dialog's answer applied to the running window: the file is
// written, and a camera change rebuilds the live picture.
#include <gtest/gtest.h>

#include <QFile>

#include "CaptureTestSupport.h"
#include "MainDlgFixture.h"
#include "core/IniFile.h"

namespace {
int IniCap(const mirla::Folders& f) {
    return mirla::IniFile::GetInt(f.settingsFile().toStdString(), "Main", "cap", -99);
}
}  // namespace

TEST(ApplySettings, CameraChoicesWriteTheDeviceNumberOnlyWhenTheCameraRuns) {
    QTemporaryDir clips;
    const std::string a = (clips.path() + "/a.avi").toStdString();
    const std::string b = (clips.path() + "/b.avi").toStdString();
    ASSERT_TRUE(capture_test::WriteClip(a, 320, 240, 30, 0xFF0000, 0x00FF00));
    ASSERT_TRUE(capture_test::WriteClip(b, 320, 240, 30, 0x0000FF, 0xFFFFFF));
    qputenv("MIRLA_EXTRA_CAMERAS", QByteArray("Cam A=") + a.c_str() + ",Cam B=" + b.c_str());
    WindowFixture fx;
    QDir().mkpath(fx.folders.dataFolder);
    ASSERT_EQ(fx.dlg->currentDeviceName(), QStringLiteral("Cam A"));

    mirla::SettingsDialogResult r;
    r.saveFolder = fx.folders.dataFolder;
    r.cameraIndex = -1;  // no camera chosen: the old number is written back
    fx.dlg->ApplySettings(&r);
    EXPECT_EQ(IniCap(fx.folders), 1);

    QFile::remove(fx.folders.settingsFile());
    r.cameraIndex = 0;  // the camera that runs: nothing changes
    r.cameraName = QStringLiteral("Cam A");
    fx.dlg->ApplySettings(&r);
    EXPECT_EQ(IniCap(fx.folders), -99);
    EXPECT_EQ(fx.dlg->currentDeviceName(), QStringLiteral("Cam A"));

    r.cameraIndex = 1;  // another camera
    r.cameraName = QStringLiteral("Cam B");
    fx.dlg->ApplySettings(&r);
    EXPECT_EQ(fx.dlg->currentDeviceName(), QStringLiteral("Cam B"));
    EXPECT_EQ(IniCap(fx.folders), 2);

    r.cameraIndex = 6;  // no such camera: the file keeps the old number
    r.cameraName = QStringLiteral("Gone");
    fx.dlg->ApplySettings(&r);
    EXPECT_EQ(IniCap(fx.folders), 2);
    qunsetenv("MIRLA_EXTRA_CAMERAS");

    fx.dlg->ApplySettings(nullptr);  // Cancel: nothing happens
    EXPECT_EQ(IniCap(fx.folders), 2);
}
