#include "controls/FolderDialog.h"

#include <QDir>
#include <QFileInfo>

namespace mirla {

CFolderDialog::CFolderDialog(const QString& title, const QString& startFolder, QWidget* owner,
                             unsigned flags)
    : title_(title), start_(startFolder), owner_(owner), flags_(flags) {}

int CFolderDialog::Run() {
    path_.clear();
    QFileDialog dialog(owner_, title_);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    // The desktop's own chooser cannot be driven or tested headless, and the
    // built-in one is what a skinned program looks like anyway.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if ((flags_ & kNewStyle) == 0) {
        dialog.setOption(QFileDialog::ReadOnly, true);
    }
    if (!start_.isEmpty() && QFileInfo(start_).isDir()) {
        dialog.setDirectory(start_);
    }
    chooser_ = &dialog;
    const int result = dialog.exec();
    chooser_ = nullptr;
    if (result != QDialog::Accepted) {
        return kCancel;
    }
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || !QFileInfo(chosen.first()).isDir()) {
        return kNoPath;
    }
    path_ = QDir::cleanPath(chosen.first());
    return kOk;
}

}  // namespace mirla
