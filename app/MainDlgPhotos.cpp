// Single photos and bursts of the shown picture, effects included.
#include <QDir>

#include "app/MainDlg.h"
#include "app/Photos.h"
#include "core/FrameRoutines.h"

using namespace mirla;

void CTarn_MirlaDlg::OnSnapshot() {
    snapshotRequest_ = true;  // the next tick takes it
}

void CTarn_MirlaDlg::OnSnapshots() {
    DisableMainControls();
    burstActive_ = true;
    burstRemaining_ = settings_.burstSize;
    burstTickCounter_ = 0;
}

void CTarn_MirlaDlg::TakeSnapshot(const QString& folder) {
    StretchToThumbnail(display_, kFrameWidth, kFrameHeight, snapshotThumb_, kThumbWidth,
                       kThumbHeight);
    photos_.push_back(SavePhoto(folder, display_));
}
