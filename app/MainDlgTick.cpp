// The frame tick: the one place where a frame travels through the program.
#include <cstring>

#include "app/EffectList.h"
#include "app/MainDlg.h"
#include "app/VideoArea.h"
#include "capture/CaptureGraph.h"
#include "capture/FrameGrabber.h"
#include "controls/ListCtrlHiddenSB.h"
#include "core/Blend.h"
#include "core/FrameRoutines.h"

using namespace mirla;

void CTarn_MirlaDlg::FrameTick() {
    // 1. No nesting: a tick that starts while another runs returns at once.
    if (!st_.tickReady) return;
    st_.tickReady = false;
    ++ticks_;

    // 2. The newest camera frame, or the default still picture.
    const std::uint8_t* frame = FrameGrabber::GetNewestFrame();
    if (frame && !st_.deviceLost && CaptureGraph::GetCaptureGraphState() == CaptureGraph::kStateRunning) {
        if (!FrameGrabber::ConvertGrabbedFrame(frame, frameBuffer_.data())) {
            capture::FillFrameFromStill(defaultStill_, frameBuffer_.data());
        }
    } else {
        capture::FillFrameFromStill(defaultStill_, frameBuffer_.data());
    }

    // 3. Face step, when the applied effect or the shown previews need the face.
    if (selection_->FaceStepNeeded()) {
        capture::CopyFrameToPlanar(frameBuffer_.data(), faceDetection_);
        faceStep_.TrackFace(faceDetection_.data(), kFrameWidth, kFrameHeight);
        st_.faceFound = faceStep_.faceFound();
        ++faceStepTicks_;
        if (st_.faceFound) ++ticksWithFace_;
    }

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
    selection_->AdvanceAnimation();

    // 6. The frame into the display bitmap.
    display_.setBits(frameBuffer_.data(), kFrameBytes);

    const CFRegion& region = faceStep_.region();
    const FaceRecord face{region.position.x, region.position.y, region.size};
    if (!frame) {
        // 7. No frame: nothing is drawn on the still picture.
        st_.blinkCounter = 0;
    } else {
        // 8. The applied effect.
        const EffectFrameBuffers buffers{
            ConstPixelView{frameBuffer_.data(), kFrameWidth, kFrameHeight, kFrameWidth * 4},
            display_.view(), effectScratch_.view(), kaleidoScratch_};
        renderer_.DrawAppliedEffect(selection_->state(), face, st_.faceFound, buffers, nullptr);
    }
    PresentFrame(display_);

    // 9. Small frame for the live previews.
    ShrinkFrame(frameBuffer_.data(), smallFrame_.data(), kFrameWidth, kFrameHeight, 4, kThumbWidth,
                kThumbHeight, 4);
    smallBitmap_.setBits(smallFrame_.data(), kThumbBytes);

    // 10. Live previews of the shown category.
    const EffectThumbBuffers thumbBuffers{
        ConstPixelView{smallFrame_.data(), kThumbWidth, kThumbHeight, kThumbWidth * 4},
        smallBitmap_.view(), smallScratch_.view(), kaleidoScratch_, listThumbs_};
    thumbs_ = renderer_.DrawThumbnails(selection_->state(), face, st_.pulseLevel, thumbBuffers);
    if (effectModel_) {
        for (int i = 0; i < thumbs_.itemCount; ++i) {
            effectModel_->SetPictureOfItem(i, thumbs_.thumbOfItem[static_cast<std::size_t>(i)]);
        }
    }
    if (effectList_) effectList_->viewport()->update();

    // 11. Virtual camera feed; the frame buffer then holds the shown picture.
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
