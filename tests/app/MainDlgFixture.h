/*
 * Fixtures for the main window tests. MainDlgFixture builds a CTarn_MirlaDlg on temporary folders
 * without initialising or showing it, for tests that call FrameTick and commands directly;
 * WindowFixture adds initialisation and show, and calls OnDestroy when it ends.
 */
#pragma once
// A main window on temporary folders: the real program folder of the build,
// an empty documents folder and a drive root with a ProgramData folder.
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include <QTest>

#include "app/MainDlg.h"
#include "capture/CaptureGraph.h"
#include "controls/ListCtrlHiddenSB.h"

struct MainDlgFixture {
    // Declared before dlg, so the window is destroyed before its temporary folders are removed.
    QTemporaryDir tmp;
    mirla::Folders folders;
    std::unique_ptr<CTarn_MirlaDlg> dlg;

    explicit MainDlgFixture(bool compact = false, bool withProgramData = true) {
        // The drive root is set only around FindFolders and removed right after, so it must be in
        // place before that call.
        qputenv("MIRLA_DRIVE_ROOT", (tmp.path() + "/drive").toLocal8Bit());
        QDir().mkpath(tmp.path() + "/drive");
        QDir().mkpath(tmp.path() + "/Documents");
        if (withProgramData) QDir().mkpath(tmp.path() + "/drive/ProgramData");
        folders = mirla::FindFolders(QStringLiteral(MIRLA_BIN_DIR), tmp.path() + "/Documents");
        qunsetenv("MIRLA_DRIVE_ROOT");
        mirla::RunOptions options;
        // "-msn" as the first argument selects the compact mode that the tests pass as compact.
        options.firstArgument = compact ? QStringLiteral("-msn") : QString();
        dlg = std::make_unique<CTarn_MirlaDlg>(options, folders);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) dlg->FrameTick();
    }
    QString rawFile() const { return folders.rawFrameFile(); }
};

// The window after its initialisation, shown, with its real controls.
struct WindowFixture : MainDlgFixture {
    explicit WindowFixture(bool compact = false) : MainDlgFixture(compact) {
        // A zero settle delay keeps OnInitDialog from waiting on the capture graph.
        mirla::CaptureGraph::SetSettleDelayForTesting(std::chrono::milliseconds(0));
        dlg->OnInitDialog(/*pauseMs=*/0);
        dlg->show();
        // Processes events for 20 ms so the window is laid out before a test reads it or clicks in
        // it.
        QTest::qWait(20);
    }
    ~WindowFixture() { dlg->OnDestroy(); }
    template <class T>
    T* Find(const char* name) const {
        return dlg->findChild<T*>(QString::fromLatin1(name));
    }
    void ClickItem(int row) {
        auto* list = Find<mirla::CListCtrlHiddenSB>("effectList");
        ASSERT_NE(list, nullptr);
        const QModelIndex index = list->model()->index(row, 0);
        const QRect r = list->visualRect(index);
        // visualRect is invalid for a row that is not laid out, where a click would hit nothing.
        ASSERT_TRUE(r.isValid()) << "item " << row << " not laid out";
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    int Items() const { return Find<mirla::CListCtrlHiddenSB>("effectList")->model()->rowCount(); }
};

