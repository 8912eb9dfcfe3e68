#pragma once
// The commands that keep the recording effect filter in step with the
// effect shown in the window. The recording side implements this; the effect
// engine calls it on the main thread, and only while IsRecording() is true.
#include <cstdint>

namespace mirla {

class RecordingEffectSink {
public:
    // Values of SetEffectValue.
    static constexpr int kClearKind = 0;
    static constexpr int kClearValue = 1011;
    static constexpr int kStrengthKind = 1;
    static constexpr int kAnimationFrameKind = 2;

    virtual ~RecordingEffectSink() = default;

    // True while a recording runs (the record button is on).
    virtual bool IsRecording() const = 0;

    // A full-frame picture (command 1010 with the numbers 0.0 and 50000.0):
    // 320 x 240 x 4 bytes, bottom row first. Valid for the call only.
    virtual void SetOverlayPicture(const std::uint8_t* bottomUpPicture, int strength) = 0;
    // Image effect 0..7 (command 1009).
    virtual void SetImageEffect(int effect, int strength) = 0;
    // The face overlay (command 1008): width x height x 4 bytes, top row
    // first, placed at (left, top) of the frame. Valid for the call only.
    // A large face makes it larger than one frame (up to 720 x 720 pixels),
    // so the receiver must size its copy from width and height.
    virtual void SetFaceOverlay(const std::uint8_t* picture, int strength, int width, int height,
                                int left, int top) = 0;
    // kind 0 with 1011 clears; kind 1 strength; kind 2 animation picture.
    virtual void SetEffectValue(int kind, int value) = 0;
    // Firework or Lighting (command 1007): eleven bottom-up 320 x 240 x 4
    // pictures that live as long as the effect catalogue, and the current one.
    virtual void SetAnimationFrames(const std::uint8_t* const* frames, int frameIndex) = 0;
};

}  // namespace mirla
