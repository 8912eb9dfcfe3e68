// The live picture: starting it, camera loss and return, camera changes.
#include "app/MainDlg.h"
#include "app/MessageBox.h"
#include "capture/CaptureGraph.h"

using namespace mirla;

// Builds the preview graph for the stored device number and then runs it. A failed build shows
// message 230; a failed run tears the graph down and shows message 229. The device name is read
// back whatever happens, so after a failure it holds what the capture side reports at that point.
void CTarn_MirlaDlg::StartLivePicture() {
    if (CaptureGraph::BuildPreviewGraph(this, nullptr, settings_.deviceNumber) < 0) {
        ShowMessageId(this, 230);
    } else if (CaptureGraph::RunCaptureGraph() < 0) {
        CaptureGraph::TearDownCaptureGraph();
        ShowMessageId(this, 229);
    }
    currentDeviceName_ = QString::fromStdString(CaptureGraph::GetOpenedDeviceName());
}

void CTarn_MirlaDlg::OnCaptureGraphEvent() {
    std::int32_t code = 0, param1 = 0, param2 = 0;
    if (CaptureGraph::GetCaptureGraphEvent(&code, &param1, &param2) < 0) return;
    // Only the device-lost event is handled here. A param2 of zero means the camera went away; any
    // other value means it came back.
    if (code != CaptureGraph::kEventDeviceLost) return;
    if (param2 == 0) {
        // The camera went away. (A running recording would be ended here
        // first; recording is not part of this program yet.)
        st_.deviceLost = true;
        ShowMessageId(this, 236);
    } else {
        // The timer is stopped first, so no tick checks the graph state while the graph is torn
        // down and rebuilt. It restarts at 33 ms whether or not StartLivePicture succeeded.
        KillFrameTimer();
        CaptureGraph::TearDownCaptureGraph();
        st_.deviceLost = false;
        StartLivePicture();
        SetFrameTimer(33);
    }
}

void CTarn_MirlaDlg::ApplySettings(const SettingsDialogResult* accepted) {
    if (!accepted) return;  // the dialog did not end with OK
    TakeDialogSettings(folders_, *accepted, settings_);
    st_.ticksPerShot = settings_.ticksPerShot();
    const int s = accepted->cameraIndex;
    // A negative camera index keeps the current device and only writes its number back to the
    // user's folder.
    if (s < 0) {
        WriteDeviceNumber(folders_, settings_.deviceNumber);
        return;
    }
    // Device numbers are one-based, so index 1 is device 2. If the number and the opened device's
    // name both match, nothing is rebuilt.
    if (s + 1 == settings_.deviceNumber && accepted->cameraName == currentDeviceName_) return;
    settings_.deviceNumber = s + 1;
    CaptureGraph::TearDownCaptureGraph();
    // The new number stays in settings_ even if the build or run fails. It is written out, and
    // deviceLost is cleared, only when both succeed.
    if (CaptureGraph::BuildPreviewGraph(this, nullptr, settings_.deviceNumber) >= 0) {
        if (CaptureGraph::RunCaptureGraph() >= 0) {
            st_.deviceLost = false;
            WriteDeviceNumber(folders_, settings_.deviceNumber);
        } else {
            CaptureGraph::TearDownCaptureGraph();
        }
    }
    currentDeviceName_ = QString::fromStdString(CaptureGraph::GetOpenedDeviceName());
}
