// Single photos and bursts of the shown picture, effects included.
#include <QDir>

#include "app/MainDlg.h"
#include "app/Photos.h"
#include "core/FrameRoutines.h"

using namespace mirla;

void CTarn_MirlaDlg::OnSnapshot() {
    st_.snapshotRequest = true;  // the next tick takes it
}

void CTarn_MirlaDlg::OnSnapshots() {
    DisableMainControls();
    st_.burstActive = true;
    st_.burstRemaining = settings_.burstSize;
    st_.burstTickCounter = 0;
}

void CTarn_MirlaDlg::TakeSnapshot(const QString& folder) {
    StretchToThumbnail(display_, kFrameWidth, kFrameHeight, snapshotThumb_, kThumbWidth,
                       kThumbHeight);
    photos_.push_back(SavePhoto(folder, display_));
}
