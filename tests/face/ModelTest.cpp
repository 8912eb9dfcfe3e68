// Window sizes, the scaled cuts of a feature and reading the model files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "TestModel.h"
#include "face/CMBH.h"
#include "face/CMFaceFinder.h"
#include "face/FaceScales.h"

namespace {

using facetest::Model;

// Each scale's factor is its window size over the base size 24, and its offset is the truncated
// factor plus one; scale 4 (size 47) has factor 1.9583334 and offset 2.
TEST(FaceScales, SizesFactorsAndOffsets) {
    const int sizes[] = {24, 30, 38, 47, 59, 73, 92, 114, 143, 179, 224, 279, 349, 437, 546, 682,
                         853, 1066};
    for (int i = 1; i <= FaceScales::kScaleCount; ++i) {
        EXPECT_EQ(FaceScales::WindowSize(i), sizes[i - 1]) << "scale " << i;
        EXPECT_EQ(FaceScales::ScaleFactor(i), static_cast<float>(sizes[i - 1] / 24.0));
        EXPECT_EQ(FaceScales::Offset(i), static_cast<int>(static_cast<float>(sizes[i - 1]) / 24.0f) + 1);
    }
    EXPECT_EQ(FaceScales::ScaleFactor(4), 1.9583334f);
    EXPECT_EQ(FaceScales::Offset(4), 2);
    // Outside 1..18 nothing is looked up.
    EXPECT_EQ(FaceScales::WindowSize(0), 0);
    EXPECT_EQ(FaceScales::WindowSize(19), 0);
}

TEST(FaceScales, NearestRoundsHalvesUp) {
    EXPECT_EQ(FaceScales::Nearest(2.5f), 3);
    EXPECT_EQ(FaceScales::Nearest(2.4999f), 2);
    EXPECT_EQ(FaceScales::Nearest(6.4f), 6);
    EXPECT_EQ(FaceScales::Nearest(9.6f), 10);
    EXPECT_EQ(FaceScales::Nearest(1e30f), 2000000000);  // pinned, not undefined
}

// Takes x, y pairs in order into up to eight points; points given no pair stay at (0, 0).
std::array<FD::CPoint, 8> Points(std::initializer_list<int> xy) {
    std::array<FD::CPoint, 8> p{};
    auto it = xy.begin();
    for (auto& pt : p) {
        if (it == xy.end()) break;
        pt.x = *it++;
        pt.y = *it++;
    }
    return p;
}

// The arguments after the points are the orientation, then U, L and W, then the bin table, as the
// bounds test below reads them back.
TEST(CMBH, ScaledCutsOfTheWorkedExamples) {
    CMBH f;
    // x cuts 0, 12, 24 and y cuts 1, 2: the whole width, split in the middle.
    ASSERT_TRUE(f.SetFeature(2, Points({1, 2, 12, 2, 13, 2, 24, 2}), 1, 0, 0, 1, {}));
    // Corners are stored row by row, nx per row, as the response test reads them. So s4[2] holds
    // the third x cut and s2[3] starts the second row.
    const auto& s4 = f.corners(4);  // size 47
    EXPECT_EQ(s4[0].x, 0);
    EXPECT_EQ(s4[2].x, 47);
    const auto& s2 = f.corners(2);  // s = 1.25
    EXPECT_EQ(s2[1].x, 15);         // 12 * 1.25
    EXPECT_EQ(s2[3].y, 3);          // 2 * 1.25 = 2.5 goes up
    EXPECT_EQ(s2[0].y, 1);          // 1 * 1.25
}

// U, L and W grow with the square of the scale factor, as the area a feature sums over does.
TEST(CMBH, PerScaleBoundsScaleWithTheArea) {
    CMBH f;
    ASSERT_TRUE(f.SetFeature(3, Points({1, 1, 8, 24, 9, 1, 16, 24, 17, 1, 24, 24}), 1, 12.0f,
                             -3.0f, 1.5f, {}));
    for (int i = 1; i <= FaceScales::kScaleCount; ++i) {
        const float q = FaceScales::ScaleFactor(i) * FaceScales::ScaleFactor(i);
        EXPECT_EQ(f.U(i), 12.0f * q);
        EXPECT_EQ(f.L(i), -3.0f * q);
        EXPECT_EQ(f.W(i), 1.5f * q);
    }
}

// The value of each kind against sums taken pixel by pixel at several scales.
TEST(CMBH, ResponseMatchesRectangleSumsForEveryKind) {
    struct Case {
        int kind, orientation;
        std::array<FD::CPoint, 8> points;
    };
    const Case cases[] = {
        {2, 1, Points({3, 2, 9, 20, 10, 2, 16, 20})},
        {2, 0, Points({4, 3, 20, 10, 4, 11, 20, 18})},
        {3, 1, Points({2, 5, 7, 19, 8, 5, 13, 19, 14, 5, 19, 19})},
        {3, 0, Points({5, 1, 21, 6, 5, 7, 21, 12, 5, 13, 21, 18})},
        {4, 0, Points({1, 1, 12, 12, 13, 1, 24, 12, 1, 13, 12, 24, 13, 13, 24, 24})},
        {9, 1, Points({7, 7, 12, 10, 13, 7, 18, 10, 7, 11, 12, 14, 13, 11, 18, 14})},
    };
    const int w = 140, h = 120;
    std::vector<std::uint32_t> pixel(static_cast<std::size_t>(w) * h);
    unsigned seed = 12345;
    // A linear congruential sequence whose top eight bits give repeatable pixel values from 0 to
    // 255.
    for (auto& v : pixel) v = (seed = seed * 1103515245u + 12345u) >> 24;
    auto px = [&](int x, int y) { return static_cast<std::int64_t>(pixel[x * h + y]); };
    // ii stored by columns, as the finder does.
    std::vector<std::uint32_t> ii(pixel.size());
    // Each entry sums every pixel at or left of its column and at or above its row, by inclusion
    // and exclusion of the three earlier entries.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            ii[x * h + y] = pixel[x * h + y] + (x ? ii[(x - 1) * h + y] : 0) +
                            (y ? ii[x * h + y - 1] : 0) - (x && y ? ii[(x - 1) * h + y - 1] : 0);
    // Sum over columns x+a+1..x+b, rows y+c+1..y+d.
    auto sum = [&](int x, int y, int a, int b, int c, int d) {
        std::int64_t s = 0;
        for (int i = x + a + 1; i <= x + b; ++i)
            for (int j = y + c + 1; j <= y + d; ++j) s += px(i, j);
        return s;
    };
    for (const Case& c : cases) {
        CMBH f;
        ASSERT_TRUE(f.SetFeature(c.kind, c.points, c.orientation, 0, 0, 1, {}));
        // BaseCuts gives the number of x and y cuts. The scaled corners hold them as points, so X
        // reads the first row and Y the first column.
        const CMBH::Cuts base = f.BaseCuts();
        for (int scale : {1, 2, 4, 6}) {
            const auto& p = f.corners(scale);
            // The window starts at (7, 5); the largest scale tried, 6, is 73 wide, which keeps
            // every sum inside the 140 by 120 picture.
            const int x = 7, y = 5;
            std::array<int, 4> X{}, Y{};
            for (int k = 0; k < base.nx; ++k) X[k] = p[k].x;
            for (int k = 0; k < base.ny; ++k) Y[k] = p[k * base.nx].y;
            std::int64_t want = 0;
            // Kind 2 takes the right half minus the left when oriented 1, and the lower half minus
            // the upper when 0. Kind 3 takes the whole span minus three times the middle band.
            // Kinds 4 and 9 take the two diagonal quarters minus the other two.
            if (c.kind == 2 && c.orientation)
                want = sum(x, y, X[1], X[2], Y[0], Y[1]) - sum(x, y, X[0], X[1], Y[0], Y[1]);
            else if (c.kind == 2)
                want = sum(x, y, X[0], X[1], Y[1], Y[2]) - sum(x, y, X[0], X[1], Y[0], Y[1]);
            else if (c.kind == 3 && c.orientation)
                want = sum(x, y, X[0], X[3], Y[0], Y[1]) - 3 * sum(x, y, X[1], X[2], Y[0], Y[1]);
            else if (c.kind == 3)
                want = sum(x, y, X[0], X[1], Y[0], Y[3]) - 3 * sum(x, y, X[0], X[1], Y[1], Y[2]);
            else
                want = sum(x, y, X[0], X[1], Y[0], Y[1]) + sum(x, y, X[1], X[2], Y[1], Y[2]) -
                       sum(x, y, X[1], X[2], Y[0], Y[1]) - sum(x, y, X[0], X[1], Y[1], Y[2]);
            // Response gets the integral image at the window's corner together with the column
            // height h, which it uses to step between columns.
            EXPECT_EQ(f.Response(ii.data() + x * h + y, h, scale), want)
                << "kind " << c.kind << " orientation " << c.orientation << " scale " << scale;
        }
    }
}

// Bin divides the value minus L by W, truncates toward zero and limits the result to 0..9; at
// scale 1 the factor is 1, so L and W apply as given.
TEST(CMBH, BinIsTruncatedAndLimited) {
    CMBH f;
    ASSERT_TRUE(f.SetFeature(2, Points({1, 1, 12, 24, 13, 1, 24, 24}), 1, 0, -35.0f, 10.0f, {}));
    EXPECT_EQ(f.Bin(0.0, 1), 3);      // (0 + 35) / 10
    EXPECT_EQ(f.Bin(-44.0, 1), 0);    // -0.9 truncates toward zero
    EXPECT_EQ(f.Bin(-1000.0, 1), 0);
    EXPECT_EQ(f.Bin(1e300, 1), 9);    // limited before any conversion
    CMBH flat;
    ASSERT_TRUE(flat.SetFeature(2, Points({1, 1, 12, 24, 13, 1, 24, 24}), 1, 0, 0.0f, 0.0f, {}));
    // With W = 0, a positive value divides to infinity and lands on 9, while 0 / 0 gives NaN and
    // lands on 0.
    EXPECT_EQ(flat.Bin(5.0, 3), 9);   // zero bin width: +inf
    EXPECT_EQ(flat.Bin(0.0, 3), 0);   // 0 / 0
}

class ModelFiles : public ::testing::Test {
protected:
    // Each test gets its own folder named by process id and test name, so parallel runs do not
    // share files; TearDown removes it with everything in it.
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("mirla_face_model_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream is flushed and closed at the end of the statement, before the
        // finder reads the file.
        std::ofstream(folder_ / name) << text;
    }
    void WriteModel(const Model& m) {
        Write("fea_M", m.Features());
        Write("num_M", m.Counts());
        Write("thr_M", m.Thresholds());
    }
    std::string Folder() const { return folder_.string() + "/"; }
    std::filesystem::path folder_;
};

// stageStart is the running sum of counts before a stage. Stage 1 starts at 9, empty stages 1 to
// 23 leave stage 24 there too, and stage 25 starts at 9 + 2958 = 2967, the end of the feature
// table.
TEST_F(ModelFiles, ReadsACompleteModelFromTheDataFolder) {
    Model m = Model::AllPass();
    m.counts = {};
    m.counts[0] = 9;
    m.counts[24] = 2958;  // exactly 2967: every feature is used
    m.thresholds[3][2] = 0.25f;
    WriteModel(m);
    auto finder = std::make_unique<CMFaceFinder>(std::string());
    EXPECT_FALSE(finder->modelReady());
    ASSERT_TRUE(finder->LoadModel(Folder()));
    EXPECT_TRUE(finder->modelReady());
    EXPECT_EQ(finder->stageStart(1), 9);
    EXPECT_EQ(finder->stageStart(24), 9);
    EXPECT_EQ(finder->stageStart(25), 2967);
    EXPECT_EQ(finder->rawThreshold(2, 3), 0.25f);
    // The program-folder constructor reads <folder>data/.
    std::filesystem::create_directories(folder_ / "data");
    for (const char* n : {"fea_M", "num_M", "thr_M"})
        std::filesystem::copy_file(folder_ / n, folder_ / "data" / n);
    auto fromProgramFolder = std::make_unique<CMFaceFinder>(Folder());
    EXPECT_TRUE(fromProgramFolder->modelReady());
}

// Each case first loads the good model from streams and sees it find windows, then writes a
// spoiled copy to the folder. That load must fail and leave no model, so Detect and GetFaces
// return 0. A bad cut in a record no stage uses must still be refused.
TEST_F(ModelFiles, BrokenModelsAreRefusedAndFindNothing) {
    struct Texts {
        std::string fea, num, thr;
    };
    struct Case {
        const char* what;
        std::function<void(Model&)> spoilModel;
        std::function<void(Texts&)> spoilText;
    };
    const auto none = [](auto&) {};
    const Case cases[] = {
        {"missing feature file", none, [](Texts&) {}},
        {"short feature file", none, [](Texts& t) { t.fea.resize(t.fea.size() - 40); }},
        {"word among the numbers", none, [](Texts& t) { t.fea.replace(t.fea.find('1'), 1, "x"); }},
        {"real out of range", none, [](Texts& t) { t.thr.replace(0, 0, "1e99 "); }},
        {"cut left of the window", [](Model& m) { m.records[5].points[0] = 0; }, none},
        {"cut right of the window", [](Model& m) { m.records[2966].points[6] = 25; }, none},
        {"cut below the window in an unused record",
         [](Model& m) { m.records[2000].points[3] = 99; }, none},
        {"negative stage count", [](Model& m) { m.counts[3] = -1; }, none},
        {"stage counts beyond the table",
         [](Model& m) {
             // Together these counts ask for 2968 features, one more than the feature table holds.
             m.counts[0] = 2967;
             m.counts[1] = 1;
         },
         none},
        {"huge stage counts that would wrap",
         [](Model& m) {
             // Two INT_MAX counts would overflow an int if summed, and the load must refuse them
             // rather than wrap.
             m.counts[0] = 2147483647;
             m.counts[1] = 2147483647;
         },
         none},
        {"short count file", none, [](Texts& t) { t.num = "1 2 3"; }},
        {"short threshold file", none, [](Texts& t) { t.thr.resize(t.thr.size() / 2); }},
        {"empty threshold file", none, [](Texts& t) { t.thr.clear(); }},
    };
    CImage grey(320, 240);
    const Model good = Model::AllPass();
    const Texts goodText{good.Features(), good.Counts(), good.Thresholds()};
    auto finder = std::make_unique<CMFaceFinder>(std::string());
    finder->SetSizeRange(47, 72);
    for (const Case& c : cases) {
        Model m = good;
        m.counts[0] = 1;
        c.spoilModel(m);
        Texts t{m.Features(), m.Counts(), m.Thresholds()};
        c.spoilText(t);
        Write("fea_M", t.fea);
        Write("num_M", t.num);
        Write("thr_M", t.thr);
        // This case writes the files like the others and then deletes the feature file.
        if (std::string(c.what) == "missing feature file") std::filesystem::remove(folder_ / "fea_M");
        // A model that loaded before must not survive a broken one.
        std::istringstream f(goodText.fea), n(goodText.num), t2(goodText.thr);
        ASSERT_TRUE(finder->LoadModel(f, n, t2));
        ASSERT_GT(finder->Detect(grey), 0);
        EXPECT_FALSE(finder->LoadModel(Folder())) << c.what;
        EXPECT_FALSE(finder->modelReady()) << c.what;
        EXPECT_EQ(finder->Detect(grey), 0) << c.what;
        CFRegion face;
        EXPECT_EQ(finder->GetFaces(&face, 1), 0) << c.what;
    }
}

// A kind outside those handled loads as the four-rectangle checkerboard, with three cuts on each
// axis ending at 24.
TEST_F(ModelFiles, AnyOtherKindIsTheCheckerboard) {
    Model m = Model::AllPass();
    m.records[0].kind = 77;
    m.records[0].points = {1, 1, 12, 12, 13, 1, 24, 12, 1, 13, 12, 24, 13, 13, 24, 24};
    WriteModel(m);
    auto finder = std::make_unique<CMFaceFinder>(std::string());
    ASSERT_TRUE(finder->LoadModel(Folder()));
    const auto cuts = finder->feature(0).BaseCuts();
    EXPECT_EQ(cuts.nx, 3);
    EXPECT_EQ(cuts.ny, 3);
    EXPECT_EQ(cuts.x[2], 24);
    EXPECT_EQ(cuts.y[2], 24);
}

}  // namespace
