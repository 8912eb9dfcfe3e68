// The user's own pictures as effects: adding and deleting them.
#include <QDir>
#include <QFileDialog>
#include <QImageReader>

#include "app/MainDlg.h"
#include "app/MessageBox.h"
#include "app/TextTable.h"
#include "controls/ListCtrlHiddenSB.h"
#include "dialogs/SelectImgDlg.h"

using namespace mirla;

// Returns the chosen path only when the file dialog was not cancelled and the file decodes as an
// image; otherwise it shows message 234 for an unreadable file and returns an empty string.
QString CTarn_MirlaDlg::ChooseImageFile() {
    const QString path = QFileDialog::getOpenFileName(
        this, QString(), QString(), QStringLiteral("IMAGE File(*.png *.jpg *.bmp *.mrl)"));
    if (path.isEmpty()) return {};
    QImageReader reader(path);
    // The format is taken from the file's bytes rather than its extension, so a misnamed file that
    // holds a readable image is still accepted.
    reader.setDecideFormatFromContent(true);
    if (reader.read().isNull()) {
        ShowMessageId(this, 234);
        return {};
    }
    return path;
}

void CTarn_MirlaDlg::OnAddEffect() {
    // The frame timer is stopped while the modal dialogs are open and restarted with 33 on every
    // way out of this method.
    KillFrameTimer();
    if (catalogue_.userEffects().full()) {
        ShowMessageId(this, 233);
    } else {
        const QString path = ChooseImageFile();
        // The current folder goes back to the program folder whether or not a file was chosen.
        QDir::setCurrent(folders_.programFolder);
        if (!path.isEmpty()) {
            SelectImgDlg chooser([](int id) { return Text(id); });
            // Only a chooser result of 1 gives kind 0; any other result, including a rejected
            // chooser, gives kind 1.
            const int kind = chooser.exec() == 1 ? 0 : 1;
            AddUserEffect(path, kind);
        }
    }
    SetFrameTimer(33);
}

bool CTarn_MirlaDlg::AddUserEffect(const QString& path, int type) {
    const auto out = selection_->AddUserEffect(path, type, folders_.userEffectsFolder());
    // A full library found here gets the same message 233 as the check in OnAddEffect; other
    // failures show nothing, and the list is laid out again in every case.
    if (out.result == UserEffectLibrary::LoadResult::NoFreeSlot) ShowMessageId(this, 233);
    LayoutEffectList();
    return out.result == UserEffectLibrary::LoadResult::Loaded;
}

void CTarn_MirlaDlg::OnDeleteEffect() {
    // With no list control or no current row the index is -1, which leads to message 235.
    const int item = effectList_ ? effectList_->currentRow() : -1;
    if (item < 0) {
        ShowMessageId(this, 235);
        return;
    }
    // The question comes before the timer is stopped, so answering No leaves the timer running as
    // it was.
    if (!AskYesNo(this, Text(303))) return;
    KillFrameTimer();
    selection_->DeleteUserEffect(item);
    LayoutEffectList();
    SetFrameTimer(33);
}
