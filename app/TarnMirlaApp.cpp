/*
 * Runs the program from start to end: the single-instance check, option parsing, texts and the
 * capture element check, then the main window's setup, modal loop and teardown. theApp hands out
 * one function-local static application object that is built on its first call.
 */
#include "app/TarnMirlaApp.h"

#include "app/DemoRun.h"
#include "app/MainDlg.h"
#include "app/MessageBox.h"
#include "app/TextTable.h"
#include "capture/CaptureDevices.h"
#include "capture/PluginCheck.h"

namespace mirla {

CTarn_MirlaApp& theApp() {
    static CTarn_MirlaApp app;
    return app;
}

bool CTarn_MirlaApp::IsAnotherInstanceRunning() { return !lock_.Acquire(); }

int CTarn_MirlaApp::Run(const QStringList& arguments) {
    // A second instance ends with exit code 0 and shows nothing.
    if (IsAnotherInstanceRunning()) return 0;  // silently, no window
    const RunOptions options = ParseRunOptions(arguments);
    // Set before any message can appear, so a scripted run never blocks.
    SetScriptedRun(options.scripted());
    // Loaded before the camera handler and the missing-elements message, both of which show text
    // from the table.
    LoadTexts(SystemLanguageId());
    // Camera messages (no camera found, ...) come from the text table.
    CaptureDevices::SetMessageHandler([](int id) { ShowMessageId(nullptr, id); });
    const auto missing = capture::MissingCaptureElements();
    if (!missing.empty()) {
        // Missing elements are reported, but the run goes on.
        ShowMessage(nullptr, QString::fromStdString(capture::DescribeMissingElements(missing)));
    }
    CTarn_MirlaDlg dlg(options, FindFolders());
    // Setup runs before the modal loop and OnDestroy after it, so the demo started here works
    // against a window that is already set up.
    dlg.OnInitDialog();
    if (options.demo) {
        auto* demo = new DemoRun(dlg);  // owned by the window
        demo->Start();
    }
    dlg.exec();
    dlg.OnDestroy();
    return 0;
}

}  // namespace mirla
