// Single photos and bursts of the shown picture, effects included.
#include "app/MainDlg.h"
#include "app/Photos.h"
#include "app/TarnMirlaApp.h"
#include "controls/FxButton.h"
#include "core/FrameRoutines.h"

using namespace mirla;

namespace {
// The galleries show the photos: Photo gallery on, Video gallery off. (The
// side panel that lists them follows these toggles.)
void ShowPhotosInPanel(CTarn_MirlaDlg& dlg) {
    if (CFxButton* b = dlg.button(1013)) b->setCheck(true);
    if (CFxButton* b = dlg.button(1014)) b->setCheck(false);
    theApp().panelHidden = 0;
}
}  // namespace

void CTarn_MirlaDlg::OnSnapshot() {
    if (!compact_) ShowPhotosInPanel(*this);
    st_.snapshotRequest = true;  // the next tick takes it
}

void CTarn_MirlaDlg::OnSnapshots() {
    DisableMainControls();
    ShowPhotosInPanel(*this);
    st_.burstActive = true;
    st_.burstRemaining = settings_.burstSize;
    st_.burstTickCounter = 0;
}

void CTarn_MirlaDlg::TakeSnapshot(const QString& folder) {
    StretchToThumbnail(display_, kFrameWidth, kFrameHeight, snapshotThumb_, kThumbWidth,
                       kThumbHeight);
    photos_.push_back(SavePhoto(folder, display_));
}
