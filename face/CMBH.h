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
                          int scale) const;

    // Bin of a normalised value t at one scale: (t - L) / W truncated and
    // limited to 0..9.
    int Bin(double t, int scale) const;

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
