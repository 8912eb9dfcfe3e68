// The colour tracker: kernel, histograms, the mean-shift moves and clamping.
#include <gtest/gtest.h>

#include <vector>

#include "face/CMFaceTracker.h"

namespace {

constexpr int kW = 320;
constexpr int kH = 240;

// Three planes of one picture, filled with one colour.
struct Planes {
    std::vector<std::uint8_t> p[3];
    explicit Planes(std::uint8_t c0 = 20, std::uint8_t c1 = 40, std::uint8_t c2 = 60) {
        const std::uint8_t c[3] = {c0, c1, c2};
        for (int k = 0; k < 3; ++k) p[k].assign(static_cast<std::size_t>(kW) * kH, c[k]);
    }
    void Square(int x, int y, int n, std::uint8_t c0, std::uint8_t c1, std::uint8_t c2) {
        const std::uint8_t c[3] = {c0, c1, c2};
        for (int k = 0; k < 3; ++k)
            for (int r = y; r < y + n; ++r)
                for (int col = x; col < x + n; ++col) p[k][static_cast<std::size_t>(r) * kW + col] = c[k];
    }
    const std::uint8_t* a() const { return p[0].data(); }
    const std::uint8_t* b() const { return p[1].data(); }
    const std::uint8_t* c() const { return p[2].data(); }
};

CFRegion Record(int x, int y, int size) {
    CFRegion r;
    r.position = FD::CPoint(x, y);
    r.size = size;
    r.votes = {1, 2, 3, 4, 5};
    return r;
}

TEST(CMFaceTracker, KernelPeaksInTheCentreAndNeverReachesZero) {
    CMFaceTracker odd(kW, kH, 47, 0.6f);
    EXPECT_EQ(odd.kernel(23, 23), static_cast<float>(4.0 / 3.1415));
    EXPECT_EQ(odd.kernel(0, 0), 0.01f);
    EXPECT_EQ(odd.kernel(46, 46), 0.01f);
    EXPECT_EQ(odd.kernel(0, 46), 0.01f);
    EXPECT_EQ(odd.kernel(0, 23), static_cast<float>(2.0 / 3.1415));
    CMFaceTracker even(kW, kH, 48, 0.6f);
    EXPECT_EQ(even.kernel(0, 0), 0.01f);
    EXPECT_GT(even.kernel(47, 47), 0.01f);  // (47 - 24) / 24 is not 1
}

TEST(CMFaceTracker, TargetHistogramIsNormalisedByColour) {
    Planes pic(8, 16, 24);
    pic.Square(100, 100, 10, 200, 100, 50);
    CMFaceTracker t(kW, kH, 30, 0.6f);
    t.SetTarget(pic.a(), pic.b(), pic.c(), Record(95, 95, 30));
    const int background = CMFaceTracker::BinOf(8, 16, 24);
    const int square = CMFaceTracker::BinOf(200, 100, 50);
    EXPECT_EQ(background, 1 * 1024 + 2 * 32 + 3);
    EXPECT_NEAR(t.targetBin(background) + t.targetBin(square), 1.0f, 1e-5f);
    EXPECT_GT(t.targetBin(square), 0.1f);
}

TEST(CMFaceTracker, SameColoursMatchFully) {
    Planes pic;
    pic.Square(150, 100, 20, 250, 10, 10);
    CMFaceTracker t(kW, kH, 47, 0.6f);
    t.SetTarget(pic.a(), pic.b(), pic.c(), Record(140, 90, 47));
    t.Track(pic.a(), pic.b(), pic.c(), Record(140, 90, 47));
    EXPECT_NEAR(t.similarity(), 1.0f, 1e-5f);
    EXPECT_EQ(t.iterations(), 1);  // a good match stops after one iteration
    CFRegion out;
    t.GetRegion(out);
    EXPECT_EQ(out.size, 47);
    EXPECT_EQ(out.votes, (std::array<int, 5>{1, 2, 3, 4, 5}));
}

TEST(CMFaceTracker, WindowIsClampedIntoThePicture) {
    // On one colour every pixel weighs the same; the mean offset of columns
    // 0..46 about 23.5 is -0.5, whose floor makes a small move of (-2, -2).
    Planes pic;
    CMFaceTracker t(kW, kH, 47, 0.6f);
    t.SetTarget(pic.a(), pic.b(), pic.c(), Record(10, 10, 47));
    t.Track(pic.a(), pic.b(), pic.c(), Record(280, 200, 47));
    EXPECT_EQ(t.x(), 320 - 47 - 2);
    EXPECT_EQ(t.y(), 240 - 47 - 2);
    t.Track(pic.a(), pic.b(), pic.c(), Record(1, -30, 47));
    EXPECT_EQ(t.x(), 0);  // clamped, then the move left clamped again
    EXPECT_EQ(t.y(), 0);
}

TEST(CMFaceTracker, FollowsAColouredPatchThatMoved) {
    // The target is all skin; after the patch jumps, the background around it
    // weighs nothing, so mean shift pulls the square back onto the patch. Any
    // square inside the patch matches fully, so "on the patch" is the answer.
    const std::uint8_t skin[3] = {90, 140, 200};
    Planes before(30, 90, 30);
    before.Square(120, 90, 60, skin[0], skin[1], skin[2]);
    struct Shift {
        int dx, dy;
    };
    for (Shift s : {Shift{20, 10}, Shift{-25, 5}, Shift{8, -30}, Shift{0, 0}}) {
        CMFaceTracker t(kW, kH, 47, 0.6f);
        t.SetTarget(before.a(), before.b(), before.c(), Record(126, 96, 47));
        Planes after(30, 90, 30);
        const int px = 120 + s.dx, py = 90 + s.dy;
        after.Square(px, py, 60, skin[0], skin[1], skin[2]);
        CFRegion where = Record(126, 96, 47);
        for (int frame = 0; frame < 3; ++frame) {
            t.Track(after.a(), after.b(), after.c(), where);
            t.GetRegion(where);
        }
        EXPECT_GE(t.similarity(), 0.9f) << s.dx << "," << s.dy;
        EXPECT_GE(where.position.x, px - 2) << s.dx << "," << s.dy;
        EXPECT_LE(where.position.x, px + 60 - 47 + 2) << s.dx << "," << s.dy;
        EXPECT_GE(where.position.y, py - 2) << s.dx << "," << s.dy;
        EXPECT_LE(where.position.y, py + 60 - 47 + 2) << s.dx << "," << s.dy;
    }
}

TEST(CMFaceTracker, MovesAreTwiceTheFlooredMeanOffset) {
    struct Case {
        float mx, my;
        FD::CPoint move;
        bool small;
    };
    const Case cases[] = {{1.4f, -0.6f, {2, -2}, true},  {2.3f, 0.5f, {4, 0}, false},
                          {-0.5f, -0.5f, {-2, -2}, true}, {0.99f, 0.0f, {0, 0}, true},
                          {1.0f, 1.0f, {2, 2}, true},     {-1.01f, 1.0f, {-4, 2}, false}};
    for (const Case& c : cases) {
        const FD::CPoint move = CMFaceTracker::MoveFor(c.mx, c.my);
        EXPECT_EQ(move, c.move) << c.mx << "," << c.my;
        EXPECT_EQ(CMFaceTracker::IsSmallMove(move), c.small) << c.mx << "," << c.my;
    }
}

TEST(CMFaceTracker, NoThresholdMeansNoTracking) {
    Planes pic;
    CMFaceTracker t(kW, kH, 47, 0.0f);
    t.SetTarget(pic.a(), pic.b(), pic.c(), Record(50, 50, 47));
    t.Track(pic.a(), pic.b(), pic.c(), Record(300, 7, 47));
    EXPECT_EQ(t.x(), 300);  // not even clamped
    EXPECT_EQ(t.y(), 7);
    EXPECT_EQ(t.similarity(), 0.0f);
    EXPECT_EQ(t.iterations(), 0);
}

TEST(CMFaceTracker, LostColoursGiveUpAfterTenIterationsWithoutMoving) {
    // Nothing of the target's colours is left: every pixel weighs 0, and the
    // tracker must neither divide 0 by 0 nor wander.
    Planes target(200, 20, 20);
    Planes other(20, 200, 20);
    CMFaceTracker t(kW, kH, 47, 0.6f);
    t.SetTarget(target.a(), target.b(), target.c(), Record(100, 100, 47));
    t.Track(other.a(), other.b(), other.c(), Record(100, 100, 47));
    EXPECT_EQ(t.similarity(), 0.0f);
    EXPECT_EQ(t.iterations(), CMFaceTracker::kMaxIterations);
    EXPECT_EQ(t.x(), 100);
    EXPECT_EQ(t.y(), 100);
}

TEST(CMFaceTracker, SquaresThatCannotFitAreNotTracked) {
    Planes pic;
    for (int size : {0, 1, 241, 400}) {
        CMFaceTracker t(kW, kH, size, 0.6f);
        t.SetTarget(pic.a(), pic.b(), pic.c(), Record(0, 0, size));
        t.Track(pic.a(), pic.b(), pic.c(), Record(0, 0, size));
        EXPECT_EQ(t.similarity(), 0.0f) << size;
    }
    CMFaceTracker t(kW, kH, 47, 0.6f);
    t.Track(nullptr, pic.b(), pic.c(), Record(0, 0, 47));
    EXPECT_EQ(t.similarity(), 0.0f);
}

TEST(CMFaceTracker, RebuildIsANewTracker) {
    Planes pic;
    pic.Square(60, 60, 30, 200, 200, 0);
    CMFaceTracker reused(kW, kH, 60, 0.6f);
    reused.SetTarget(pic.a(), pic.b(), pic.c(), Record(40, 40, 60));
    reused.Rebuild(33, 0.6f);
    CMFaceTracker fresh(kW, kH, 33, 0.6f);
    for (CMFaceTracker* t : {&reused, &fresh}) {
        t->SetTarget(pic.a(), pic.b(), pic.c(), Record(55, 55, 33));
        t->Track(pic.a(), pic.b(), pic.c(), Record(50, 58, 33));
    }
    EXPECT_EQ(reused.x(), fresh.x());
    EXPECT_EQ(reused.y(), fresh.y());
    EXPECT_EQ(reused.similarity(), fresh.similarity());
    EXPECT_EQ(reused.kernel(16, 16), fresh.kernel(16, 16));
}

}  // namespace
