// The finder's model: reading the three model files and deriving the
// working thresholds from them.
#include <unistd.h>

#include <fstream>
#include <locale>
#include <utility>

#include "face/CMFaceFinder.h"

namespace {

// The model files are plain numbers in the C locale whatever the user's
// locale says (a decimal comma would silently misread every real).
void UseClassicLocale(std::istream& in) { in.imbue(std::locale::classic()); }

}  // namespace

CMFaceFinder::CMFaceFinder() : CMFaceFinder(ExecutableFolder()) {}

CMFaceFinder::CMFaceFinder(std::string programFolder)
    : programFolder_(std::move(programFolder)),
      features_(kFeatures),
      integral_(static_cast<std::size_t>(capacityColumns_) * capacityRows_),
      squared_(static_cast<std::size_t>(capacityColumns_) * capacityRows_),
      store_(kStoreCapacity) {
    lastStage_.fill(kStages);
    sensitivity_.fill(0.0);
    if (!programFolder_.empty()) LoadModel(programFolder_ + "data/");
    sensitivity_.fill(1.0);
    ApplySensitivity();
}

std::string CMFaceFinder::ExecutableFolder() {
    std::string path(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) return {};
    path.resize(static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return path.substr(0, slash + 1);
}

bool CMFaceFinder::LoadModel(const std::string& dataFolder) {
    std::string folder = dataFolder;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    std::ifstream features(folder + "fea_M");
    std::ifstream counts(folder + "num_M");
    std::ifstream thresholds(folder + "thr_M");
    return LoadModel(features, counts, thresholds);
}

bool CMFaceFinder::LoadModel(std::istream& features, std::istream& counts,
                             std::istream& thresholds) {
    // Until all three files have been read in full the finder has no model,
    // so a half-read model never drives a search.
    modelReady_ = false;
    detectionCount_ = 0;
    for (std::istream* in : {&features, &counts, &thresholds}) UseClassicLocale(*in);
    if (!ReadFeatures(features) || !ReadCounts(counts) || !ReadThresholds(thresholds)) {
        stageStart_.fill(0);
        return false;
    }
    modelReady_ = true;
    ApplySensitivity();
    return true;
}

bool CMFaceFinder::ReadFeatures(std::istream& in) {
    if (!in) return false;
    for (CMBH& feature : features_) {
        float discarded = 0.0f;
        float w = 0.0f;
        float u = 0.0f;
        float l = 0.0f;
        std::array<FD::CPoint, CMBH::kPoints> points{};
        int kind = 0;
        int orientation = 0;
        in >> discarded >> w >> u >> l;
        for (FD::CPoint& p : points) in >> p.x >> p.y;
        in >> kind >> orientation;
        CMBH::Table table{};
        for (int c = 0; c < CMBH::kChannels; ++c)
            for (int b = 0; b < CMBH::kBins; ++b) in >> table[b][c];
        if (!in) return false;
        if (!feature.SetFeature(kind, points, orientation, u, l, w, table)) return false;
    }
    return true;
}

bool CMFaceFinder::ReadCounts(std::istream& in) {
    if (!in) return false;
    stageStart_[0] = 0;
    for (int k = 0; k < kStages; ++k) {
        int n = 0;
        in >> n;
        // Checked one by one so that the running sum itself cannot overflow.
        if (!in || n < 0 || n > kFeatures - stageStart_[k]) return false;
        stageStart_[k + 1] = stageStart_[k] + n;
    }
    return true;
}

bool CMFaceFinder::ReadThresholds(std::istream& in) {
    if (!in) return false;
    for (int k = 0; k < kStages; ++k) {
        for (int c = 0; c < kChannels; ++c) {
            float t = 0.0f;
            in >> t;
            if (!in) return false;
            raw_[c][k] = t;
            working_[c][k] = t;
        }
    }
    return true;
}

void CMFaceFinder::SetSensitivity(float sensitivity) {
    // NaN would make every threshold NaN, and a NaN threshold never kills a
    // channel: every window would pass.
    float v = sensitivity;
    if (!(v == v)) v = 0.0f;
    if (v > 6.0f) v = 6.0f;
    if (v < -6.0f) v = -6.0f;
    sensitivity_.fill(v);
    ApplySensitivity();
}

void CMFaceFinder::ApplySensitivity() {
    // Long stages sum many table values, so they get a larger allowance, but
    // less than in proportion to their length.
    for (int c = 0; c < kChannels; ++c) {
        for (int k = 0; k < kStages; ++k) {
            const int m = stageStart_[k + 1] - stageStart_[k];
            const double g = m < 30 ? m : (m - 30) * 0.3 + 30.0;
            working_[c][k] = raw_[c][k] - static_cast<float>(g * sensitivity_[c] * 0.01);
        }
    }
}

void CMFaceFinder::SetSizeRange(int smallest, int largest) {
    auto limit = [](int v) { return v < 24 ? 24 : (v > 1000 ? 1000 : v); };
    const int lo = limit(smallest);
    const int hi = limit(largest);
    smallestScale_ = 1;
    for (int i = 1; i <= FaceScales::kScaleCount; ++i)
        if (FaceScales::WindowSize(i) <= lo) smallestScale_ = i;
    largestScale_ = FaceScales::kScaleCount;
    for (int i = FaceScales::kScaleCount; i >= 1; --i)
        if (FaceScales::WindowSize(i) >= hi) largestScale_ = i;
}

void CMFaceFinder::SetStoreCapacity(int capacity) {
    storeCapacity_ = capacity < 1 ? 1 : capacity;
    store_.assign(static_cast<std::size_t>(storeCapacity_), CMCRegion{});
    detectionCount_ = 0;
}
