/*
 * Converts a parsed cascade into the face finder's model text. ConvertCascade walks the stages and
 * their stumps in order. For each stump, Classify matches the feature's rectangles to a shape, a
 * sign and grid lines, and SetPoints turns those into 1-based corner points, a kind and an
 * orientation. StumpToRecord then places the split between bins 4 and 5 and fills the channel 0
 * table, and FormatRecord writes the record as one line. Each stage adds a count line and a
 * threshold line, and padding records fill the features text up to kRecords lines.
 */
#include "ModelConverter.h"

#include <cstdio>
#include <cstdlib>

namespace faceconv {
namespace {

// Real numbers as the shortest text that reads back as the same float.
std::string Real(float v) {
    // Tries 6, 7, 8 and then 9 significant digits and keeps the first text that strtof reads back
    // as the same float. 9 digits always round-trips a float. For example, 0.1f gives "0.1" at 6
    // digits.
    char buf[32];
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}

enum class Shape { PairX, PairY, TripleX, TripleY, Quad };

struct Geometry {
    Shape shape = Shape::PairX;
    int sign = 1;  // +1: our value equals the cascade's weighted sum; -1: its negation
    // Grid lines in base-window pixels. PairX uses x[0..2] and y[0..1], TripleY uses x[0..1] and
    // y[0..3], and so on.
    int x[4] = {};
    int y[4] = {};
};

bool Same(const Rect& a, int x, int y, int w, int h) {
    return a.x == x && a.y == y && a.w == w && a.h == h;
}

// Recognises the cascade's rectangle sets. The first rectangle is the whole
// feature with weight -1; the others are weighted parts of it.
bool Classify(const std::vector<Rect>& r, Geometry& g) {
    // The whole rectangle must come first with weight exactly -1. Odd sizes fail the halving and
    // thirding checks below.
    if (r.size() < 2 || r[0].weight != -1.0) return false;
    const Rect& a = r[0];
    const int x0 = a.x, y0 = a.y, x2 = a.x + a.w, y2 = a.y + a.h;
    if (r.size() == 2 && r[1].weight == 2.0) {
        const Rect& h = r[1];
        if (a.w % 2 == 0 && Same(h, x0, y0, a.w / 2, a.h)) g = {Shape::PairX, -1, {}, {}};
        else if (a.w % 2 == 0 && Same(h, x0 + a.w / 2, y0, a.w / 2, a.h)) g = {Shape::PairX, 1, {}, {}};
        else if (a.h % 2 == 0 && Same(h, x0, y0, a.w, a.h / 2)) g = {Shape::PairY, -1, {}, {}};
        else if (a.h % 2 == 0 && Same(h, x0, y0 + a.h / 2, a.w, a.h / 2)) g = {Shape::PairY, 1, {}, {}};
        else return false;
        if (g.shape == Shape::PairX) {
            g.x[0] = x0, g.x[1] = x0 + a.w / 2, g.x[2] = x2, g.y[0] = y0, g.y[1] = y2;
        } else {
            g.x[0] = x0, g.x[1] = x2, g.y[0] = y0, g.y[1] = y0 + a.h / 2, g.y[2] = y2;
        }
        return true;
    }
    if (r.size() == 2 && r[1].weight == 3.0) {
        // Ours is whole - 3 * middle; the cascade's is 3 * middle - whole.
        const Rect& m = r[1];
        // Only the middle third with weight 3 is accepted. For a.w = 9 the grid lines are x0, x0 +
        // 3, x0 + 6 and x0 + 9.
        if (a.w % 3 == 0 && Same(m, x0 + a.w / 3, y0, a.w / 3, a.h)) {
            g = {Shape::TripleX, -1, {x0, x0 + a.w / 3, x0 + 2 * a.w / 3, x2}, {y0, y2}};
            return true;
        }
        if (a.h % 3 == 0 && Same(m, x0, y0 + a.h / 3, a.w, a.h / 3)) {
            g = {Shape::TripleY, -1, {x0, x2}, {y0, y0 + a.h / 3, y0 + 2 * a.h / 3, y2}};
            return true;
        }
        return false;
    }
    // Two quarters weighted 2 on one diagonal, listed in either order. Top-left with bottom-right
    // gives sign +1; the other diagonal gives -1.
    if (r.size() == 3 && r[1].weight == 2.0 && r[2].weight == 2.0 && a.w % 2 == 0 &&
        a.h % 2 == 0) {
        const int hw = a.w / 2, hh = a.h / 2;
        const bool tlbr = (Same(r[1], x0, y0, hw, hh) && Same(r[2], x0 + hw, y0 + hh, hw, hh)) ||
                          (Same(r[2], x0, y0, hw, hh) && Same(r[1], x0 + hw, y0 + hh, hw, hh));
        const bool trbl = (Same(r[1], x0 + hw, y0, hw, hh) && Same(r[2], x0, y0 + hh, hw, hh)) ||
                          (Same(r[2], x0 + hw, y0, hw, hh) && Same(r[1], x0, y0 + hh, hw, hh));
        if (!tlbr && !trbl) return false;
        g = {Shape::Quad, tlbr ? 1 : -1, {x0, x0 + hw, x2}, {y0, y0 + hh, y2}};
        return true;
    }
    // Any other count, weight pattern or layout is rejected.
    return false;
}

// Corner points: top-left and bottom-right of each rectangle in turn, in
// 1-based pixels of the base window.
void SetPoints(const Geometry& g, Record& out) {
    // Adds 1 to left and top but not to right and bottom, turning the 0-based half-open span [x0,
    // x1) into the 1-based inclusive [x0 + 1, x1]. The PairX example gives 1 1 4 4 and 5 1 8 4.
    auto put = [&](int k, int left, int top, int right, int bottom) {
        out.points[4 * k + 0] = left + 1;
        out.points[4 * k + 1] = top + 1;
        out.points[4 * k + 2] = right;
        out.points[4 * k + 3] = bottom;
    };
    const int* x = g.x;
    const int* y = g.y;
    // kind is the rectangle count. orientation is 1 for side-by-side splits and 0 for stacked ones
    // and the quad. The quad's order is top-left, top-right, bottom-left, bottom-right.
    switch (g.shape) {
        case Shape::PairX:
            put(0, x[0], y[0], x[1], y[1]);
            put(1, x[1], y[0], x[2], y[1]);
            out.kind = 2, out.orientation = 1;
            break;
        case Shape::PairY:
            put(0, x[0], y[0], x[1], y[1]);
            put(1, x[0], y[1], x[1], y[2]);
            out.kind = 2, out.orientation = 0;
            break;
        case Shape::TripleX:
            for (int k = 0; k < 3; ++k) put(k, x[k], y[0], x[k + 1], y[1]);
            out.kind = 3, out.orientation = 1;
            break;
        case Shape::TripleY:
            for (int k = 0; k < 3; ++k) put(k, x[0], y[k], x[1], y[k + 1]);
            out.kind = 3, out.orientation = 0;
            break;
        case Shape::Quad:
            put(0, x[0], y[0], x[1], y[1]);
            put(1, x[1], y[0], x[2], y[1]);
            put(2, x[0], y[1], x[1], y[2]);
            put(3, x[1], y[1], x[2], y[2]);
            out.kind = 4, out.orientation = 0;
            break;
    }
}

// A record that no stage uses: a valid feature over the whole window whose
// table adds nothing.
Record Padding() {
    Record r;
    r.w = 1.0f;
    r.u = 10.0f;
    const int pts[16] = {1, 1, 12, 24, 13, 1, 24, 24, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 16; ++k) r.points[k] = pts[k];
    r.kind = 2;
    r.orientation = 1;
    return r;
}

}  // namespace

// Worked example: threshold 0.001 with sign +1 gives split = 0.001 * 484 * 50 = 24.2, l = 19.2 and
// u = 29.2. Bins 0..4 get left and bins 5..9 get right. With sign -1 the split is -24.2 and the
// two leaves swap.
bool StumpToRecord(const std::vector<Rect>& rects, const Stump& stump, Record& out,
                   std::string& error) {
    Geometry g;
    if (!Classify(rects, g)) {
        error = "feature " + std::to_string(stump.feature) +
                " is not a two-, three- or four-rectangle feature";
        return false;
    }
    // The reset zeroes the unused points and the tables of channels 1..4, even when out held an
    // earlier record.
    out = Record{};
    SetPoints(g, out);
    // Our value is sign * theirs * s^2 (after normalising): theirs < threshold
    // becomes ours below B for sign +1 and above B for sign -1.
    const double split = g.sign * stump.threshold * kNormalisingArea * kNormScale;
    out.w = 1.0f;
    out.l = static_cast<float>(split - 5.0 * out.w);
    // u is derived from the already rounded float l, so the stored bounds stay kBins * w apart as
    // written.
    out.u = static_cast<float>(static_cast<double>(out.l) + kBins * out.w);
    const double below = g.sign > 0 ? stump.left : stump.right;
    const double above = g.sign > 0 ? stump.right : stump.left;
    for (int b = 0; b < kBins; ++b) out.table[0][b] = static_cast<float>(b < 5 ? below : above);
    return true;
}

// Field order is discarded, w, u, l (u before l), the 16 points, kind, orientation, then the 5 x
// 10 table channel by channel: 4 + 16 + 2 + 50 = 72 values on one line.
std::string FormatRecord(const Record& r) {
    std::string line = Real(r.discarded) + ' ' + Real(r.w) + ' ' + Real(r.u) + ' ' + Real(r.l);
    for (int p : r.points) line += ' ' + std::to_string(p);
    line += ' ' + std::to_string(r.kind) + ' ' + std::to_string(r.orientation);
    for (const auto& channel : r.table)
        for (float v : channel) line += ' ' + Real(v);
    line += '\n';
    return line;
}

std::optional<ModelText> ConvertCascade(const Cascade& cascade, std::string& error) {
    // The 24 x 24 window and the 25 stages are fixed by the model format; anything else is
    // rejected before any text is built.
    if (cascade.width != 24 || cascade.height != 24)
        return error = "the cascade's window is not 24 x 24", std::nullopt;
    if (cascade.stages.size() != static_cast<std::size_t>(kStages))
        return error = "the cascade does not have 25 stages", std::nullopt;
    ModelText text;
    int records = 0;
    for (const Stage& stage : cascade.stages) {
        for (const Stump& stump : stage.stumps) {
            // The index is checked against the feature list before indexing, since the parser does
            // not check it.
            if (stump.feature < 0 ||
                static_cast<std::size_t>(stump.feature) >= cascade.features.size())
                return error = "a stump names a missing feature", std::nullopt;
            Record r;
            if (!StumpToRecord(cascade.features[stump.feature], stump, r, error))
                return std::nullopt;
            // The counter rises after each stump converts, so the error comes at the (kRecords +
            // 1)th stump, and conversion stops there.
            if (++records > kRecords) return error = "more stumps than records", std::nullopt;
            text.features += FormatRecord(r);
        }
        text.counts += std::to_string(stage.stumps.size()) + '\n';
        // For example, a stage threshold of -1.2 is written as about -1.20001, followed by four
        // copies of 1e+06 for the other channels.
        text.thresholds += Real(static_cast<float>(stage.threshold - kStageEpsilon));
        for (int c = 1; c < kChannels; ++c) text.thresholds += ' ' + Real(kDeadChannelThreshold);
        text.thresholds += '\n';
    }
    // Formatted once and repeated. For example, 2000 stumps are followed by 967 padding lines,
    // making the features text exactly kRecords lines.
    const std::string padding = FormatRecord(Padding());
    for (; records < kRecords; ++records) text.features += padding;
    return text;
}

}  // namespace faceconv
