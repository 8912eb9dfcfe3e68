#include "face/CMBH.h"

namespace {

// Cuts outside the base window would make the scaled cuts reach outside the
// searched window, and from there outside the integral picture.
bool CutInWindow(int c) { return c >= 0 && c <= FaceScales::kBaseSize; }

}  // namespace

CMBH::Layout CMBH::layout() const {
    if (kind_ == 2) return orientation_ != 0 ? Layout::PairX : Layout::PairY;
    if (kind_ == 3) return orientation_ != 0 ? Layout::TripleX : Layout::TripleY;
    return Layout::Quad;
}

CMBH::Cuts CMBH::BaseCuts() const {
    // The points are the corners of the rectangles, top-left and bottom-right
    // of each in turn, in 1-based base-window pixels; a cut is the last column
    // (or row) before a rectangle or the last one inside it.
    const auto& p = points_;
    Cuts c;
    switch (layout()) {
        case Layout::PairX:
            c.x = {p[0].x - 1, p[1].x, p[3].x, 0};
            c.y = {p[0].y - 1, p[1].y, 0, 0};
            c.nx = 3;
            c.ny = 2;
            break;
        case Layout::PairY:
            c.x = {p[0].x - 1, p[1].x, 0, 0};
            c.y = {p[0].y - 1, p[1].y, p[3].y, 0};
            c.nx = 2;
            c.ny = 3;
            break;
        case Layout::TripleX:
            c.x = {p[0].x - 1, p[1].x, p[3].x, p[5].x};
            c.y = {p[0].y - 1, p[1].y, 0, 0};
            c.nx = 4;
            c.ny = 2;
            break;
        case Layout::TripleY:
            c.x = {p[0].x - 1, p[1].x, 0, 0};
            c.y = {p[0].y - 1, p[1].y, p[3].y, p[5].y};
            c.nx = 2;
            c.ny = 4;
            break;
        case Layout::Quad:
            c.x = {p[0].x - 1, p[1].x, p[3].x, 0};
            c.y = {p[0].y - 1, p[1].y, p[5].y, 0};
            c.nx = 3;
            c.ny = 3;
            break;
    }
    return c;
}

bool CMBH::SetFeature(int kind, const std::array<FD::CPoint, kPoints>& points, int orientation,
                      float u, float l, float w, const Table& table) {
    points_ = points;
    kind_ = kind;
    orientation_ = orientation;
    bins_ = kBins;
    u_ = u;
    l_ = l;
    w_ = w;
    table_ = table;
    return PrepareScales();
}

bool CMBH::PrepareScales() {
    usable_ = false;
    const Cuts cuts = BaseCuts();
    layout_ = layout();
    nx_ = cuts.nx;
    for (int k = 0; k < cuts.nx; ++k)
        if (!CutInWindow(cuts.x[k])) return false;
    for (int k = 0; k < cuts.ny; ++k)
        if (!CutInWindow(cuts.y[k])) return false;

    for (int i = 1; i <= FaceScales::kScaleCount; ++i) {
        const float s = FaceScales::ScaleFactor(i);
        const int o = FaceScales::Offset(i);
        const float q = s * s;
        scaledU_[i] = u_ * q;
        scaledL_[i] = l_ * q;
        scaledW_[i] = w_ * q;
        // Adding the whole offset before rounding and taking it off again
        // rounds c * s to nearest with halves going up, on positive numbers.
        auto scale = [&](int c) {
            const auto f = static_cast<float>(static_cast<double>(c) * s + o);
            return FaceScales::Nearest(f) - o;
        };
        auto& out = corners_[i];
        out = {};
        for (int iy = 0; iy < cuts.ny; ++iy)
            for (int ix = 0; ix < cuts.nx; ++ix)
                out[iy * cuts.nx + ix] = FD::CPoint(scale(cuts.x[ix]), scale(cuts.y[iy]));
    }
    usable_ = true;
    return true;
}
