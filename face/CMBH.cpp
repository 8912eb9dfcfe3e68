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

std::int32_t CMBH::Response(const std::uint32_t* corner, std::ptrdiff_t columnStride,
                            int scale) const {
    const auto& pts = corners_[scale];
    int nx = 3;
    const Layout lay = layout();
    if (lay == Layout::PairY || lay == Layout::TripleY) nx = 2;
    if (lay == Layout::TripleX) nx = 4;
    auto at = [&](int ix, int iy) {
        const FD::CPoint& p = pts[iy * nx + ix];
        return corner[p.x * columnStride + p.y];
    };
    // Sum of the rectangle between x cuts a..b and y cuts c..d.
    auto rect = [&](int a, int b, int c, int d) -> std::uint32_t {
        return at(b, d) - at(a, d) - at(b, c) + at(a, c);
    };
    std::uint32_t v = 0;
    switch (lay) {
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

int CMBH::Bin(double t, int scale) const {
    const double d = (t - static_cast<double>(scaledL_[scale])) / scaledW_[scale];
    // Limit before converting: a zero or tiny bin width gives huge or
    // undefined quotients, which must still land in the table.
    if (!(d >= 1.0)) return 0;
    if (d >= kBins - 1) return kBins - 1;
    return static_cast<int>(d);
}
