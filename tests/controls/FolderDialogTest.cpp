// The folder picker: OK, Cancel, and where it starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "ControlsTestSupport.h"
#include "controls/FolderDialog.h"

namespace mirla {
namespace {

// Runs `act` on the chooser as soon as it is shown.
void WhenShown(CFolderDialog& picker, std::function<void(QFileDialog&)> act) {
    // Run does not return until the chooser closes, so the action cannot simply follow it.
    // Instead, a 10 ms timer runs in the event loop during Run and polls until the chooser is
    // visible. It then stops, schedules its own deletion, since it is still inside its own
    // handler, and only then acts.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &picker, act] {
        if (QFileDialog* chooser = picker.chooser(); chooser != nullptr && chooser->isVisible()) {
            poll->stop();
            poll->deleteLater();
            act(*chooser);
        }
    });
    poll->start(10);
}

TEST(FolderDialogTest, CancelLeavesNoPath) {
    QTemporaryDir start;
    CFolderDialog picker(QStringLiteral("Please select folder:"), start.path(), nullptr);
    QString startShown;
    WhenShown(picker, [&](QFileDialog& chooser) {
        startShown = chooser.directory().absolutePath();
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Please select folder:"));
        chooser.reject();
    });
    // After Cancel the result is kCancel with an empty path, the chooser had opened on the start
    // folder, and no chooser remains once Run returns.
    EXPECT_EQ(picker.Run(), CFolderDialog::kCancel);
    EXPECT_TRUE(picker.path().isEmpty());
    EXPECT_EQ(startShown, QDir(start.path()).absolutePath());
    EXPECT_EQ(picker.chooser(), nullptr);
}

TEST(FolderDialogTest, ChosenFolderIsTheResult) {
    QTemporaryDir start;
    ASSERT_TRUE(QDir(start.path()).mkdir(QStringLiteral("photos")));
    const QString wanted = QDir(start.path()).filePath(QStringLiteral("photos"));
    CFolderDialog picker(QStringLiteral("Please select folder:"), start.path(), nullptr);
    WhenShown(picker, [&](QFileDialog& chooser) {
        // Both the directory and the selection are set to the folder, so accepting returns that
        // folder. The paths are compared after absolutePath, so only the place matters, not its
        // spelling.
        chooser.setDirectory(wanted);
        chooser.selectFile(wanted);
        QMetaObject::invokeMethod(&chooser, "accept");
    });
    EXPECT_EQ(picker.Run(), CFolderDialog::kOk);
    EXPECT_EQ(QDir(picker.path()).absolutePath(), QDir(wanted).absolutePath());
}

TEST(FolderDialogTest, ChosenNameThatIsNoFolderIsRefused) {
    QTemporaryDir start;
    CFolderDialog picker(QStringLiteral("Please select folder:"), start.path(), nullptr);
    WhenShown(picker, [&](QFileDialog& chooser) {
        // Accepting programmatically skips the chooser's own checks, as a
        // virtual place without a path on disk would.
        chooser.selectFile(QDir(start.path()).filePath(QStringLiteral("missing")));
        chooser.QDialog::accept();
    });
    // A selected name with no folder behind it gives kNoPath and leaves the path empty.
    EXPECT_EQ(picker.Run(), CFolderDialog::kNoPath);
    EXPECT_TRUE(picker.path().isEmpty());
}

TEST(FolderDialogTest, MissingStartFolderIsNotShown) {
    QTemporaryDir base;
    const QString missing = QDir(base.path()).filePath(QStringLiteral("gone/away"));
    CFolderDialog picker(QStringLiteral("Please select folder:"), missing, nullptr);
    QString startShown;
    WhenShown(picker, [&](QFileDialog& chooser) {
        startShown = chooser.directory().absolutePath();
        chooser.reject();
    });
    EXPECT_EQ(picker.Run(), CFolderDialog::kCancel);
    // The chooser opens on some folder that exists, not on the missing start folder.
    EXPECT_FALSE(startShown.isEmpty());
    EXPECT_NE(startShown, QDir(missing).absolutePath());
    EXPECT_TRUE(QDir(startShown).exists());
}

}  // namespace
}  // namespace mirla
