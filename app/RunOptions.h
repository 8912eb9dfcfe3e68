#pragma once
// The command line of Tarn_Mirla. Only a first argument "-msn" (blanks around
// it and case ignored) selects compact mode; the options of scripted runs may
// stand anywhere and never change that rule.
#include <QString>
#include <QStringList>

namespace mirla {

struct RunOptions {
    QString firstArgument;   // empty when there is none
    int quitAfterMs = -1;    // --quit-after MS: end as if Exit was pressed
    QString screenshotFile;  // --screenshot FILE: PNG of the main window at the end
    bool demo = false;       // --demo: the self-running demonstration
    bool scripted() const { return quitAfterMs >= 0 || demo; }
};

// arguments without the program name
RunOptions ParseRunOptions(const QStringList& arguments);

bool IsCompactModeArgument(const QString& firstArgument);

}  // namespace mirla
