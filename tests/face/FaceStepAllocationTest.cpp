// The face step runs in every frame tick: once built it must not allocate,
// whether it searches, tracks, loses the face or finds a new one.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "TestModel.h"
#include "face/FaceStep.h"

namespace {
// Counts each call of the replaced global operator new in the test binary; relaxed ordering is
// enough because only the difference of two readings is checked.
std::atomic<long> allocations{0};
}

// Every allocation in the process, FaceStep's and the standard library's alike, passes through
// this counter; a request for zero bytes asks malloc for one.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(FaceStep, TickAllocatesNothing) {
    auto step = std::make_unique<FaceStep>();
    ASSERT_TRUE(facetest::Model::AllPass().LoadInto(step->finder()));
    const std::size_t plane = 320 * 240;
    std::vector<std::uint8_t> face(3 * plane, 120), wall(3 * plane, 10);
    for (std::size_t k = 0; k < plane; ++k) face[k] = static_cast<std::uint8_t>(k % 251);
    int found = 0, lost = 0;
    const long before = allocations.load();
    for (int tick = 0; tick < 12; ++tick) {
        const bool wasFound = step->faceFound();
        // Ticks 3, 7 and 11 show the uniform wall frame, so the twelve ticks move between finding
        // and losing the face.
        step->TrackFace((tick % 4 == 3 ? wall : face).data(), 320, 240);
        found += !wasFound && step->faceFound();
        lost += wasFound && !step->faceFound();
    }
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_GE(found, 2) << "the run must cover finding a face again";
    EXPECT_GE(lost, 1) << "the run must cover losing the face";
}

}  // namespace
