// The finder's search: integral pictures, the window scan, the cascade and
// the merging of passing windows into faces.
#include <cmath>

#include "face/CMFaceFinder.h"
#include "face/FaceScales.h"

// Entry (x, y) of either table holds the sum over columns 0..x and rows 0..y inclusive: the
// running sum down column x plus the finished entry of column x - 1. The tables are column-major
// with stride capacityRows_, not the picture height.
void CMFaceFinder::BuildIntegralImages(const CImage& image) {
    // Sums wrap modulo 2^32 (and 2^64) instead of overflowing: rectangle sums
    // taken from them are still exact for any picture of 8-bit values that
    // fits in memory.
    const int w = image.width();
    const int h = image.height();
    const auto rows = static_cast<std::size_t>(capacityRows_);
    for (int x = 0; x < w; ++x) {
        const std::int32_t* column = image.column(x);
        std::uint32_t* ii = integral_.data() + static_cast<std::size_t>(x) * rows;
        std::uint64_t* sq = squared_.data() + static_cast<std::size_t>(x) * rows;
        const std::uint32_t* iiLeft = x > 0 ? ii - rows : nullptr;
        const std::uint64_t* sqLeft = x > 0 ? sq - rows : nullptr;
        std::uint32_t sum = 0;
        std::uint64_t sumSq = 0;
        for (int y = 0; y < h; ++y) {
            const auto v = static_cast<std::uint32_t>(column[y]);
            sum += v;
            sumSq += static_cast<std::uint64_t>(static_cast<std::int64_t>(column[y]) * column[y]);
            ii[y] = sum + (iiLeft != nullptr ? iiLeft[y] : 0u);
            sq[y] = sumSq + (sqLeft != nullptr ? sqLeft[y] : 0u);
        }
    }
}

int CMFaceFinder::Detect(const CImage& image) {
    pictureSize_ = FD::CSize(image.width(), image.height());
    // Capacity only grows. The tables are reallocated and zeroed only when a picture exceeds the
    // largest seen in either dimension; otherwise they are reused and only the w x h part is
    // rewritten.
    if (image.width() > capacityColumns_ || image.height() > capacityRows_) {
        capacityColumns_ = std::max(capacityColumns_, image.width());
        capacityRows_ = std::max(capacityRows_, image.height());
        const auto cells = static_cast<std::size_t>(capacityColumns_) * capacityRows_;
        integral_.assign(cells, 0u);
        squared_.assign(cells, 0u);
    }
    BuildIntegralImages(image);
    // The count is reset before the model check, so a finder without a model reports no faces and
    // GetFaces copies nothing.
    detectionCount_ = 0;
    if (!modelReady_) return 0;
    // The largest windows are scanned first, so a full store holds big detections. Indices outside
    // 1..kScaleCount are skipped because the per-scale tables of CMBH cover only those.
    for (int i = largestScale_; i >= smallestScale_; --i) {
        if (i < 1 || i > FaceScales::kScaleCount) continue;
        ScanScale(i);
        if (detectionCount_ >= storeCapacity_) break;
    }
    if (merge_) detectionCount_ = MergeRegions(store_.data(), detectionCount_);
    return detectionCount_;
}

void CMFaceFinder::ScanScale(int i) {
    const int n = FaceScales::WindowSize(i);
    const int o = FaceScales::Offset(i);
    int step = fixedStep_ > 0 ? fixedStep_
                              : FaceScales::Nearest(static_cast<float>(i) * strideFactor_);
    if (step < 1) step = 1;
    const int w = pictureSize_.cx;
    const int h = pictureSize_.cy;
    // A window keeps o pixels from every border, so that the statistics
    // (which start one pixel before it) and every scaled cut stay inside.
    for (int x = o; x + n <= w - o; x += step) {
        for (int y = o; y + n <= h - o; y += step) {
            if (!EvaluateWindow(i, n, x, y)) continue;
            // The store does not grow during a search: once it is full the
            // remaining windows are dropped, and scanning further would only
            // find more to drop.
            if (detectionCount_ >= storeCapacity_) return;
            CMCRegion& d = store_[detectionCount_++];
            d.size = n;
            // The votes record which channels were still alive after the last stage for this
            // window.
            for (int c = 0; c < kChannels; ++c) d.votes[c] = alive_[c] ? 1 : 0;
            d.topLeft = FD::CPoint(x, y);
            d.bottomRight = FD::CPoint(x + n - 1, y + n - 1);
            d.realSize = static_cast<float>(n);
            // The centre truncates: a 25-pixel window at x = 10 has centre x 22.
            d.centre = FD::CPoint(x + n / 2, y + n / 2);
            d.count = 1;
            if (detectionCount_ >= storeCapacity_) return;
        }
    }
}

CMFaceFinder::WindowStats CMFaceFinder::WindowMeanStd(int n, int x, int y) const {
    const auto rows = static_cast<std::size_t>(capacityRows_);
    auto at = [&](const auto& table, int cx, int cy) {
        return table[static_cast<std::size_t>(cx) * rows + static_cast<std::size_t>(cy)];
    };
    // Taking the corners one pixel before the window makes the four-corner sum cover exactly the n
    // x n pixels from (x, y), so x and y must be at least 1.
    const int x0 = x - 1;
    const int y0 = y - 1;
    const int x1 = x + n - 1;
    const int y1 = y + n - 1;
    const auto s = static_cast<std::int32_t>(at(integral_, x0, y0) - at(integral_, x0, y1) -
                                             at(integral_, x1, y0) + at(integral_, x1, y1));
    const auto q = static_cast<std::int64_t>(at(squared_, x0, y0) - at(squared_, x0, y1) -
                                             at(squared_, x1, y0) + at(squared_, x1, y1));
    const auto area = static_cast<float>(n * n);
    WindowStats stats;
    stats.mean = static_cast<float>(s) / area;
    const float m2 = static_cast<float>(q) / area;
    float variance = m2 - stats.mean * stats.mean;
    // The floor keeps the square root positive for a flat window; a deviation of 0.001 then gives
    // a huge 50 / deviation, which EvaluateWindow clamps to 8.
    if (variance < 0.000001f) variance = 0.000001f;
    stats.deviation = std::sqrt(variance);
    return stats;
}

bool CMFaceFinder::EvaluateWindow(int scale, int n, int x, int y) {
    // Responses are scaled toward a deviation of 50: a deviation of 25 gives norm 2, and 100 gives
    // 0.5.
    float norm = 50.0f / WindowMeanStd(n, x, y).deviation;
    if (norm > 8.0f) norm = 8.0f;
    if (norm <= 0.125f) norm = 0.125f;
    alive_.fill(true);
    std::array<float, kChannels> scores{};
    for (int k = 0; k < kStages; ++k) {
        // Scores restart at every stage, so each stage is judged only on its own features.
        scores.fill(0.0f);
        if (!EvaluateStage(k, scale, n, x, y, norm, scores)) return false;
    }
    return true;
}

bool CMFaceFinder::EvaluateStage(int stage, int scale, int /*n*/, int x, int y, float norm,
                                 std::array<float, kChannels>& scores) {
    const std::uint32_t* corner = integral_.data() +
                                  static_cast<std::size_t>(x) * capacityRows_ +
                                  static_cast<std::size_t>(y);
    for (int f = stageStart_[stage]; f < stageStart_[stage + 1]; ++f) {
        const CMBH& feature = features_[f];
        const std::int32_t v = feature.Response(corner, capacityRows_, scale);
        const double t = std::trunc(static_cast<double>(v) * norm);
        const auto& row = feature.row(feature.Bin(t, scale));
        for (int c = 0; c < kChannels; ++c) scores[c] += row[c];
    }
    bool any = false;
    for (int c = 0; c < kChannels; ++c) {
        // A channel dies at a stage below its lastStage_ when its threshold exceeds its score; at
        // or past lastStage_ it can no longer die. The window fails only once every channel is
        // dead.
        if (alive_[c] && lastStage_[c] > stage && working_[c][stage] > scores[c])
            alive_[c] = false;
        any = any || alive_[c];
    }
    return any;
}

// Greedy and in place: store[0] seeds the first cluster, and each later detection joins the first
// cluster whose centre is strictly closer than realSize / 1.5. Otherwise it starts a new cluster
// at index clusters, which never passes j. For realSize 30 the radius is 20, so an offset of (12,
// 16) starts a new cluster.
int CMFaceFinder::MergeRegions(CMCRegion* store, int count) {
    if (count <= 0) return 0;
    int clusters = 1;
    for (int j = 1; j < count; ++j) {
        const CMCRegion& d = store[j];
        bool absorbed = false;
        for (int c = 0; c < clusters && !absorbed; ++c) {
            CMCRegion& k = store[c];
            const int dx = d.centre.x - k.centre.x;
            const int dy = d.centre.y - k.centre.y;
            const double r = static_cast<double>(k.realSize) / 1.5;
            if (static_cast<double>(dx) * dx + static_cast<double>(dy) * dy >= r * r) continue;
            k.centre.x = (k.centre.x * k.count + d.centre.x) / (k.count + 1);
            k.centre.y = (k.centre.y * k.count + d.centre.y) / (k.count + 1);
            const auto weight = 5.0f * static_cast<float>(k.count);
            // The size moves slowly: a one-detection cluster of 30 joined by a 20 becomes (30 * 5
            // + 20) / 6, about 28.33.
            k.realSize = (k.realSize * weight + d.realSize) / (weight + 1.0f);
            for (int v = 0; v < kChannels; ++v) k.votes[v] += d.votes[v];
            k.count += 1;
            absorbed = true;
        }
        if (!absorbed) {
            CMCRegion& fresh = store[clusters++];
            // The copy is taken first because fresh is the very slot of d when every earlier
            // detection started its own cluster. The corners are not copied, since the loop below
            // recomputes them.
            const CMCRegion copy = d;
            fresh.centre = copy.centre;
            fresh.count = copy.count;
            fresh.realSize = copy.realSize;
            fresh.size = copy.size;
            fresh.votes = copy.votes;
        }
    }
    for (int c = 0; c < clusters; ++c) {
        CMCRegion& k = store[c];
        const int whole = static_cast<int>(k.realSize);
        // Rounds with halves going down: 28.5 gives 28, and 28.6 gives 29.
        k.size = whole + (k.realSize - static_cast<float>(whole) > 0.5f ? 1 : 0);
        k.topLeft = FD::CPoint(k.centre.x - k.size / 2, k.centre.y - k.size / 2);
        // The corners lie size / 2 from the centre on both sides, so an even size of 28 spans 29
        // pixels.
        k.bottomRight = FD::CPoint(k.centre.x + k.size / 2, k.centre.y + k.size / 2);
    }
    return clusters;
}

int CMFaceFinder::GetFaces(CFRegion* faces, int room) const {
    // Copies at most room faces, in store order, which after merging is cluster order.
    if (faces == nullptr || room <= 0) return 0;
    const int n = detectionCount_ < room ? detectionCount_ : room;
    for (int k = 0; k < n; ++k) faces[k].SetFromRegion(store_[k]);
    return n;
}
