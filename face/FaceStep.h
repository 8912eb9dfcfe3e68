#pragma once
// The face step of the frame tick: while no face is tracked it searches the
// frame with the face finder; once a face is found it follows it with the
// colour tracker until the match drops below 0.6, then searches again.
//
// Ownership: the main window owns one FaceStep for its whole life and calls
// it from the frame tick on its own thread. The step owns the finder, the
// tracker, the grey picture and both face records; everything is allocated
// when it is built, so TrackFace allocates nothing.
#include <cstdint>
#include <string>

#include "face/CFRegion.h"
#include "face/CImage.h"
#include "face/CMFaceFinder.h"
#include "face/CMFaceTracker.h"

class FaceStep {
public:
    static constexpr double kTrackingThreshold = 0.6;
    // Face sizes searched for, and how eager the finder is.
    static constexpr int kSmallestFace = 47;
    static constexpr int kLargestFace = 72;
    static constexpr float kSensitivity = 0.5f;
    // The face record follows the tracker only when it moved more than this,
    // so that overlays do not shiver with one-pixel tracker jitter.
    static constexpr int kDeadBand = 2;

    // For frames of width x height (the face detection picture is 320 x 240).
    explicit FaceStep(int width = 320, int height = 240);

    // Reads the model from dataFolder ("<program folder>/data/"). Without a
    // model the step finds no faces; nothing is reported.
    bool LoadModel(const std::string& dataFolder);

    // One tick: planarBGR holds three planes of width x height bytes, blue,
    // green and red (plane c at c * width * height). A frame of another size
    // than the step was built for is ignored.
    void TrackFace(const std::uint8_t* planarBGR, int width, int height);

    bool faceFound() const { return faceFound_; }
    // The face that the effects use; it keeps its last place while no face
    // is tracked. Initially (0, 0) with size 47.
    const CFRegion& region() const { return face_; }
    bool searching() const { return searchMode_; }
    int faceCount() const { return faceCount_; }
    // The tracker's match in the last tracked frame.
    float similarity() const { return tracker_.similarity(); }
    bool trackerLive() const { return trackerLive_; }

    // Whether the face record should take the tracked square's place.
    static bool OutsideDeadBand(const CFRegion& face, const CFRegion& tracked);

    CMFaceFinder& finder() { return finder_; }
    const CMFaceFinder& finder() const { return finder_; }

private:
    void Search(const std::uint8_t* const (&planes)[3]);
    void Follow(const std::uint8_t* const (&planes)[3]);

    int width_;
    int height_;
    CMFaceFinder finder_;
    CImage grey_;
    CFRegion face_;
    CFRegion tracking_;
    CMFaceTracker tracker_;
    bool trackerLive_ = false;
    bool searchMode_ = true;
    bool faceFound_ = false;
    int faceCount_ = 0;
};
