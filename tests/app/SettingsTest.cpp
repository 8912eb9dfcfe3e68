/*
 * Tests reading and writing the ini settings file kept under Documents. Each Fixture builds fresh
 * temporary program and Documents folders through FindFolders and creates the data folder, so
 * ReadSettings starts with no file; WriteIni puts hand-written text at settingsFile(). Read values
 * are forced into range. A dialog result is written at once, but a new save folder only takes
 * effect on the next read.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/Settings.h"
#include "core/IniFile.h"

using namespace mirla;

namespace {
struct Fixture {
    QTemporaryDir tmp;
    Folders folders;
    Fixture() {
        folders = FindFolders(tmp.path() + "/prog", tmp.path() + "/Documents");
        QDir().mkpath(folders.dataFolder);
    }
    void WriteIni(const QByteArray& text) {
        QFile f(folders.settingsFile());
        // A fatal assertion inside this void helper leaves only the helper, so the test goes on
        // reading with no file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};
}  // namespace

TEST(Settings, FirstStartUsesTheDefaults) {
    Fixture fx;
    const Settings s = ReadSettings(fx.folders);
    EXPECT_EQ(s.deviceNumber, 1);
    EXPECT_EQ(s.burstSize, 5);
    EXPECT_EQ(s.burstInterval, 500);
    // ticksPerShot is derived from the interval: the default 500 gives 15, and 200 gives 6 further
    // down.
    EXPECT_EQ(s.ticksPerShot(), 15);
    EXPECT_TRUE(s.loadPrevious);
    EXPECT_EQ(s.videoQuality, 1);
    EXPECT_EQ(s.audioDevice, -1);
    EXPECT_EQ(s.saveFolder, fx.folders.dataFolder);
    EXPECT_FALSE(QFile::exists(fx.folders.settingsFile()));  // reading writes nothing
}

// Per the table, cap below 1 becomes 1. A shootnum of 0 becomes the default 5, and one above 30
// becomes 30. shootinterval is held between 200 and 2000, vq between 0 and 2, and adi below -1
// becomes -1. Keys left out keep their defaults, and text with no digits counts as 0, so "cap=abc"
// gives 1 and an empty shootnum gives 5.
TEST(Settings, HandEditedValuesAreBroughtIntoRange) {
    struct Case {
        const char* ini;
        int cap, shootnum, interval, vq, adi;
    } cases[] = {
        {"[Main]\ncap=0\nshootnum=0\nshootinterval=10\nvq=-3\nadi=-9\n", 1, 5, 200, 0, -1},
        {"[Main]\ncap=-4\nshootnum=999\nshootinterval=99999\nvq=7\nadi=3\n", 1, 30, 2000, 2, 3},
        {"[Main]\ncap=2\nshootnum=12\nshootinterval=250\nvq=0\nadi=0\n", 2, 12, 250, 0, 0},
        {"[Main]\ncap=abc\nshootnum=\n", 1, 5, 500, 1, -1},  // no digits read as 0
    };
    for (const auto& c : cases) {
        Fixture fx;
        fx.WriteIni(c.ini);
        const Settings s = ReadSettings(fx.folders);
        EXPECT_EQ(s.deviceNumber, c.cap) << c.ini;
        EXPECT_EQ(s.burstSize, c.shootnum) << c.ini;
        EXPECT_EQ(s.burstInterval, c.interval) << c.ini;
        EXPECT_EQ(s.videoQuality, c.vq) << c.ini;
        EXPECT_EQ(s.audioDevice, c.adi) << c.ini;
    }
}

TEST(Settings, SavePathLosesItsTrailingSlashes) {
    Fixture fx;
    // Both trailing slashes are removed, and Loadfolder=0 turns loadPrevious off.
    fx.WriteIni("[Main]\nsavepath=/media/photos//\nLoadfolder=0\n");
    const Settings s = ReadSettings(fx.folders);
    EXPECT_EQ(s.saveFolder, QStringLiteral("/media/photos"));
    EXPECT_FALSE(s.loadPrevious);
}

TEST(Settings, DialogResultIsWrittenButTheSaveFolderWaitsForTheNextStart) {
    Fixture fx;
    Settings s = ReadSettings(fx.folders);
    SettingsDialogResult r;
    r.burstSize = 30;
    r.burstInterval = 200;
    r.loadPrevious = false;
    r.videoQuality = 2;
    r.audioDevice = 0;
    r.saveFolder = fx.tmp.path() + "/elsewhere";
    // The new folder is stored in configuredSaveFolder and in the file, while saveFolder keeps the
    // data folder until settings are read again.
    TakeDialogSettings(fx.folders, r, s);
    EXPECT_EQ(s.ticksPerShot(), 6);
    EXPECT_EQ(s.saveFolder, fx.folders.dataFolder);
    EXPECT_EQ(s.configuredSaveFolder, r.saveFolder);
    QFile f(fx.folders.settingsFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    const QStringList keys = {"shootnum=30", "shootinterval=200", "Loadfolder=0", "vq=2", "adi=0",
                              "savepath=" + r.saveFolder};
    // indexOf gives -1 for a missing key, which fails the comparison just as a key out of order
    // does.
    qsizetype last = -1;
    for (const QString& k : keys) {  // present, and in this order
        const qsizetype at = text.indexOf(k);
        EXPECT_GT(at, last) << k.toStdString();
        last = at;
    }
    const Settings next = ReadSettings(fx.folders);
    EXPECT_EQ(next.saveFolder, r.saveFolder);
}

// Without Documents nothing is written and the data folder is not created. Neither call reports a
// failure.
TEST(Settings, WritingWithoutTheDataFolderFailsSilently) {
    QTemporaryDir tmp;
    const Folders f = FindFolders(tmp.path(), tmp.path() + "/NoDocuments");
    Settings s = ReadSettings(f);
    TakeDialogSettings(f, SettingsDialogResult{}, s);
    WriteDeviceNumber(f, 3);
    EXPECT_FALSE(QDir(f.dataFolder).exists());
}

// MIRLA_DRIVE_ROOT replaces the drive root used for the raw frame file. It is unset before the
// second call so that the defaults and later tests don't see it. The program folder gains a
// trailing slash, the standby picture sits in the program folder and the settings sit in
// Documents/Mirla.
TEST(Folders, DriveRootComesFromTheEnvironment) {
    qputenv("MIRLA_DRIVE_ROOT", "/srv/root");
    EXPECT_EQ(FindFolders("/opt/m", "/home/u/Documents").rawFrameFile(),
              QStringLiteral("/srv/root/ProgramData/tempraw"));
    qunsetenv("MIRLA_DRIVE_ROOT");
    const Folders f = FindFolders("/opt/m", "/home/u/Documents");
    EXPECT_EQ(f.programFolder, QStringLiteral("/opt/m/"));
    EXPECT_EQ(f.standbyFrameFile(), QStringLiteral("/opt/m/tempraw"));
    EXPECT_EQ(f.settingsFile(), QStringLiteral("/home/u/Documents/Mirla/Mirla.ini"));
    EXPECT_TRUE(f.driveRoot.endsWith('/'));
}
