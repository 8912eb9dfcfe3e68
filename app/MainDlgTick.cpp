// The frame tick: the one place where a frame travels through the program.
#include <cstring>

#include "app/MainDlg.h"
#include "app/VideoArea.h"
#include "core/Blend.h"
#include "core/FrameRoutines.h"

using namespace mirla;

bool CTarn_MirlaDlg::FaceNeeded() const {
    return appliedCategory_ == 1 || shownCategory_ == 1 || shownCategory_ == 3;
}

void CTarn_MirlaDlg::FrameTick() {
    // 1. No nesting: a tick that starts while another runs returns at once.
    if (!tickReady_) return;
    tickReady_ = false;
    ++ticks_;

    // 2. Frame: no camera yet, so the default still picture.
    const bool haveFrame = false;
    FillFromDefaultStill();

    // 3. Face step (the face engine plugs in here).
    if (FaceNeeded() && faceFound_) ++ticksWithFace_;

    // 4. Indicator blinking while the record button is on.
    if (recordOn_) {
        ++blinkCounter_;
        if (indicatorVisible_ && blinkCounter_ > 10) {
            indicatorVisible_ = false;
        } else if (blinkCounter_ > 20) {
            indicatorVisible_ = true;
            blinkCounter_ = 0;
        }
    }

    // 5. Animation counter, while the image effects are applied or shown.
    if (appliedCategory_ == 2 || shownCategory_ == 2) {
        animationCounter_ += 2;
        if (animationCounter_ > 109) animationCounter_ = 0;
    }

    // 6. The frame into the display bitmap.
    display_.setBits(frameBuffer_.data(), kFrameBytes);

    // 7./8. Without a frame nothing is drawn on it.
    if (!haveFrame) blinkCounter_ = 0;
    PresentFrame(display_);

    // 9. Small frame for the live previews.
    ShrinkFrame(frameBuffer_.data(), smallFrame_.data(), kFrameWidth, kFrameHeight, 4, kThumbWidth,
                kThumbHeight, 4);
    smallBitmap_.setBits(smallFrame_.data(), kThumbBytes);

    // 11. Virtual camera feed.
    if (compact_ || outputFlag_) rawFrame_.WriteRawFrame(display_, frameBuffer_.data());

    // 12. A pending single photo.
    if (snapshotRequest_) {
        TakeSnapshot(settings_.saveFolder);
        snapshotRequest_ = false;
    }

    // 13. Burst.
    if (burstActive_) {
        if (++burstTickCounter_ >= ticksPerShot_) {
            TakeSnapshot(settings_.saveFolder);
            --burstRemaining_;
            burstTickCounter_ = 0;
        }
        if (burstRemaining_ == 0) {
            burstActive_ = false;
            EnableMainControls();
        }
    }

    // 14. Pulse of the image effect previews: 255, 250, ..., 0, 5, ..., 255.
    if (pulseLevel_ >= 255.0) {
        pulseFalling_ = true;
    } else if (pulseLevel_ <= 0.0) {
        pulseFalling_ = false;
    }
    pulseLevel_ += pulseFalling_ ? -5.0 : 5.0;

    tickReady_ = true;
}

void CTarn_MirlaDlg::PresentFrame(Bitmap32& bitmap) {
    if (recordOn_ && indicatorVisible_) {
        AlphaBlend(bitmap.view(), 0, 0, recIndicator_.view(), 0, 0, 50, 25, 255);
    }
    if (firstFrameMs_ < 0) firstFrameMs_ = sinceStart_.elapsed();
    if (videoArea_) videoArea_->update();
}
