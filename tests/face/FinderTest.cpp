// The face finder's search: scan order and strides, window statistics, the
// cascade with its channels, merging and the detection store.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "TestModel.h"
#include "face/CMFaceFinder.h"

namespace {

using facetest::Model;

// Builds a finder with no program folder and loads the given in-memory model; a failed load marks
// the test failed but the finder is still returned.
std::unique_ptr<CMFaceFinder> FinderWith(const Model& m) {
    auto finder = std::make_unique<CMFaceFinder>(std::string());
    EXPECT_TRUE(m.LoadInto(*finder));
    return finder;
}

CImage Uniform(int w, int h, int value) {
    CImage img(w, h);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) img.set(x, y, value);
    return img;
}

// The cases show the requested range widened outward to whole window sizes. The first index is the
// last scale not larger than the smallest size, and the last index is the first scale not smaller
// than the largest, both clamped to 1..18. For example, 100..100 gives scales 7 and 8, sizes 92
// and 114.
TEST(CMFaceFinder, SizeRangeSelectsScaleIndices) {
    struct Case {
        int smallest, largest, first, last;
    };
    const Case cases[] = {{10, 5000, 1, 18}, {47, 72, 4, 6}, {100, 100, 7, 8}, {24, 24, 1, 1},
                          {1000, 1000, 17, 18}};
    CMFaceFinder finder{std::string()};
    EXPECT_EQ(finder.smallestScale(), 2);
    EXPECT_EQ(finder.largestScale(), 12);
    for (const Case& c : cases) {
        finder.SetSizeRange(c.smallest, c.largest);
        EXPECT_EQ(finder.smallestScale(), c.first) << c.smallest << ".." << c.largest;
        EXPECT_EQ(finder.largestScale(), c.last) << c.smallest << ".." << c.largest;
    }
}

TEST(CMFaceFinder, ScanVisitsTheWindowsOfEachSizeInOrder) {
    auto finder = FinderWith(Model::AllPass());
    finder->SetSizeRange(47, 72);
    finder->SetMerge(false);
    finder->SetStoreCapacity(5000);
    const CImage grey = Uniform(320, 240, 90);
    // Each size gives (side - 2 * offset - size) / step + 1 positions per axis. Size 73, offset 4,
    // step 10 gives 24 by 16 = 384. Size 59, offset 3, step 8 gives 32 by 22 = 704. Size 47,
    // offset 2, step 6 gives 45 by 32 = 1440.
    ASSERT_EQ(finder->Detect(grey), 1440 + 704 + 384);
    std::map<int, int> perSize;
    int maxX47 = 0, maxY47 = 0, minX47 = 1000;
    int lastSize = 1000;
    for (int k = 0; k < finder->detectionCount(); ++k) {
        const CMCRegion& d = finder->detection(k);
        ++perSize[d.size];
        EXPECT_LE(d.size, lastSize) << "largest windows come first";
        lastSize = d.size;
        if (d.size == 47) {
            maxX47 = std::max(maxX47, d.topLeft.x);
            maxY47 = std::max(maxY47, d.topLeft.y);
            minX47 = std::min(minX47, d.topLeft.x);
        }
    }
    EXPECT_EQ(perSize[47], 1440);
    EXPECT_EQ(perSize[59], 704);
    EXPECT_EQ(perSize[73], 384);
    // For size 47 the last column is 2 + 44 * 6 = 266 and the last row is 2 + 31 * 6 = 188.
    EXPECT_EQ(minX47, 2);
    EXPECT_EQ(maxX47, 266);
    EXPECT_EQ(maxY47, 188);
    // The first window: size 73 at its offset 4, stepping 10 down the column.
    const CMCRegion& first = finder->detection(0);
    EXPECT_EQ(first.topLeft, FD::CPoint(4, 4));
    // The bottom-right corner is inclusive, 4 + 73 - 1 = 76, and the centre is the top-left plus
    // half the size truncated, 4 + 36 = 40.
    EXPECT_EQ(first.bottomRight, FD::CPoint(76, 76));
    EXPECT_EQ(first.centre, FD::CPoint(40, 40));
    EXPECT_EQ(first.realSize, 73.0f);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(finder->detection(1).topLeft, FD::CPoint(4, 14));
    // Size 59 steps by 8, size 47 by 6.
    EXPECT_EQ(finder->detection(384).topLeft, FD::CPoint(3, 3));
    EXPECT_EQ(finder->detection(385).topLeft, FD::CPoint(3, 11));
    EXPECT_EQ(finder->detection(384 + 704 + 1).topLeft, FD::CPoint(2, 8));
}

TEST(CMFaceFinder, UniformGreyPicksTheBinOfZero) {
    // On one grey a feature whose rectangles keep equal areas at the scale
    // searched has the value 0, so its bin is -L / W truncated. (Cuts 0, 1, 2
    // become 0, 2, 4 at size 47.)
    for (float lower : {-35.0f, -45.0f}) {
        Model m = Model::AllPass();
        m.counts[0] = 1;
        m.records[0].points = {1, 1, 1, 24, 2, 1, 2, 24, 0, 0, 0, 0, 0, 0, 0, 0};
        m.records[0].l = lower;
        m.records[0].w = 10.0f;
        m.records[0].table[2][3] = 1.0f;  // channel 2, bin 3
        // Every other channel's threshold is out of reach, so only channel 2 can pass, and with
        // sensitivity 0 its raw 0.5 applies.
        m.thresholds[0] = {1e6f, 1e6f, 0.5f, 1e6f, 1e6f};
        auto finder = FinderWith(m);
        finder->SetSizeRange(47, 47);
        finder->SetSensitivity(0.0f);
        finder->SetMerge(false);
        const CImage grey = Uniform(320, 240, 128);
        const int found = finder->Detect(grey);
        const CMFaceFinder::WindowStats stats = finder->WindowMeanStd(47, 2, 2);
        EXPECT_EQ(stats.mean, 128.0f);
        EXPECT_FLOAT_EQ(stats.deviation, 0.001f);  // variance floored at 1e-6
        // L = -35 gives 3.5, truncated to bin 3, and enough windows pass to fill the store; L =
        // -45 gives bin 4, whose table entry is 0.
        if (lower == -35.0f) {
            ASSERT_EQ(found, CMFaceFinder::kStoreCapacity) << "bin 3 carries channel 2";
            EXPECT_EQ(finder->detection(0).votes, (std::array<int, 5>{0, 0, 1, 0, 0}));
        } else {
            EXPECT_EQ(found, 0) << "bin 4 adds nothing";
        }
    }
}

// The working threshold is the raw one minus a stage length times the sensitivity times 0.01. The
// nine-feature stage uses 9, but the hundred-feature stage uses 51.
TEST(CMFaceFinder, SensitivityLowersLongStagesMore) {
    Model m = Model::AllPass();
    m.counts[0] = 9;
    m.counts[1] = 100;
    m.thresholds[0][0] = 1.0f;
    m.thresholds[1][0] = 1.0f;
    auto finder = FinderWith(m);
    finder->SetSensitivity(1.0f);  // what construction leaves
    EXPECT_EQ(finder->workingThreshold(0, 0), 1.0f - static_cast<float>(9 * 1.0 * 0.01));
    finder->SetSensitivity(0.5f);
    EXPECT_EQ(finder->workingThreshold(0, 0), 1.0f - static_cast<float>(9 * 0.5 * 0.01));
    // The model table is indexed stage first and channel second, while these accessors take
    // channel then stage.
    EXPECT_EQ(finder->workingThreshold(0, 1), 1.0f - static_cast<float>(51 * 0.5 * 0.01));
    EXPECT_EQ(finder->rawThreshold(0, 1), 1.0f);
    finder->SetSensitivity(40.0f);
    // Sensitivity acts as if limited to -6..6, so 40 behaves as 6 and -40 as -6.
    EXPECT_EQ(finder->workingThreshold(0, 0), 1.0f - static_cast<float>(9 * 6.0 * 0.01));
    finder->SetSensitivity(-40.0f);
    EXPECT_EQ(finder->workingThreshold(0, 0), 1.0f - static_cast<float>(9 * -6.0 * 0.01));
    finder->SetSensitivity(std::nanf(""));
    EXPECT_EQ(finder->workingThreshold(0, 0), 1.0f);
}

// With merging off, the store keeps the first windows in scan order and Detect reports its
// capacity. detection(9) is the tenth window down the first size-73 column: 4 + 9 * 10 = 94.
TEST(CMFaceFinder, StoreAndFaceRecordsNeverOverflow) {
    auto finder = FinderWith(Model::AllPass());
    finder->SetSizeRange(47, 72);
    finder->SetMerge(false);
    const CImage grey = Uniform(320, 240, 60);
    EXPECT_EQ(finder->Detect(grey), CMFaceFinder::kStoreCapacity);
    EXPECT_EQ(finder->detection(9).topLeft, FD::CPoint(4, 94));  // the first ten, in scan order
    finder->SetMerge(true);
    const int clusters = finder->Detect(grey);
    ASSERT_GE(clusters, 1);
    CFRegion faces[2];
    // A sentinel in the second slot shows GetFaces writes no more records than the room it was
    // given.
    faces[1].size = -7;
    EXPECT_EQ(finder->GetFaces(faces, 1), 1);
    EXPECT_EQ(faces[1].size, -7) << "room for one means one";
    EXPECT_EQ(finder->GetFaces(nullptr, 5), 0);
    EXPECT_EQ(finder->GetFaces(faces, 0), 0);
}

TEST(CMFaceFinder, PicturesLargerOrSmallerThanTheIntegralCapacity) {
    auto finder = FinderWith(Model::AllPass());
    finder->SetSizeRange(24, 24);
    finder->SetMerge(false);
    finder->SetStoreCapacity(100000);
    // Scale 1: size 24, offset 2, step 2.
    const int expectedLarge = ((500 - 2 - 24 - 2) / 2 + 1) * ((400 - 2 - 24 - 2) / 2 + 1);
    EXPECT_EQ(finder->Detect(Uniform(500, 400, 10)), expectedLarge);
    EXPECT_EQ(finder->pictureSize(), FD::CSize(500, 400));
    // A size-24 window needs the offset of 2 on each side, 28 pixels in all, so 27 fits none and
    // 28 fits exactly one.
    EXPECT_EQ(finder->Detect(Uniform(27, 27, 10)), 0);
    EXPECT_EQ(finder->Detect(CImage()), 0);
    EXPECT_EQ(finder->Detect(Uniform(28, 28, 10)), 1);
}

// Makes a one-window detection whose top-left is the centre minus half the size, truncated;
// bottomRight is not set here.
CMCRegion Detection(int size, int cx, int cy, std::array<int, 5> votes = {1, 0, 0, 0, 0}) {
    CMCRegion d;
    d.size = size;
    d.realSize = static_cast<float>(size);
    d.centre = FD::CPoint(cx, cy);
    d.topLeft = FD::CPoint(cx - size / 2, cy - size / 2);
    d.votes = votes;
    d.count = 1;
    return d;
}

TEST(CMFaceFinder, MergeJoinsWindowsCloserThanTwoThirdsOfTheirSize) {
    CMCRegion close[] = {Detection(47, 100, 100), Detection(47, 131, 100)};
    // Regions merge when the squared centre distance is below the square of two thirds of the
    // size. (47 * 2 / 3)^2 is about 981.8, so 31 pixels apart (961) merge and 32 apart (1024) do
    // not.
    ASSERT_EQ(CMFaceFinder::MergeRegions(close, 2), 1);  // 961 < 981.8
    EXPECT_EQ(close[0].centre, FD::CPoint(115, 100));
    EXPECT_EQ(close[0].count, 2);
    EXPECT_EQ(close[0].votes[0], 2);
    CMCRegion apart[] = {Detection(47, 100, 100), Detection(47, 132, 100)};
    ASSERT_EQ(CMFaceFinder::MergeRegions(apart, 2), 2);  // 1024
    EXPECT_EQ(apart[1].centre, FD::CPoint(132, 100));
    EXPECT_EQ(apart[1].topLeft, FD::CPoint(132 - 23, 100 - 23));
    EXPECT_EQ(apart[1].bottomRight, FD::CPoint(132 + 23, 100 + 23));
    EXPECT_EQ(CMFaceFinder::MergeRegions(apart, 0), 0);
}

TEST(CMFaceFinder, MergedSizeIsAWeightedAverageRoundedHalfDown) {
    CMCRegion grown[] = {Detection(47, 100, 100), Detection(47, 100, 100),
                         Detection(47, 100, 100), Detection(73, 100, 100)};
    ASSERT_EQ(CMFaceFinder::MergeRegions(grown, 4), 1);
    EXPECT_EQ(grown[0].realSize, 48.625f);
    // The integer size rounds half down, as 48.5 gives 48 below, and the top-left follows from it:
    // 100 - 49 / 2 = 76.
    EXPECT_EQ(grown[0].size, 49);
    EXPECT_EQ(grown[0].topLeft, FD::CPoint(76, 76));
    CMCRegion half[] = {Detection(47, 50, 50)};
    half[0].realSize = 48.5f;
    ASSERT_EQ(CMFaceFinder::MergeRegions(half, 1), 1);
    EXPECT_EQ(half[0].size, 48);
}

// The window at 140 is 40 from the first, out of reach, so it opens a second cluster. The one at
// 125 is 25 and 15 away, within reach of both, and joins the first. The far window becomes the
// third, and clusters are packed to the front of the array.
TEST(CMFaceFinder, MergeTakesTheFirstClusterInReachNotTheNearest) {
    CMCRegion d[] = {Detection(47, 100, 100, {1, 0, 0, 0, 0}), Detection(47, 140, 100, {0, 1, 0, 0, 0}),
                     Detection(47, 125, 100, {0, 0, 1, 0, 0}), Detection(47, 300, 300, {0, 0, 0, 1, 0})};
    ASSERT_EQ(CMFaceFinder::MergeRegions(d, 4), 3);
    EXPECT_EQ(d[0].centre, FD::CPoint(112, 100));  // (100 + 125) / 2 truncated
    EXPECT_EQ(d[0].votes, (std::array<int, 5>{1, 0, 1, 0, 0}));
    EXPECT_EQ(d[1].centre, FD::CPoint(140, 100));
    EXPECT_EQ(d[2].centre, FD::CPoint(300, 300));
    EXPECT_EQ(d[2].votes, (std::array<int, 5>{0, 0, 0, 1, 0}));
    EXPECT_EQ(d[2].count, 1);
}

}  // namespace
