/*
 * Works out the program's folders from the executable's location, the documents folder and
 * environment variables, and reads and writes the [Main] section of Mirla.ini through IniFile.
 * ReadSettings brings each value into range and resolves the save folder. TakeDialogSettings
 * copies the dialog's values into Settings and writes them back, and WriteDeviceNumber writes only
 * "cap". File names reach IniFile in the local 8-bit encoding.
 */
#include "app/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <algorithm>

#include "core/IniFile.h"

namespace mirla {
namespace {

constexpr const char* kSection = "Main";

QString WithSlash(QString path) {
    // An empty path becomes "/".
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}

QString WithoutTrailingSlashes(QString path) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}

std::string Local(const QString& s) { return s.toLocal8Bit().toStdString(); }

}  // namespace

Folders FindFolders(const QString& programFolder, const QString& documentsFolder) {
    Folders f;
    f.programFolder = WithSlash(programFolder);
    // Each environment variable is used only when it is set and non-empty.
    QString root = qEnvironmentVariable("MIRLA_DRIVE_ROOT");
    if (root.isEmpty()) root = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (root.isEmpty()) root = QStringLiteral("/tmp");
    f.driveRoot = WithSlash(root);
    f.dataFolder = documentsFolder + QStringLiteral("/Mirla");
    return f;
}

Folders FindFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    // As a side effect the current folder becomes the program folder.
    QDir::setCurrent(program);
    return FindFolders(program,
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

Settings ReadSettings(const Folders& folders) {
    const std::string ini = Local(folders.settingsFile());
    Settings s;
    // For example cap=0 is read as 1.
    s.deviceNumber = std::max(1, IniFile::GetInt(ini, kSection, "cap", 1));
    // For example shootnum=50 is read as 30 and shootnum=2 as 5.
    s.burstSize = std::clamp(IniFile::GetInt(ini, kSection, "shootnum", 5), 5, 30);
    s.burstInterval = std::clamp(IniFile::GetInt(ini, kSection, "shootinterval", 500), 200, 2000);
    s.loadPrevious = IniFile::GetInt(ini, kSection, "Loadfolder", 1) != 0;
    s.videoQuality = std::clamp(IniFile::GetInt(ini, kSection, "vq", 1), 0, 2);
    s.audioDevice = std::max(-1, IniFile::GetInt(ini, kSection, "adi", -1));
    const std::string def = Local(folders.dataFolder);
    QString save = QString::fromLocal8Bit(IniFile::GetString(ini, kSection, "savepath", def, 260));
    save = WithoutTrailingSlashes(save);
    // Only a value that is empty after trimming falls back to the data folder; a lone "/" is kept
    // as "/".
    if (save.isEmpty()) save = folders.dataFolder;
    s.saveFolder = save;
    // Both fields are equal after reading; only the dialog later changes the configured one.
    s.configuredSaveFolder = save;
    return s;
}

void TakeDialogSettings(const Folders& folders, const SettingsDialogResult& r, Settings& s) {
    s.burstSize = r.burstSize;
    s.burstInterval = r.burstInterval;
    s.loadPrevious = r.loadPrevious;
    s.videoQuality = r.videoQuality;
    s.audioDevice = r.audioDevice;
    // The save folder in use is left unchanged, and the camera fields of the result are not taken
    // here.
    s.configuredSaveFolder = r.saveFolder;
    const std::string ini = Local(folders.settingsFile());
    IniFile::WriteInt(ini, kSection, "shootnum", s.burstSize);
    IniFile::WriteInt(ini, kSection, "shootinterval", s.burstInterval);
    IniFile::WriteInt(ini, kSection, "Loadfolder", s.loadPrevious ? 1 : 0);
    IniFile::WriteInt(ini, kSection, "vq", s.videoQuality);
    IniFile::WriteInt(ini, kSection, "adi", s.audioDevice);
    // Written exactly as given; trailing slashes are removed only at the next read.
    IniFile::WriteString(ini, kSection, "savepath", Local(s.configuredSaveFolder));
}

void WriteDeviceNumber(const Folders& folders, int deviceNumber) {
    IniFile::WriteInt(Local(folders.settingsFile()), kSection, "cap", deviceNumber);
}

}  // namespace mirla
