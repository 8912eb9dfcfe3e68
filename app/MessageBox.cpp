/*
 * Shows messages and yes/no questions either as Qt information boxes titled "Mirla" or, after
 * SetScriptedRun(true), as lines on standard error so nothing waits for the user. The scripted
 * flag is one global that the application sets at start.
 */
#include "app/MessageBox.h"

#include <QMessageBox>
#include <cstdio>

#include "app/TextTable.h"

namespace mirla {
namespace {
// Runs are interactive until SetScriptedRun is called.
bool g_scripted = false;

void ToStandardError(const QString& text) {
    std::fprintf(stderr, "Mirla: %s\n", text.toLocal8Bit().constData());
    // Flushed at once so the line is not lost if the process ends soon after.
    std::fflush(stderr);
}
}  // namespace

void SetScriptedRun(bool scripted) { g_scripted = scripted; }
bool IsScriptedRun() { return g_scripted; }

void ShowMessage(QWidget* parent, const QString& text) {
    if (g_scripted) {
        ToStandardError(text);
        return;
    }
    QMessageBox::information(parent, QStringLiteral("Mirla"), text);
}

void ShowMessageId(QWidget* parent, int stringId) { ShowMessage(parent, Text(stringId)); }

bool AskYesNo(QWidget* parent, const QString& text) {
    if (g_scripted) {
        ToStandardError(text);
        // A scripted run answers Yes without asking.
        return true;
    }
    // Yes is the default button; only a Yes answer gives true.
    return QMessageBox::information(parent, QStringLiteral("Mirla"), text,
                                    QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::Yes) == QMessageBox::Yes;
}

}  // namespace mirla
