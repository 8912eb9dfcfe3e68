#pragma once
// Builds small synthetic face models in the file format, so that tests can
// decide exactly which windows pass.
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "face/CMFaceFinder.h"

namespace facetest {

struct Record {
    float w = 1.0f;
    float u = 10.0f;
    float l = 0.0f;
    // Two rectangles side by side over the whole window.
    std::array<int, 16> points{1, 1, 12, 24, 13, 1, 24, 24, 0, 0, 0, 0, 0, 0, 0, 0};
    int kind = 2;
    int orientation = 1;
    std::array<std::array<float, 10>, 5> table{};  // [channel][bin]
};

struct Model {
    std::vector<Record> records = std::vector<Record>(CMFaceFinder::kFeatures);
    std::array<int, 25> counts{};
    std::array<std::array<float, 5>, 25> thresholds{};  // [stage][channel]

    // Every window passes: no features, thresholds far below any score.
    static Model AllPass() {
        Model m;
        for (auto& stage : m.thresholds) stage.fill(-1.0e6f);
        return m;
    }

    std::string Features() const {
        std::ostringstream out;
        for (const Record& r : records) {
            out << "0 " << r.w << ' ' << r.u << ' ' << r.l;
            for (int p : r.points) out << ' ' << p;
            out << ' ' << r.kind << ' ' << r.orientation;
            for (const auto& channel : r.table)
                for (float v : channel) out << ' ' << v;
            out << '\n';
        }
        return out.str();
    }
    std::string Counts() const {
        std::ostringstream out;
        for (int c : counts) out << c << '\n';
        return out.str();
    }
    std::string Thresholds() const {
        std::ostringstream out;
        for (const auto& stage : thresholds) {
            for (float t : stage) out << t << ' ';
            out << '\n';
        }
        return out.str();
    }
    bool LoadInto(CMFaceFinder& finder) const {
        std::istringstream f(Features()), n(Counts()), t(Thresholds());
        return finder.LoadModel(f, n, t);
    }
};

}  // namespace facetest
