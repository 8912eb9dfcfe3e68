/*
 * Resamples premultiplied pictures through per-axis weight tables in 14-bit fixed point, and
 * stretches them per frame by bilinear sampling with 8-bit fractions. ResamplePicture builds one
 * table per axis with Contributions. It then runs a horizontal pass into a temporary picture and a
 * vertical pass from that into the destination. Each table uses area overlap on a shrinking axis
 * and centre sampling on a growing one. StretchBilinear computes its sample positions inline with
 * CentreSample and needs no tables.
 */
#include "effects/kernels/Resample.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace mirla {
namespace {

// Because the weights sum to kOne, a pass adds up at most 255 * 16384 per channel, well inside
// int.
constexpr int kOne = 1 << 14;  // weight of a whole source pixel

// The source pixels one output pixel is made of, on one axis.
struct Contribution {
    int first = 0;
    std::vector<int> weights;  // sum to kOne
};

// Where output i of dstLen samples the source on a growing axis: the source
// pixel left of its centre and the fraction (0..scale) towards the next one.
struct Sample {
    int index;
    long long fraction;
};
Sample CentreSample(int i, int srcLen, int dstLen, long long scale) {
    // For srcLen 2 and dstLen 4, output 0 gives n = -2 and is clamped to pixel 0; output 1 gives n
    // = 2, index 0 and fraction scale / 4.
    const long long n = (2LL * i + 1) * srcLen - dstLen;  // 2 * dstLen * centre
    if (n <= 0) return {0, 0};
    const long long twice = 2LL * dstLen;
    return {static_cast<int>(n / twice), (n % twice) * scale / twice};
}

void Normalise(std::vector<int>& w) {
    int sum = 0;
    for (int v : w) sum += v;
    *std::max_element(w.begin(), w.end()) += kOne - sum;
}

std::vector<Contribution> Contributions(int srcLen, int dstLen) {
    std::vector<Contribution> out(static_cast<std::size_t>(dstLen));
    for (int i = 0; i < dstLen; ++i) {
        Contribution& c = out[static_cast<std::size_t>(i)];
        if (srcLen > dstLen) {
            // Output i covers [i*S, (i+1)*S) and source j covers [j*D, (j+1)*D),
            // both in units of 1/D source pixels: exact overlaps, no rounding drift.
            const long long lo = static_cast<long long>(i) * srcLen;
            const long long hi = lo + srcLen;
            c.first = static_cast<int>(lo / dstLen);
            for (long long j = c.first; j * dstLen < hi && j < srcLen; ++j) {
                const long long overlap =
                    std::min(hi, (j + 1) * dstLen) - std::max(lo, j * dstLen);
                // For 3 source pixels onto 2, output 0 overlaps pixel 0 by 2 and pixel 1 by 1 (in
                // units of 1/2 pixel), giving weights 10923 and 5461, which already sum to 16384.
                c.weights.push_back(static_cast<int>((overlap * kOne + srcLen / 2) / srcLen));
            }
        } else {
            const Sample s = CentreSample(i, srcLen, dstLen, kOne);
            c.first = s.index;
            c.weights.push_back(kOne - static_cast<int>(s.fraction));
            // At the last source pixel only one weight is kept; Normalise then raises it to kOne,
            // which clamps the edge.
            if (s.fraction != 0 && s.index + 1 < srcLen) {
                c.weights.push_back(static_cast<int>(s.fraction));
            }
        }
        Normalise(c.weights);
    }
    return out;
}

inline std::uint8_t Round14(int sum) {
    // Adding half before the shift rounds to nearest; the result is capped at 255.
    return static_cast<std::uint8_t>(std::min((sum + kOne / 2) >> 14, 255));
}

}  // namespace

void ResamplePicture(ConstPixelView src, PixelView dst) {
    if (src.data == nullptr || dst.data == nullptr || src.width <= 0 || src.height <= 0 ||
        dst.width <= 0 || dst.height <= 0) {
        return;
    }
    const std::vector<Contribution> across = Contributions(src.width, dst.width);
    const std::vector<Contribution> down = Contributions(src.height, dst.height);

    // Horizontal pass into a packed dst.width x src.height picture.
    const std::size_t tmpStride = static_cast<std::size_t>(dst.width) * 4;
    // The temporary picture holds rounded bytes, so the vertical pass works on 8-bit values just
    // like the source.
    std::vector<std::uint8_t> tmp(tmpStride * static_cast<std::size_t>(src.height));
    for (int y = 0; y < src.height; ++y) {
        const std::uint8_t* s = src.data + static_cast<std::ptrdiff_t>(y) * src.stride;
        std::uint8_t* t = tmp.data() + tmpStride * static_cast<std::size_t>(y);
        for (int x = 0; x < dst.width; ++x) {
            const Contribution& c = across[static_cast<std::size_t>(x)];
            int sum[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < c.weights.size(); ++k) {
                const std::uint8_t* p = s + (static_cast<std::size_t>(c.first) + k) * 4;
                for (int ch = 0; ch < 4; ++ch) sum[ch] += p[ch] * c.weights[k];
            }
            for (int ch = 0; ch < 4; ++ch) t[x * 4 + ch] = Round14(sum[ch]);
        }
    }
    // Vertical pass into the destination.
    for (int y = 0; y < dst.height; ++y) {
        const Contribution& c = down[static_cast<std::size_t>(y)];
        std::uint8_t* d = dst.data + static_cast<std::ptrdiff_t>(y) * dst.stride;
        // Each byte is filtered on its own, so the row is walked byte by byte rather than pixel by
        // pixel.
        for (std::size_t x = 0; x < tmpStride; ++x) {
            int sum = 0;
            for (std::size_t k = 0; k < c.weights.size(); ++k) {
                sum += tmp[(static_cast<std::size_t>(c.first) + k) * tmpStride + x] * c.weights[k];
            }
            d[x] = Round14(sum);
        }
    }
}

void StretchBilinear(ConstPixelView src, PixelView dst) {
    if (src.data == nullptr || dst.data == nullptr || src.width <= 0 || src.height <= 0 ||
        dst.width <= 0 || dst.height <= 0) {
        return;
    }
    for (int y = 0; y < dst.height; ++y) {
        const Sample sy = CentreSample(y, src.height, dst.height, 256);
        // At an edge the last row (and, below, the last column) is reused as the second sample, so
        // nothing is read outside the source.
        const int y1 = std::min(sy.index + 1, src.height - 1);
        const int fy = static_cast<int>(sy.fraction);
        const std::uint8_t* r0 = src.data + static_cast<std::ptrdiff_t>(sy.index) * src.stride;
        const std::uint8_t* r1 = src.data + static_cast<std::ptrdiff_t>(y1) * src.stride;
        std::uint8_t* d = dst.data + static_cast<std::ptrdiff_t>(y) * dst.stride;
        for (int x = 0; x < dst.width; ++x, d += 4) {
            const Sample sx = CentreSample(x, src.width, dst.width, 256);
            const int x0 = sx.index * 4;
            const int x1 = std::min(sx.index + 1, src.width - 1) * 4;
            const int fx = static_cast<int>(sx.fraction);
            for (int ch = 0; ch < 4; ++ch) {
                const int top = r0[x0 + ch] * (256 - fx) + r0[x1 + ch] * fx;
                const int bottom = r1[x0 + ch] * (256 - fx) + r1[x1 + ch] * fx;
                // top and bottom reach 255 * 256, and mixing them by a second 8-bit fraction gives
                // at most 255 * 65536. Adding 32768 before shifting by 16 therefore rounds to
                // nearest within int.
                d[ch] = static_cast<std::uint8_t>((top * (256 - fy) + bottom * fy + 32768) >> 16);
            }
        }
    }
}

}  // namespace mirla
