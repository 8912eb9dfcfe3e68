#pragma once
// Reads a trained Haar cascade in OpenCV's XML storage format (the new
// "opencv-cascade-classifier" layout with single-split stumps), as shipped in
// Debian's opencv-data package. Only what the face model needs is kept.
//
// Plain functions; the caller owns the returned values.
#include <optional>
#include <string>
#include <vector>

namespace faceconv {

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    double weight = 0.0;
};

// One stump: feature value (normalised) below threshold gives `left`,
// otherwise `right`.
struct Stump {
    int feature = 0;
    double threshold = 0.0;
    double left = 0.0;
    double right = 0.0;
};

struct Stage {
    double threshold = 0.0;
    std::vector<Stump> stumps;
};

struct Cascade {
    int width = 0;
    int height = 0;
    std::vector<Stage> stages;
    std::vector<std::vector<Rect>> features;
};

// Parses the XML text; on failure returns nothing and says why in `error`.
std::optional<Cascade> ParseCascade(const std::string& xml, std::string& error);

}  // namespace faceconv
