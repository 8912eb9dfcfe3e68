// The shipped model is OpenCV's frontal-face cascade converted by faceconv:
// it must be exactly what the converter makes of the installed cascade, and
// every converted split must decide like the cascade's own.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "CascadeXml.h"
#include "ModelConverter.h"
#include "face/CMFaceFinder.h"

namespace {

// A fixed install path for the cascade; the tests that need it skip when it is absent.
const char* const kCascade = "/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml";

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::optional<faceconv::Cascade> InstalledCascade() {
    // nullopt means only that the file is absent. A file that exists but does not parse fails the
    // calling test through EXPECT_TRUE and still returns empty.
    if (!std::filesystem::exists(kCascade)) return std::nullopt;
    std::string error;
    auto cascade = faceconv::ParseCascade(ReadFile(kCascade), error);
    EXPECT_TRUE(cascade.has_value()) << error;
    return cascade;
}

// MIRLA_SOURCE_DIR is a build-time macro, and the three model files are read from its data folder.
std::string ShippedModel() { return std::string(MIRLA_SOURCE_DIR) + "/data/"; }

TEST(ConvertedModel, RegeneratesTheShippedFilesExactly) {
    const auto cascade = InstalledCascade();
    if (!cascade) GTEST_SKIP() << kCascade << " is not installed (Debian package opencv-data)";
    std::string error;
    const auto model = faceconv::ConvertCascade(*cascade, error);
    ASSERT_TRUE(model.has_value()) << error;
    // Each of the three converter outputs must equal its shipped file byte for byte.
    EXPECT_EQ(model->features, ReadFile(ShippedModel() + "fea_M"));
    EXPECT_EQ(model->counts, ReadFile(ShippedModel() + "num_M"));
    EXPECT_EQ(model->thresholds, ReadFile(ShippedModel() + "thr_M"));
}

TEST(ConvertedModel, ShippedModelLoadsAndOnlyChannelZeroCanPass) {
    auto finder = std::make_unique<CMFaceFinder>(std::string());
    ASSERT_TRUE(finder->LoadModel(ShippedModel()));
    EXPECT_EQ(finder->stageStart(25), 2913);
    for (int f = 0; f < CMFaceFinder::kFeatures; ++f)
        for (int b = 0; b < CMBH::kBins; ++b)
            for (int c = 1; c < CMBH::kChannels; ++c)
                ASSERT_EQ(finder->feature(f).value(b, c), 0.0f) << "feature " << f;
    // With no score, a channel dies at its first stage even at the highest
    // sensitivity, whatever the stage length.
    finder->SetSensitivity(6.0f);
    for (int c = 1; c < CMFaceFinder::kChannels; ++c)
        EXPECT_GT(finder->workingThreshold(c, 0), 0.0f);
}

TEST(ConvertedModel, EverySplitDecidesLikeTheCascade) {
    const auto cascade = InstalledCascade();
    if (!cascade) GTEST_SKIP() << kCascade << " is not installed (Debian package opencv-data)";
    auto finder = std::make_unique<CMFaceFinder>(std::string());
    ASSERT_TRUE(finder->LoadModel(ShippedModel()));

    // A textured picture with plenty of contrast (the window norm is not
    // limited there), stored by columns, with its integral picture.
    const int w = 64, h = 64;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h), ii(px.size());
    unsigned seed = 99;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            // The noise term seed >> 27 lies in 0 to 31 and the stripe term ((x / 3 + y / 5) % 4)
            // * 50 in 0 to 150, so each pixel stays below 256 before the mask.
            seed = seed * 1664525u + 1013904223u;
            px[x * h + y] = (((x / 3 + y / 5) % 4) * 50 + (seed >> 27)) & 0xFF;
        }
    // An integral picture over the column-major layout: each entry sums every pixel at or before
    // its column and row. 64 * 64 * 255 fits in a uint32.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            ii[x * h + y] = px[x * h + y] + (x ? ii[(x - 1) * h + y] : 0) +
                            (y ? ii[x * h + y - 1] : 0) - (x && y ? ii[(x - 1) * h + y - 1] : 0);

    int compared = 0, mismatches = 0;
    // Window origins are 1, 8, ..., 29 across and 1, 6, ..., 31 down, 35 windows in all. The
    // cascade reads at most origin + 24, which is 55 at most, inside 64.
    for (int wx = 1; wx < 36; wx += 7) {
        for (int wy = 1; wy < 36; wy += 5) {
            // Window statistics over the 24 x 24 block the finder normalises with.
            double s = 0, q = 0;
            for (int x = wx; x < wx + 24; ++x)
                for (int y = wy; y < wy + 24; ++y) {
                    s += px[x * h + y];
                    q += static_cast<double>(px[x * h + y]) * px[x * h + y];
                }
            // The standard deviation of the 576 pixels in the window.
            const double sigma = std::sqrt(q / 576 - (s / 576) * (s / 576));
            ASSERT_GT(sigma, 6.25);
            // record walks the finder's features in the order the cascade lists its stumps, stage
            // by stage, so stump k is compared with feature k.
            int record = 0;
            for (const auto& stage : cascade->stages) {
                for (const auto& stump : stage.stumps) {
                    // The cascade's window covers base columns 1..24, which are
                    // picture columns wx+1..wx+24.
                    double sum = 0;
                    // The cascade's feature value is summed straight from the pixels, without the
                    // integral picture, so it does not depend on the finder's arithmetic.
                    for (const auto& r : cascade->features[stump.feature]) {
                        double rs = 0;
                        for (int x = r.x; x < r.x + r.w; ++x)
                            for (int y = r.y; y < r.y + r.h; ++y)
                                rs += px[(wx + 1 + x) * h + wy + 1 + y];
                        sum += r.weight * rs;
                    }
                    const double theirs = sum / (484.0 * sigma);
                    // The cascade takes the left leaf below the threshold and the right one at or
                    // above it.
                    const double leafTheirs = theirs < stump.threshold ? stump.left : stump.right;
                    const CMBH& f = finder->feature(record++);
                    // ii + wx * h + wy is the integral entry at the window origin in the
                    // column-major layout, with h as the column stride.
                    const std::int32_t v = f.Response(ii.data() + wx * h + wy, h, 1);
                    // The scale 50 / sigma is rounded to float before the multiplication, and the
                    // product is then truncated toward zero.
                    const double t = std::trunc(v * static_cast<double>(static_cast<float>(50.0 / sigma)));
                    const float ours = f.value(f.Bin(t, 1), 0);
                    // Our value is truncated to a whole number: splits within one
                    // unit of it may go either way.
                    const double margin = std::abs(theirs - stump.threshold) * 484.0 * 50.0;
                    // Splits closer than 1.5 units to the threshold on the finder's scale are
                    // skipped. All the rest must agree, and more than 100000 of them must remain.
                    if (margin < 1.5) continue;
                    ++compared;
                    if (ours != static_cast<float>(leafTheirs)) ++mismatches;
                }
            }
        }
    }
    EXPECT_GT(compared, 100000);
    EXPECT_EQ(mismatches, 0);
}

TEST(ConvertedModel, ConverterRefusesWhatTheFormatCannotHold) {
    // Builds a cascade text of 25 stages, each with one weak classifier whose internal nodes are
    // given, plus a single feature whose rectangles are given. By default the nodes form a stump
    // on feature 0.
    auto xml = [](const std::string& rects, const std::string& nodes = "0 -1 0 0.5") {
        std::string stages;
        for (int k = 0; k < 25; ++k)
            stages += "<_><stageThreshold>-1</stageThreshold><weakClassifiers><_><internalNodes>" +
                      nodes + "</internalNodes><leafValues>1 -1</leafValues></_></weakClassifiers></_>";
        return "<?xml version=\"1.0\"?><opencv_storage><cascade><stageType>BOOST</stageType>"
               "<featureType>HAAR</featureType><height>24</height><width>24</width><stages>" +
               stages + "</stages><features><_><rects>" + rects + "</rects></_></features>"
               "</cascade></opencv_storage>";
    };
    // Two rectangles: a 4 x 4 block weighted -1 and its right 2 x 4 half weighted 2.
    const std::string pair = "<_>0 0 4 4 -1.</_><_>2 0 2 4 2.</_>";
    struct Case {
        const char* what;
        std::string text;
        bool parses, converts;
    };
    // parses says whether ParseCascade accepts the text, and converts whether ConvertCascade then
    // accepts the cascade; a failed parse skips the conversion.
    const Case cases[] = {
        {"a plain pair", xml(pair), true, true},
        {"mismatched tags", xml(pair) + "</cascade>", false, false},
        {"unterminated comment", "<!-- " + xml(pair), false, false},
        {"a tree instead of a stump", xml(pair, "1 -1 0 0.5"), false, false},
        {"a rectangle short of a number", xml("<_>0 0 4 4</_><_>2 0 2 4 2.</_>"), false, false},
        {"an odd width split in halves", xml("<_>0 0 5 4 -1.</_><_>2 0 2 4 2.</_>"), true, false},
        {"centre-surround", xml("<_>0 0 9 9 -1.</_><_>3 3 3 3 9.</_>"), true, false},
        {"a stump naming a missing feature", xml(pair, "0 -1 5 0.5"), true, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto cascade = faceconv::ParseCascade(c.text, error);
        EXPECT_EQ(cascade.has_value(), c.parses) << c.what << ": " << error;
        if (!cascade) continue;
        const auto model = faceconv::ConvertCascade(*cascade, error);
        EXPECT_EQ(model.has_value(), c.converts) << c.what << ": " << error;
        if (!model) continue;
        // What it makes loads, with one stump per stage and padding after.
        auto finder = std::make_unique<CMFaceFinder>(std::string());
        // The three outputs are loaded from in-memory streams rather than files.
        std::istringstream f(model->features), n(model->counts), t(model->thresholds);
        EXPECT_TRUE(finder->LoadModel(f, n, t)) << c.what;
        // With one stump in each of the 25 stages, stage 25 starts at record 25.
        EXPECT_EQ(finder->stageStart(25), 25);
    }
}

}  // namespace
