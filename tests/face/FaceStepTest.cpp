// The face step: search and track states, losing the face, the dead band.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestModel.h"
#include "face/FaceStep.h"

namespace {

using facetest::Model;

// A 320 x 240 frame of one colour, as three planes.
std::vector<std::uint8_t> Frame(std::uint8_t b, std::uint8_t g, std::uint8_t r) {
    const std::size_t plane = 320 * 240;
    std::vector<std::uint8_t> f(3 * plane);
    std::fill(f.begin(), f.begin() + plane, b);
    std::fill(f.begin() + plane, f.begin() + 2 * plane, g);
    std::fill(f.begin() + 2 * plane, f.end(), r);
    return f;
}

std::unique_ptr<FaceStep> StepFindingEverywhere() {
    auto step = std::make_unique<FaceStep>();
    EXPECT_TRUE(Model::AllPass().LoadInto(step->finder()));
    return step;
}

TEST(FaceStep, StartsSearchingWithTheDefaultRecord) {
    FaceStep step;
    EXPECT_TRUE(step.searching());
    EXPECT_FALSE(step.faceFound());
    EXPECT_EQ(step.region().position, FD::CPoint(0, 0));
    EXPECT_EQ(step.region().size, 47);
    EXPECT_EQ(step.finder().smallestScale(), 4);
    EXPECT_EQ(step.finder().largestScale(), 6);
    // Without a model nothing is ever found, and nothing is said.
    const auto frame = Frame(10, 20, 30);
    step.TrackFace(frame.data(), 320, 240);
    EXPECT_FALSE(step.faceFound());
    EXPECT_TRUE(step.searching());
    EXPECT_EQ(step.faceCount(), 0);
}

TEST(FaceStep, FindsTracksLosesAndFindsAgain) {
    auto step = StepFindingEverywhere();
    const auto skin = Frame(90, 140, 200);
    // Every window passes; the first ten of size 73 merge into a cluster
    // centred at (40, 80).
    step->TrackFace(skin.data(), 320, 240);
    ASSERT_TRUE(step->faceFound());
    EXPECT_FALSE(step->searching());
    EXPECT_EQ(step->region().position, FD::CPoint(4, 44));
    EXPECT_EQ(step->region().size, 73);

    // On one colour the tracker drifts two pixels up and left per frame:
    // the first drift stays inside the dead band, the second leaves it.
    step->TrackFace(skin.data(), 320, 240);
    EXPECT_TRUE(step->faceFound());
    EXPECT_NEAR(step->similarity(), 1.0f, 1e-5f);
    EXPECT_EQ(step->region().position, FD::CPoint(4, 44));
    step->TrackFace(skin.data(), 320, 240);
    EXPECT_EQ(step->region().position, FD::CPoint(0, 40));

    const auto wall = Frame(200, 30, 30);
    step->TrackFace(wall.data(), 320, 240);
    EXPECT_FALSE(step->faceFound());
    EXPECT_TRUE(step->searching());
    EXPECT_FALSE(step->trackerLive());
    EXPECT_EQ(step->region().position, FD::CPoint(0, 40)) << "the record keeps its place";

    step->TrackFace(wall.data(), 320, 240);
    EXPECT_TRUE(step->faceFound());
    EXPECT_EQ(step->region().position, FD::CPoint(4, 44));
}

TEST(FaceStep, DeadBandOfTwoPixels) {
    struct Case {
        int x, y;
        bool moves;
    };
    const Case cases[] = {{102, 50, false}, {103, 50, true}, {98, 50, false}, {97, 50, true},
                          {100, 52, false}, {100, 47, true}, {102, 52, false}};
    CFRegion face;
    face.position = FD::CPoint(100, 50);
    for (const Case& c : cases) {
        CFRegion tracked;
        tracked.position = FD::CPoint(c.x, c.y);
        EXPECT_EQ(FaceStep::OutsideDeadBand(face, tracked), c.moves) << c.x << "," << c.y;
    }
}

TEST(FaceStep, FramesOfAnotherSizeAreIgnored) {
    auto step = StepFindingEverywhere();
    const auto small = std::vector<std::uint8_t>(3 * 160 * 120, 100);
    step->TrackFace(small.data(), 160, 120);
    step->TrackFace(nullptr, 320, 240);
    EXPECT_FALSE(step->faceFound());
    EXPECT_TRUE(step->searching());
    EXPECT_EQ(step->finder().pictureSize(), FD::CSize(0, 0)) << "no search ran";
}

}  // namespace
