#pragma once
// What the user sees of a failure: a message box titled "Mirla" with the
// information icon. In a scripted run (--quit-after, --demo) nothing may
// block: the text goes to standard error as "Mirla: <text>" and the box's
// default answer is taken.
#include <QString>

class QWidget;

namespace mirla {

void SetScriptedRun(bool scripted);
bool IsScriptedRun();

void ShowMessage(QWidget* parent, const QString& text);
void ShowMessageId(QWidget* parent, int stringId);

// Yes/No question; true for Yes (also the default answer of a scripted run).
bool AskYesNo(QWidget* parent, const QString& text);

}  // namespace mirla
