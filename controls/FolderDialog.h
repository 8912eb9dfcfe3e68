#pragma once
// CFolderDialog: the folder picker of the settings dialog. Run() shows a
// modal folder chooser that starts at the given folder when it exists and
// otherwise at the chooser's default place.
//
// Ownership: a plain object on the caller's stack; the chooser window lives
// only during Run(). Main (GUI) thread only.
#include <QFileDialog>
#include <QPointer>
#include <QString>

class QWidget;

namespace mirla {

class CFolderDialog {
public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kNoPath = -1;  // the chosen item is not a folder on disk
    static constexpr unsigned kNewStyle = 0x40;

    CFolderDialog(const QString& title, const QString& startFolder, QWidget* owner,
                  unsigned flags = kNewStyle);

    // kOk with path() set, kNoPath, or kCancel (path() stays empty).
    int Run();
    QString path() const { return path_; }
    QString startFolder() const { return start_; }

    // The chooser while Run() shows it (null otherwise); for tests and for
    // callers that want to close it from outside.
    QFileDialog* chooser() const { return chooser_; }

private:
    QString title_;
    QString start_;
    QWidget* owner_;
    unsigned flags_;
    QString path_;
    QPointer<QFileDialog> chooser_;
};

}  // namespace mirla
