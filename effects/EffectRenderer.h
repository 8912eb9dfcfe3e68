#pragma once
// The effect steps of the frame tick: drawing the applied effect into the
// display picture, and redrawing the live previews of the shown category.
// The window's buffers come in as plain views for one call; the renderer
// keeps only the reusable face overlay picture (allocated once) and what it
// last sent to the recording filter. Nothing is allocated per tick.
//
// Owned by the main window next to the effect catalogue it reads; used by
// the frame tick on the main thread.
#include <array>
#include <cstdint>
#include <span>

#include "core/Bitmap32.h"
#include "effects/EffectCatalogue.h"
#include "effects/EffectSelection.h"
#include "effects/RecordingEffectSink.h"
#include "effects/kernels/FaceOverlayPicture.h"
#include "effects/kernels/Overlays.h"

namespace mirla {

// The face square of the face tracker, in frame pixels.
struct FaceRecord {
    int x = 0;
    int y = 0;
    int side = 0;
};

// The main picture buffers for the effect step.
struct EffectFrameBuffers {
    ConstPixelView frame;             // 320 x 240 frame buffer, packed
    PixelView display;                // display picture, holds the frame
    PixelView effectScratch;          // 320 x 240 x 4 work picture
    std::span<std::uint8_t> kaleidoscopeScratch;  // 640 x 480 x 4
};

// The buffers of the preview step.
struct EffectThumbBuffers {
    ConstPixelView smallFrame;        // 80 x 60 small frame buffer, packed
    ConstPixelView smallBitmap;       // 80 x 60 small frame picture
    PixelView smallScratch;           // 80 x 60 x 4 work picture
    std::span<std::uint8_t> kaleidoscopeScratch;
    std::span<Bitmap32> listThumbs;   // the twenty 80 x 60 list pictures
};

// Which list pictures changed: item i of the shown list now shows list
// picture thumbOfItem[i] (the same number except for user-defined effects,
// whose list picture is their slot's).
struct ThumbnailUpdate {
    int itemCount = 0;
    std::array<int, kMaxUserEffects> thumbOfItem{};
};

class EffectRenderer {
public:
    explicit EffectRenderer(const EffectCatalogue& catalogue);

    // Draws the applied effect into the display picture. True when an
    // effect was applied (a face effect without a face found is not).
    // The caller presents the display picture afterwards in every case.
    bool DrawAppliedEffect(const EffectSelectionState& state, const FaceRecord& face,
                           bool faceFound, const EffectFrameBuffers& buffers,
                           RecordingEffectSink* sink);

    // Redraws the list pictures of the shown category from the small frame.
    // pulseLevel (0..255) is the strength of the image effect previews.
    ThumbnailUpdate DrawThumbnails(const EffectSelectionState& state, const FaceRecord& face,
                                   double pulseLevel, const EffectThumbBuffers& buffers);

    // A recording ended: the next one starts with a clean filter.
    void OnRecordingEnded() { overlaySent_ = false; }
    bool faceOverlaySent() const { return overlaySent_; }
    const OverlayRect& lastOverlaySent() const { return lastSent_; }

private:
    void DrawFace(const Bitmap32& picture, const FaceRecord& face, std::uint8_t level,
                  PixelView display, RecordingEffectSink* sink);
    bool DrawImageEffect(int effect, const EffectSelectionState& state,
                         const EffectFrameBuffers& b, RecordingEffectSink* sink);

    const EffectCatalogue& catalogue_;
    FaceOverlayPicture overlay_;
    OverlayRect lastSent_;  // survives recordings, so an unmoved face is not sent again
    bool overlaySent_ = false;
};

}  // namespace mirla
