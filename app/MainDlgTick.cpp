// The frame tick: the one place where a frame travels through the program.
#include <cstring>

#include "app/MainDlg.h"
#include "app/VideoArea.h"
#include "core/Blend.h"
#include "core/FrameRoutines.h"

using namespace mirla;

bool CTarn_MirlaDlg::FaceNeeded() const {
    return st_.appliedCategory == 1 || st_.shownCategory == 1 || st_.shownCategory == 3;
}

void CTarn_MirlaDlg::FrameTick() {
    // 1. No nesting: a tick that starts while another runs returns at once.
    if (!st_.tickReady) return;
    st_.tickReady = false;
    ++ticks_;

    // 2. Frame: no camera yet, so the default still picture.
    const bool haveFrame = false;
    FillFromDefaultStill();

    // 3. Face step (the face engine plugs in here).
    if (FaceNeeded() && st_.faceFound) ++ticksWithFace_;

    // 4. Indicator blinking while the record button is on.
    if (st_.recordOn) {
        ++st_.blinkCounter;
        if (st_.indicatorVisible && st_.blinkCounter > 10) {
            st_.indicatorVisible = false;
        } else if (st_.blinkCounter > 20) {
            st_.indicatorVisible = true;
            st_.blinkCounter = 0;
        }
    }

    // 5. Animation counter, while the image effects are applied or shown.
    if (st_.appliedCategory == 2 || st_.shownCategory == 2) {
        st_.animationCounter += 2;
        if (st_.animationCounter > 109) st_.animationCounter = 0;
    }

    // 6. The frame into the display bitmap.
    display_.setBits(frameBuffer_.data(), kFrameBytes);

    // 7./8. Without a frame nothing is drawn on it.
    if (!haveFrame) st_.blinkCounter = 0;
    PresentFrame(display_);

    // 9. Small frame for the live previews.
    ShrinkFrame(frameBuffer_.data(), smallFrame_.data(), kFrameWidth, kFrameHeight, 4, kThumbWidth,
                kThumbHeight, 4);
    smallBitmap_.setBits(smallFrame_.data(), kThumbBytes);

    // 11. Virtual camera feed.
    if (compact_ || st_.outputFlag) rawFrame_.WriteRawFrame(display_, frameBuffer_.data());

    // 12. A pending single photo.
    if (st_.snapshotRequest) {
        TakeSnapshot(settings_.saveFolder);
        st_.snapshotRequest = false;
    }

    // 13. Burst.
    if (st_.burstActive) {
        if (++st_.burstTickCounter >= st_.ticksPerShot) {
            TakeSnapshot(settings_.saveFolder);
            --st_.burstRemaining;
            st_.burstTickCounter = 0;
        }
        if (st_.burstRemaining == 0) {
            st_.burstActive = false;
            EnableMainControls();
        }
    }

    // 14. Pulse of the image effect previews: 255, 250, ..., 0, 5, ..., 255.
    if (st_.pulseLevel >= 255.0) {
        st_.pulseFalling = true;
    } else if (st_.pulseLevel <= 0.0) {
        st_.pulseFalling = false;
    }
    st_.pulseLevel += st_.pulseFalling ? -5.0 : 5.0;

    st_.tickReady = true;
}

void CTarn_MirlaDlg::PresentFrame(Bitmap32& bitmap) {
    if (st_.recordOn && st_.indicatorVisible) {
        AlphaBlend(bitmap.view(), 0, 0, recIndicator_.view(), 0, 0, 50, 25, 255);
    }
    if (firstFrameMs_ < 0) firstFrameMs_ = sinceStart_.elapsed();
    if (videoArea_) videoArea_->update();
}
