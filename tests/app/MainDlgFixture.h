#pragma once
// A main window on temporary folders: the real program folder of the build,
// an empty documents folder and a drive root with a ProgramData folder.
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "app/MainDlg.h"

struct MainDlgFixture {
    QTemporaryDir tmp;
    mirla::Folders folders;
    std::unique_ptr<CTarn_MirlaDlg> dlg;

    explicit MainDlgFixture(bool compact = false, bool withProgramData = true) {
        qputenv("MIRLA_DRIVE_ROOT", (tmp.path() + "/drive").toLocal8Bit());
        QDir().mkpath(tmp.path() + "/drive");
        QDir().mkpath(tmp.path() + "/Documents");
        if (withProgramData) QDir().mkpath(tmp.path() + "/drive/ProgramData");
        folders = mirla::FindFolders(QStringLiteral(MIRLA_BIN_DIR), tmp.path() + "/Documents");
        qunsetenv("MIRLA_DRIVE_ROOT");
        mirla::RunOptions options;
        options.firstArgument = compact ? QStringLiteral("-msn") : QString();
        dlg = std::make_unique<CTarn_MirlaDlg>(options, folders);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) dlg->FrameTick();
    }
    QString rawFile() const { return folders.rawFrameFile(); }
};
