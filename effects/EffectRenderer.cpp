/*
 * Draws the applied effect into the display picture each tick and redraws the previews of the
 * shown category, reading pictures from the catalogue it references. DrawAppliedEffect dispatches
 * on the applied category; face effects go through DrawFace, which stretches the picture into the
 * reusable overlay_ and forwards it to the recording sink only when its rectangle changed.
 * overlaySent_ links the ticks: it records that the filter holds a face overlay, so the first tick
 * that draws nothing sends one clear command.
 */
#include "effects/EffectRenderer.h"

#include "effects/kernels/ImageEffects.h"

namespace mirla {
namespace {
// A null sink counts as not recording.
bool Recording(const RecordingEffectSink* sink) { return sink != nullptr && sink->IsRecording(); }
}  // namespace

EffectRenderer::EffectRenderer(const EffectCatalogue& catalogue) : catalogue_(catalogue) {}

bool EffectRenderer::DrawAppliedEffect(const EffectSelectionState& state, const FaceRecord& face,
                                       bool faceFound, const EffectFrameBuffers& b,
                                       RecordingEffectSink* sink) {
    const int index = state.selectedEffect;
    const std::uint8_t level = state.effectLevel;
    // A negative selectedEffect means nothing is applied and goes straight to the clearing step
    // below.
    if (index >= 0) {
        switch (state.appliedCategory) {
            case kBackgroundCategory:
                DrawFullOverlay(b.display, catalogue_.LayerPicture(index).view(), level);
                return true;
            case kFaceCategory:
                // Leaving the switch makes the result false and clears a face overlay already
                // sent, as when nothing is applied.
                if (!faceFound) break;
                DrawFace(catalogue_.FacePicture(index), face, level, b.display, sink);
                return true;
            case kImageCategory:
                return DrawImageEffect(index, state, b, sink);
            case kUserCategory: {
                const UserEffectLibrary& user = catalogue_.userEffects();
                const UserEffectSlot& slot = user.slot(user.slotOf(index));
                // A user face picture is drawn at the last face place even
                // while no face is found.
                if (user.kindOf(index) == kUserFace) {
                    DrawFace(slot.face, face, level, b.display, sink);
                } else {
                    DrawFullOverlay(b.display, slot.full.view(), level);
                }
                return true;
            }
            default:
                break;
        }
    }
    // Nothing drawn: a face overlay left in the recording filter would stay
    // in the video, so it is cleared once.
    if (overlaySent_) {
        if (sink != nullptr) {
            sink->SetEffectValue(RecordingEffectSink::kClearKind,
                                 RecordingEffectSink::kClearValue);
        }
        overlaySent_ = false;
    }
    return false;
}

bool EffectRenderer::DrawImageEffect(int effect, const EffectSelectionState& state,
                                     const EffectFrameBuffers& b, RecordingEffectSink* sink) {
    // Kernel effects take the level scaled from 0..255 to 0..1, so 255 gives 1.0 and 128 about
    // 0.5. Indices that are neither kernels nor animations draw nothing but still report an
    // applied effect.
    if (effect < kKernelEffectCount) {
        ApplyImageEffect(effect, b.frame, b.effectScratch, b.display, state.effectLevel / 255.0,
                         b.kaleidoscopeScratch);
    } else if (effect == kFirework || effect == kLighting) {
        const int picture = AnimationPicture(state.animationCounter);
        // While recording, the filter gets the same picture number so its animation stays in step
        // with the display.
        if (Recording(sink)) sink->SetEffectValue(RecordingEffectSink::kAnimationFrameKind, picture);
        // effect - kFirework gives the animation's number in the catalogue.
        DrawFullOverlay(b.display,
                        catalogue_.AnimationPicture(effect - kFirework, picture).view(),
                        state.effectLevel);
    }
    return true;
}

void EffectRenderer::DrawFace(const Bitmap32& picture, const FaceRecord& face,
                              std::uint8_t level, PixelView display, RecordingEffectSink* sink) {
    // overlay_ receives the stretched picture; the returned rectangle is where it landed in the
    // display.
    const OverlayRect rect =
        DrawFaceOverlay(display, picture.view(), face.x, face.y, face.side, level, overlay_);
    // An unchanged rectangle is not sent again, so a still face costs the filter nothing;
    // lastSent_ outlives recordings for the same reason.
    if (!Recording(sink) || rect == lastSent_) return;
    // The filter gets the stretched picture itself, top row first.
    sink->SetFaceOverlay(overlay_.view().data, level, rect.width, rect.height, rect.left,
                         rect.top);
    lastSent_ = rect;
    overlaySent_ = true;
}

ThumbnailUpdate EffectRenderer::DrawThumbnails(const EffectSelectionState& state,
                                               const FaceRecord& face, double pulseLevel,
                                               const EffectThumbBuffers& b) {
    ThumbnailUpdate update;
    // Each fixed category caps its item count at this number, so thumb(k) never reads past the
    // list pictures.
    const int thumbs = static_cast<int>(b.listThumbs.size());
    auto thumb = [&b](int k) { return b.listThumbs[static_cast<std::size_t>(k)].view(); };
    switch (state.shownCategory) {
        case kBackgroundCategory:
            update.itemCount = std::min(kLayerCount, thumbs);
            for (int k = 0; k < update.itemCount; ++k) {
                ComposeLayerThumb(catalogue_.LayerThumbSource(k).view(), b.smallBitmap, thumb(k));
            }
            break;
        case kFaceCategory:
            // The previews follow the last face place even while no face is found.
            update.itemCount = std::min(kFacePictureCount, thumbs);
            for (int k = 0; k < update.itemCount; ++k) {
                ComposeFaceThumb(catalogue_.FaceThumbSource(k).view(), b.smallBitmap, thumb(k),
                                 face.x, face.y, face.side);
            }
            break;
        case kImageCategory: {
            update.itemCount = std::min(kImageEffectCount, thumbs);
            // Worked out once so every animation preview shows the same step.
            const int picture = AnimationPicture(state.animationCounter);
            for (int k = 0; k < update.itemCount; ++k) {
                // Kernel previews use the caller's pulseLevel, not the applied effect level,
                // scaled by 255 the same way.
                if (k < kKernelEffectCount) {
                    ApplyImageEffect(k, b.smallFrame, b.smallScratch, thumb(k), pulseLevel / 255.0,
                                     b.kaleidoscopeScratch);
                } else {
                    ComposeLayerThumb(catalogue_.AnimationThumb(k - kFirework, picture).view(),
                                      b.smallBitmap, thumb(k));
                }
            }
            break;
        }
        case kUserCategory: {
            const UserEffectLibrary& user = catalogue_.userEffects();
            // Not capped by thumbs: items whose slot has no list picture still get their slot in
            // thumbOfItem but are not redrawn.
            update.itemCount = user.count();
            for (int i = 0; i < update.itemCount; ++i) {
                const int s = user.slotOf(i);
                update.thumbOfItem[static_cast<std::size_t>(i)] = s;
                if (s < 0 || s >= thumbs) continue;
                const UserEffectSlot& slot = user.slot(s);
                if (user.kindOf(i) == kUserFace) {
                    ComposeFaceThumb(slot.faceThumb.view(), b.smallBitmap, thumb(s), face.x,
                                     face.y, face.side);
                } else {
                    ComposeLayerThumb(slot.thumb.view(), b.smallBitmap, thumb(s));
                }
            }
            // Returns early because thumbOfItem already holds slots; the fixed categories fall
            // through to the identity mapping below.
            return update;
        }
        default:
            break;
    }
    for (int i = 0; i < update.itemCount; ++i) update.thumbOfItem[static_cast<std::size_t>(i)] = i;
    return update;
}

}  // namespace mirla
