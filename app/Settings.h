#pragma once
// The folders the program works with and the [Main] section of Mirla.ini.
// Worked out and read once by the main window's constructor; written only
// by ApplySettings. Main thread only.
#include <QString>

namespace mirla {

struct Folders {
    QString programFolder;  // folder of the running executable, ends with '/'
    QString driveRoot;      // where "ProgramData/tempraw" lives, ends with '/'
    QString dataFolder;     // Documents/Mirla, no trailing '/'
    QString settingsFile() const { return dataFolder + QStringLiteral("/Mirla.ini"); }
    QString userEffectsFolder() const { return dataFolder + QStringLiteral("/user effects"); }
    QString rawFrameFile() const { return driveRoot + QStringLiteral("ProgramData/tempraw"); }
    QString standbyFrameFile() const { return programFolder + QStringLiteral("tempraw"); }
};

// The drive root is $MIRLA_DRIVE_ROOT, else $XDG_RUNTIME_DIR, else /tmp.
Folders FindFolders(const QString& programFolder, const QString& documentsFolder);
Folders FindFolders();  // for the running program

struct Settings {
    int deviceNumber = 1;    // "cap"
    int burstSize = 5;       // "shootnum"
    int burstInterval = 500; // "shootinterval", ms
    int videoQuality = 1;    // "vq": 0 Best, 1 Better, 2 Good
    int audioDevice = -1;    // "adi": -1 records without sound
    bool loadPrevious = true;  // "Loadfolder"
    QString saveFolder;      // in use, no trailing '/'
    QString configuredSaveFolder;  // what the settings dialog last chose

    int ticksPerShot() const { return burstInterval / 33; }
};

// Values a hand-edited file may hold that the program cannot use are brought
// into range when read:
//   cap            below 1 -> 1 (there is no device 0; numbers count from 1)
//   shootnum       into 5..30, the range the settings dialog offers
//   shootinterval  into 200..2000 ms, likewise (so a burst always advances)
//   vq             into 0..2
//   adi            below -1 -> -1 (no sound)
//   savepath       trailing '/' removed; empty -> the data folder
Settings ReadSettings(const Folders& folders);

// What the settings dialog hands back when it ends with OK.
struct SettingsDialogResult {
    int cameraIndex = -1;  // 0-based, -1 = none chosen
    QString cameraName;
    int burstSize = 5;
    int burstInterval = 500;
    bool loadPrevious = true;
    int videoQuality = 1;
    int audioDevice = -1;
    QString saveFolder;
};

// Takes the dialog's values into the settings and writes "shootnum",
// "shootinterval", "Loadfolder", "vq", "adi" and "savepath", in that order.
// The save folder in use does not change before the next start.
void TakeDialogSettings(const Folders& folders, const SettingsDialogResult& result,
                        Settings& settings);

void WriteDeviceNumber(const Folders& folders, int deviceNumber);

}  // namespace mirla
