// Checks that the frame path allocates nothing once warm. The counting operator new below
// replaces the global one for this test program only. Its delete frees with free, matching;
// GCC cannot see that through the replacement and would warn at every inlined delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include "TweenFixture.h"

#include "platform/tween/Timeline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using tween::testkit::prop;

class Allocation : public ::testing::Test, public tween::testkit::TweenFixture {
protected:
    long allocationsDuring(int ticks) {
        const long before = allocations.load();
        for (int i = 0; i < ticks; ++i) {
            clock.tick(16);
        }
        return allocations.load() - before;
    }
};

TEST_F(Allocation, IdleClockAllocatesNothingPerTick) {
    int frames = 0;
    int owner = 0;
    // A listener whose closure is too big for std::function to keep inline.
    std::array<double, 8> bulk{};
    clock.onFrame.add(signals::ListenerKey(&owner, 1),
                      [&frames, bulk] { frames += bulk.empty() ? 0 : 1; });
    clock.tick(16);
    EXPECT_EQ(allocationsDuring(60), 0);
    EXPECT_EQ(frames, 61);
}

TEST_F(Allocation, RunningTweensTimersAndTimelinesAllocateNothingOnceWarm) {
    tweens.to(box, 100.0, {prop(box, "x", 100)});
    clock.setInterval(10, [] {});
    tween::Timeline tl(tweens);
    tl.add(tween::to(box, 100.0, {prop(box, "y", 100)}));
    tl.add(tween::to(box, 100.0, {prop(box, "frame", 100)}), 0.0);
    clock.tick(16);
    EXPECT_EQ(allocationsDuring(60), 0);
    EXPECT_GT(box->x, 0.0);
    EXPECT_GT(box->frame, 1.0);
}

} // namespace
