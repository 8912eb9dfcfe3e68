#pragma once
// One rectangle feature of the face model, with everything the finder needs
// at each window size worked out when the feature is set, so that testing a
// window costs only integral-picture look-ups.
//
// Owned by CMFaceFinder (an array of them, built once); used on the thread
// that owns the finder.
#include <array>
#include <cstddef>
#include <cstdint>

#include "face/FD.h"
#include "face/FaceScales.h"

class CMBH {
public:
    static constexpr int kBins = 10;
    static constexpr int kChannels = 5;
    static constexpr int kPoints = 8;
    static constexpr int kScaledPoints = 9;
    using Table = std::array<std::array<float, kChannels>, kBins>;  // [bin][channel]

    // Stores a record and prepares its per-scale tables. Returns false (and
    // leaves the feature unusable) when a cut that the kind needs lies outside
    // 0..24: such a feature would read outside the window, and the finder then
    // refuses the whole model.
    bool SetFeature(int kind, const std::array<FD::CPoint, kPoints>& points, int orientation,
                    float u, float l, float w, const Table& table);

    // Fills the per-scale bounds and scaled cuts for scale indices 1..18.
    bool PrepareScales();

    // The feature's value for the window whose integral-picture corner
    // ii(x, y) is at `corner`; `columnStride` is the distance between columns
    // of the (column-major) integral picture. Sums wrap modulo 2^32 as the
    // 32-bit integral picture does, which keeps the arithmetic defined.
    std::int32_t Response(const std::uint32_t* corner, std::ptrdiff_t columnStride,
                          int scale) const {
        const auto& pts = corners_[scale];
        auto at = [&](int ix, int iy) {
            const FD::CPoint& p = pts[iy * nx_ + ix];
            return corner[p.x * columnStride + p.y];
        };
        // Sum of the rectangle between x cuts a..b and y cuts c..d.
        auto rect = [&](int a, int b, int c, int d) -> std::uint32_t {
            return at(b, d) - at(a, d) - at(b, c) + at(a, c);
        };
        std::uint32_t v = 0;
        switch (layout_) {
            case Layout::PairX: v = rect(1, 2, 0, 1) - rect(0, 1, 0, 1); break;
            case Layout::PairY: v = rect(0, 1, 1, 2) - rect(0, 1, 0, 1); break;
            case Layout::TripleX: v = rect(0, 3, 0, 1) - 3u * rect(1, 2, 0, 1); break;
            case Layout::TripleY: v = rect(0, 1, 0, 3) - 3u * rect(0, 1, 1, 2); break;
            case Layout::Quad:
                v = rect(0, 1, 0, 1) + rect(1, 2, 1, 2) - rect(1, 2, 0, 1) - rect(0, 1, 1, 2);
                break;
        }
        return static_cast<std::int32_t>(v);
    }

    // Bin of a normalised value t at one scale: (t - L) / W truncated and
    // limited to 0..9.
    int Bin(double t, int scale) const {
        const double d = (t - static_cast<double>(scaledL_[scale])) / scaledW_[scale];
        // Limit before converting: a zero or tiny bin width gives huge or
        // undefined quotients, which must still land in the table.
        if (!(d >= 1.0)) return 0;
        if (d >= kBins - 1) return kBins - 1;
        return static_cast<int>(d);
    }

    bool usable() const { return usable_; }
    int kind() const { return kind_; }
    int orientation() const { return orientation_; }
    int bins() const { return bins_; }
    float u() const { return u_; }
    float l() const { return l_; }
    float w() const { return w_; }
    const std::array<FD::CPoint, kPoints>& points() const { return points_; }
    float value(int bin, int channel) const { return table_[bin][channel]; }
    const std::array<float, kChannels>& row(int bin) const { return table_[bin]; }
    float U(int scale) const { return scaledU_[scale]; }
    float L(int scale) const { return scaledL_[scale]; }
    float W(int scale) const { return scaledW_[scale]; }
    // Scaled cut points at one scale; how many are used depends on the kind.
    const std::array<FD::CPoint, kScaledPoints>& corners(int scale) const {
        return corners_[scale];
    }

    // The cuts of the record along x and y, as they are in the base window.
    struct Cuts {
        std::array<int, 4> x{};
        std::array<int, 4> y{};
        int nx = 0;
        int ny = 0;
    };
    Cuts BaseCuts() const;

private:
    enum class Layout { PairX, PairY, TripleX, TripleY, Quad };
    Layout layout() const;

    std::array<FD::CPoint, kPoints> points_{};
    Layout layout_ = Layout::PairX;  // from kind and orientation
    int nx_ = 3;                     // x cuts per row of the scaled corner table
    int kind_ = 0;
    int orientation_ = 0;
    int bins_ = kBins;
    float u_ = 0.0f;
    float l_ = 0.0f;
    float w_ = 0.0f;
    Table table_{};
    std::array<float, FaceScales::kScaleCount + 1> scaledU_{};
    std::array<float, FaceScales::kScaleCount + 1> scaledL_{};
    std::array<float, FaceScales::kScaleCount + 1> scaledW_{};
    std::array<std::array<FD::CPoint, kScaledPoints>, FaceScales::kScaleCount + 1> corners_{};
    bool usable_ = false;
};
