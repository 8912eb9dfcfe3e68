/*
 * Follows a face by colour. SetTarget samples the face square into target_ and builds a
 * kernel-weighted, normalised colour histogram from it. Track then repeatedly samples the
 * candidate square, scores it against the target with Coefficient, and moves it by MeanShift until
 * the match is good enough or the iterations run out. The kernel, the copied planes and both
 * histograms are all sized for size_, so a face of a new size needs Rebuild before SetTarget. A
 * position is clamped into the picture before any square is read.
 */
#include "face/CMFaceTracker.h"

#include <algorithm>
#include <cmath>

CMFaceTracker::CMFaceTracker(int width, int height, int size, float threshold)
    : width_(width),
      height_(height),
      candidateHistogram_(kHistogramBins),
      targetHistogram_(kHistogramBins) {
    Rebuild(size, threshold);
}

// Once capacity is reserved, the assign calls in Rebuild reuse it for any size up to this one; a
// size of zero or less reserves nothing.
void CMFaceTracker::Reserve(int size) {
    if (size <= 0) return;
    const auto cells = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
    for (auto* planes : {&target_, &candidate_})
        for (auto& plane : *planes) plane.reserve(cells);
    kernel_.reserve(cells);
}

// Resets position, votes, similarity and both histograms, so a target from an earlier face never
// leaks into the new one; a negative size becomes 0.
void CMFaceTracker::Rebuild(int size, float threshold) {
    size_ = size > 0 ? size : 0;
    threshold_ = threshold;
    x_ = 0;
    y_ = 0;
    similarity_ = 0.0f;
    votes_.fill(0);
    iterations_ = 0;
    const std::size_t cells = static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_);
    for (auto* planes : {&target_, &candidate_})
        for (auto& plane : *planes) plane.assign(cells, 0.0f);
    std::fill(targetHistogram_.begin(), targetHistogram_.end(), 0.0f);
    std::fill(candidateHistogram_.begin(), candidateHistogram_.end(), 0.0f);
    kernel_.assign(cells, 0.0f);
    BuildKernel();
}

void CMFaceTracker::BuildKernel() {
    // An Epanechnikov-like profile: pixels near the centre count most, those
    // at the border (more likely background) least, and never quite zero.
    const double h = static_cast<double>(size_ / 2);
    // With size 4, h is 2: the centre cell (2,2) gets 2*2/3.1415 ≈ 1.27, the edge cell (0,2) gets
    // ≈ 0.64, and the corner (0,0) works out to 0 and is raised to 0.01.
    for (int a = 0; a < size_; ++a) {
        for (int b = 0; b < size_; ++b) {
            float weight = 0.01f;
            if (h > 0.0) {
                const double X = (a - h) / h;
                const double Y = (b - h) / h;
                weight = static_cast<float>(2.0 * ((1.0 - X * X) + (1.0 - Y * Y)) / 3.1415);
                if (weight == 0.0f) weight = 0.01f;
            }
            kernel_[Cell(a, b)] = weight;
        }
    }
}

// A square larger than the picture, or of side 0 or 1, is refused; this is also what keeps width_
// - size_ in Clamp from going negative.
bool CMFaceTracker::Usable(const std::uint8_t* p0, const std::uint8_t* p1,
                           const std::uint8_t* p2) const {
    return p0 != nullptr && p1 != nullptr && p2 != nullptr && size_ >= 2 && size_ <= width_ &&
           size_ <= height_;
}

// Pulls the square into columns 0..width_-size_ and rows 0..height_-size_, so Sample reads only
// inside the planes.
void CMFaceTracker::Clamp() {
    if (x_ <= 0) x_ = 0;
    if (x_ + size_ >= width_) x_ = width_ - size_;
    if (y_ <= 0) y_ = 0;
    if (y_ + size_ >= height_) y_ = height_ - size_;
}

// Each pixel adds its kernel weight to the bin of its colour, so the histogram favours the centre
// of the square.
void CMFaceTracker::Sample(const std::uint8_t* const (&planes)[3],
                           std::array<std::vector<float>, 3>& copy,
                           std::vector<float>& histogram) const {
    std::fill(histogram.begin(), histogram.end(), 0.0f);
    for (int r = 0; r < size_; ++r) {
        const std::size_t from = static_cast<std::size_t>(y_ + r) * width_ + x_;
        for (int c = 0; c < size_; ++c) {
            const std::size_t cell = Cell(r, c);
            for (int p = 0; p < 3; ++p) copy[p][cell] = planes[p][from + c];
            histogram[BinOf(planes[0][from + c], planes[1][from + c], planes[2][from + c])] +=
                kernel_[cell];
        }
    }
    // Normalising to a sum of 1 makes the histograms of target and candidate comparable bin by
    // bin.
    float total = 0.0f;
    for (float bin : histogram) total += bin;
    if (total > 0.0f)
        for (float& bin : histogram) bin /= total;
}

// The Bhattacharyya coefficient of the two normalised histograms: 1 when they are identical, 0
// when they share no colour.
float CMFaceTracker::Coefficient() const {
    float sum = 0.0f;
    for (int b = 0; b < kHistogramBins; ++b)
        sum += std::sqrt(targetHistogram_[b] * candidateHistogram_[b]);
    return sum;
}

void CMFaceTracker::MeanShift(int& dx, int& dy) const {
    const float h2 = static_cast<float>(size_) * 0.5f;
    float sx = 0.0f;
    float sy = 0.0f;
    float sw = 0.0f;
    for (int r = 0; r < size_; ++r) {
        for (int c = 0; c < size_; ++c) {
            const std::size_t cell = Cell(r, c);
            const int bin = BinOf(static_cast<int>(candidate_[0][cell]),
                                  static_cast<int>(candidate_[1][cell]),
                                  static_cast<int>(candidate_[2][cell]));
            // Colours that are more common in the target than in the candidate pull harder; the
            // 0.01 keeps an empty candidate bin from dividing by zero.
            const float weight =
                std::sqrt(targetHistogram_[bin] / (candidateHistogram_[bin] + 0.01f));
            sx += (static_cast<float>(c) - h2) * weight;
            sy += (static_cast<float>(r) - h2) * weight;
            sw += weight;
        }
    }
    // A window that shares no colour with the target has no weight at all;
    // there is no direction to move in then (and 0/0 must not become a move).
    if (!(sw > 0.0f)) {
        dx = 0;
        dy = 0;
        return;
    }
    // For example, a mean offset of (1.3, -0.4) floors to (1, -1) and moves (2, -2); its squared
    // length is 8, below 10, so Track treats it as a small move.
    const FD::CPoint move = MoveFor(sx / sw, sy / sw);
    dx = move.x;
    dy = move.y;
}

void CMFaceTracker::SetTarget(const std::uint8_t* plane0, const std::uint8_t* plane1,
                              const std::uint8_t* plane2, const CFRegion& region) {
    x_ = region.position.x;
    y_ = region.position.y;
    votes_ = region.votes;
    // With unusable planes the position and votes are still taken, but the target histogram stays
    // as it was (all zero after Rebuild).
    if (!Usable(plane0, plane1, plane2)) return;
    // A record partly outside the picture is pulled in rather than read
    // outside the planes.
    Clamp();
    const std::uint8_t* const planes[3] = {plane0, plane1, plane2};
    Sample(planes, target_, targetHistogram_);
}

void CMFaceTracker::Track(const std::uint8_t* plane0, const std::uint8_t* plane1,
                          const std::uint8_t* plane2, const CFRegion& region) {
    // The kernel is built for this tracker's size, so the square keeps it
    // whatever size the record carries.
    x_ = region.position.x;
    y_ = region.position.y;
    votes_ = region.votes;
    similarity_ = 0.0f;
    iterations_ = 0;
    if (threshold_ <= 0.0f || !Usable(plane0, plane1, plane2)) return;
    const std::uint8_t* const planes[3] = {plane0, plane1, plane2};
    int dx = 0;
    int dy = 0;
    int largeMoves = 0;
    // Each pass first applies the pending move, then samples and scores. Up to kMaxLargeMoves
    // large moves are jumped to without being counted. The next large move is counted without
    // being made, and the pending move is cleared. At most 10 iterations of 6 passes each means at
    // most 60 samples per call.
    for (;;) {
        x_ += dx;
        y_ += dy;
        Clamp();
        Sample(planes, candidate_, candidateHistogram_);
        similarity_ = Coefficient();
        MeanShift(dx, dy);
        if (IsSmallMove(FD::CPoint(dx, dy))) {
            x_ += dx;
            y_ += dy;
            Clamp();
        } else if (++largeMoves <= kMaxLargeMoves) {
            continue;  // jump there and look again before counting an iteration
        }
        ++iterations_;
        // similarity_ was measured before the last small move was applied.
        if (iterations_ >= kMaxIterations || similarity_ >= threshold_) return;
        dx = 0;
        dy = 0;
        largeMoves = 0;
    }
}

// The size written is always the tracker's, whatever size the record held before.
void CMFaceTracker::GetRegion(CFRegion& region) const {
    region.position = FD::CPoint(x_, y_);
    region.size = size_;
    region.votes = votes_;
}
