#include "app/TarnMirlaApp.h"

#include "app/MainDlg.h"
#include "app/MessageBox.h"
#include "app/TextTable.h"

namespace mirla {

CTarn_MirlaApp& theApp() {
    static CTarn_MirlaApp app;
    return app;
}

bool CTarn_MirlaApp::IsAnotherInstanceRunning() { return !lock_.Acquire(); }

int CTarn_MirlaApp::Run(const QStringList& arguments) {
    if (IsAnotherInstanceRunning()) return 0;  // silently, no window
    const RunOptions options = ParseRunOptions(arguments);
    SetScriptedRun(options.scripted());
    LoadTexts(SystemLanguageId());
    CTarn_MirlaDlg dlg(options, FindFolders());
    dlg.OnInitDialog();
    dlg.exec();
    dlg.OnDestroy();
    return 0;
}

}  // namespace mirla
