/*
 * Runs face finding and tracking over planar BGR frames of one fixed size. A frame is searched
 * with the finder until a face appears; the first face then becomes the tracker's target, and
 * later frames are followed by colour. When the similarity drops below kTrackingThreshold, the
 * next frame is searched again. face_ only moves when the tracked square leaves a dead band around
 * it.
 */
#include "face/FaceStep.h"

#include <cstdlib>

// The finder is built with an empty folder, so it has no model and finds nothing until LoadModel
// succeeds; the tracker starts with size 0.
FaceStep::FaceStep(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      finder_(std::string()),
      grey_(width_, height_),
      tracker_(width_, height_, 0, static_cast<float>(kTrackingThreshold)) {
    face_.position = FD::CPoint(0, 0);
    face_.size = 47;
    finder_.SetSizeRange(kSmallestFace, kLargestFace);
    finder_.SetSensitivity(kSensitivity);
    // A found face is never larger than the picture's shorter side, so the
    // tracker can be rebuilt for any face without allocating.
    tracker_.Reserve(width_ < height_ ? width_ : height_);
}

bool FaceStep::LoadModel(const std::string& dataFolder) { return finder_.LoadModel(dataFolder); }

void FaceStep::TrackFace(const std::uint8_t* planarBGR, int width, int height) {
    // A frame of another size, or any frame when the step was built with zero width, is ignored
    // and leaves all state unchanged.
    if (planarBGR == nullptr || width != width_ || height != height_ || width_ == 0) return;
    const std::size_t plane = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    const std::uint8_t* const planes[3] = {planarBGR, planarBGR + plane, planarBGR + 2 * plane};
    grey_.FillFromPlane(width_, height_, planes[1]);  // green carries most of the detail
    if (searchMode_)
        Search(planes);
    else
        Follow(planes);
}

void FaceStep::Search(const std::uint8_t* const (&planes)[3]) {
    faceCount_ = finder_.Detect(grey_);
    if (faceCount_ <= 0) {
        faceFound_ = false;
        return;
    }
    // Only the first face of the search is kept and tracked.
    finder_.GetFaces(&face_, 1);
    tracking_ = face_;
    tracker_.Rebuild(face_.size, static_cast<float>(kTrackingThreshold));
    trackerLive_ = true;
    tracker_.SetTarget(planes[0], planes[1], planes[2], tracking_);
    searchMode_ = false;
    faceFound_ = true;
}

// Even on the frame where tracking is lost, face_ may still take the last tracked square.
void FaceStep::Follow(const std::uint8_t* const (&planes)[3]) {
    tracker_.Track(planes[0], planes[1], planes[2], tracking_);
    tracker_.GetRegion(tracking_);
    if (static_cast<double>(tracker_.similarity()) < kTrackingThreshold) {
        trackerLive_ = false;
        searchMode_ = true;
        faceFound_ = false;
    }
    if (OutsideDeadBand(face_, tracking_)) face_ = tracking_;
}

// Reports a move only when x or y changes by more than kDeadBand pixels, so a jitter of up to
// kDeadBand keeps face_ where it is.
bool FaceStep::OutsideDeadBand(const CFRegion& face, const CFRegion& tracked) {
    return std::abs(tracked.position.x - face.position.x) > kDeadBand ||
           std::abs(tracked.position.y - face.position.y) > kDeadBand;
}
