#pragma once
// Turns a boosted Haar cascade of single-split stumps into the face finder's
// three model files (features, stage sizes, stage thresholds).
//
// How a stump maps onto a feature record:
// - The rectangles (one whole rectangle weighted -1 plus its weighted half,
//   third or two quarters) become the record's corner points and kind. Where
//   our feature value has the opposite sign of the cascade's, the split is
//   mirrored.
// - The cascade compares  sum / (area * sigma) < threshold  with area = 22 x 22
//   (its normalising rectangle) in a window shrunk to 24 x 24. The finder bins
//   t = sum * 50 / sigma with bin bounds scaled by s^2 at scale s, and sums
//   at scale s are s^2 times the base ones. So the split sits at
//   B = threshold * 484 * 50 in base units; we put it on the boundary between
//   bins 4 and 5 (l = B - 5w with w = 1): bins 0..4 take the leaf for values
//   below the split, bins 5..9 the other.
// - Stage thresholds copy over, lowered by the same 1e-5 the cascade's own
//   reader takes off. Only channel 0 carries the cascade; the other channels
//   have all-zero tables and thresholds that a zero score can never reach,
//   so they never keep a window alive.
// - Records after the cascade's last stump are padding that no stage uses.
//
// Plain functions; the caller owns the returned text.
#include <optional>
#include <string>

#include "CascadeXml.h"

namespace faceconv {

inline constexpr int kRecords = 2967;
inline constexpr int kStages = 25;
inline constexpr int kChannels = 5;
inline constexpr int kBins = 10;
inline constexpr double kNormalisingArea = 22.0 * 22.0;
inline constexpr double kNormScale = 50.0;
inline constexpr double kStageEpsilon = 1e-5;
inline constexpr float kDeadChannelThreshold = 1.0e6f;

struct ModelText {
    std::string features;    // fea_M
    std::string counts;      // num_M
    std::string thresholds;  // thr_M
};

// The feature record of one stump, in file order: 72 numbers.
struct Record {
    float discarded = 0.0f;
    float w = 0.0f;
    float u = 0.0f;
    float l = 0.0f;
    int points[16] = {};
    int kind = 0;
    int orientation = 0;
    float table[kChannels][kBins] = {};  // channel by channel
};

// One stump as a record; false (with the reason) for rectangles that are not
// a two-rectangle, three-rectangle or 2 x 2 feature.
bool StumpToRecord(const std::vector<Rect>& rects, const Stump& stump, Record& out,
                   std::string& error);

std::optional<ModelText> ConvertCascade(const Cascade& cascade, std::string& error);

// The text of one record (one line).
std::string FormatRecord(const Record& record);

}  // namespace faceconv
