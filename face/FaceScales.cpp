/*
 * Builds once, on first use, the table of the finder's window sides, scale factors and offsets for
 * scale indices 1..18, and answers lookups from it. Entry 0 of each array stays zero and is never
 * returned.
 */
#include "face/FaceScales.h"

#include <array>
#include <cmath>

namespace FaceScales {
namespace {

// 1.25 to a whole power by repeated squaring, in double precision.
double PowerOf125(int exponent) {
    double result = 1.0;
    double base = 1.25;
    // Exponent 5 is 101 in binary, so result takes base^1 and base^4: 1.25 * 2.44140625 =
    // 3.0517578125.
    for (int e = exponent; e > 0; e /= 2) {
        if (e % 2 != 0) result *= base;
        base *= base;
    }
    return result;
}

struct Table {
    std::array<int, kScaleCount + 1> size{};
    std::array<float, kScaleCount + 1> factor{};
    std::array<int, kScaleCount + 1> offset{};
};

Table BuildTable() {
    Table t;
    for (int i = 1; i <= kScaleCount; ++i) {
        // Scale 3 gives 1.5625 * 24 = 37.5, rounded to 38, factor 38/24 ≈ 1.583 and offset 2;
        // scale 2 gives side 30, factor 1.25, offset 2.
        const auto e = static_cast<float>(PowerOf125(i - 1));
        const auto v = static_cast<float>(static_cast<double>(e) * kBaseSize);
        t.size[i] = Nearest(v);
        t.factor[i] = static_cast<float>(static_cast<double>(t.size[i]) / kBaseSize);
        t.offset[i] = static_cast<int>(t.factor[i]) + 1;
    }
    return t;
}

const Table& TheTable() {
    // A function-local static is built once on first call, and C++ makes that first initialisation
    // thread-safe.
    static const Table table = BuildTable();
    return table;
}

bool InRange(int scale) { return scale >= 1 && scale <= kScaleCount; }

}  // namespace

int Nearest(float v) {
    // NaN fails both comparisons and is pinned to -2000000000.
    if (!(v > -2.0e9f && v < 2.0e9f)) return v > 0.0f ? 2000000000 : -2000000000;
    const int t = static_cast<int>(v);
    return (v - static_cast<float>(t) >= 0.5f) ? t + 1 : t;
}

int WindowSize(int scale) { return InRange(scale) ? TheTable().size[scale] : 0; }
float ScaleFactor(int scale) { return InRange(scale) ? TheTable().factor[scale] : 0.0f; }
int Offset(int scale) { return InRange(scale) ? TheTable().offset[scale] : 0; }

}  // namespace FaceScales
