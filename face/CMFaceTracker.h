#pragma once
// Follows a face from frame to frame by its colours: a kernel-weighted colour
// histogram of the face square is the target, and mean shift moves the square
// onto the place whose histogram matches it best (Bhattacharyya coefficient).
//
// Ownership: the face step owns one tracker and rebuilds it for every newly
// found face. The tracker owns its planes, kernel and histograms; they are
// allocated when it is built and grow only for a larger face than any before,
// so tracking allocates nothing. Only the owning thread calls it.
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "face/CFRegion.h"

class CMFaceTracker {
public:
    static constexpr int kHistogramBins = 32768;
    static constexpr int kMaxIterations = 10;
    static constexpr int kMaxLargeMoves = 5;

    // A tracker for squares of `size` pixels in pictures of width x height.
    CMFaceTracker(int width, int height, int size, float threshold);

    // Makes this tracker exactly what CMFaceTracker(width, height, size,
    // threshold) would be, reusing its storage.
    void Rebuild(int size, float threshold);
    // Makes room for squares up to `size` now, so a later Rebuild allocates nothing.
    void Reserve(int size);

    // Takes the target from the record's square (its position; the size is
    // the tracker's). Each plane is width x height bytes, row by row.
    void SetTarget(const std::uint8_t* plane0, const std::uint8_t* plane1,
                   const std::uint8_t* plane2, const CFRegion& region);
    // Moves the square from the record's position onto the target.
    void Track(const std::uint8_t* plane0, const std::uint8_t* plane1,
               const std::uint8_t* plane2, const CFRegion& region);
    void GetRegion(CFRegion& region) const;

    float similarity() const { return similarity_; }
    int iterations() const { return iterations_; }
    int size() const { return size_; }
    int x() const { return x_; }
    int y() const { return y_; }
    float kernel(int row, int column) const { return kernel_[Cell(row, column)]; }
    float targetBin(int bin) const { return targetHistogram_[bin]; }

    // The move for a mean offset of the weighted pixels: twice its floor.
    static FD::CPoint MoveFor(float meanX, float meanY) {
        return FD::CPoint(2 * static_cast<int>(std::floor(meanX)),
                          2 * static_cast<int>(std::floor(meanY)));
    }
    // Small moves are made and counted; large ones are looked at first.
    static bool IsSmallMove(const FD::CPoint& move) {
        return move.x * move.x + move.y * move.y < 10;
    }

    // Histogram bin of a colour: 32 levels per byte.
    static int BinOf(int c0, int c1, int c2) { return (c0 / 8) * 1024 + (c1 / 8) * 32 + c2 / 8; }

private:
    // The square fits the picture and the planes are there.
    bool Usable(const std::uint8_t* p0, const std::uint8_t* p1, const std::uint8_t* p2) const;
    std::size_t Cell(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(size_) +
               static_cast<std::size_t>(column);
    }
    void BuildKernel();
    void Clamp();
    // Copies the square at (x_, y_) into the planes and builds its histogram.
    void Sample(const std::uint8_t* const (&planes)[3], std::array<std::vector<float>, 3>& copy,
                std::vector<float>& histogram) const;
    float Coefficient() const;
    void MeanShift(int& dx, int& dy) const;

    int width_;
    int height_;
    int x_ = 0;
    int y_ = 0;
    int size_ = 0;
    std::array<int, CFRegion::kChannels> votes_{};
    int iterations_ = 0;
    std::array<std::vector<float>, 3> target_;
    std::array<std::vector<float>, 3> candidate_;
    float similarity_ = 0.0f;
    float threshold_ = 0.0f;
    std::vector<float> candidateHistogram_;
    std::vector<float> targetHistogram_;
    std::vector<float> kernel_;
};
