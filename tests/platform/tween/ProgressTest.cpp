/*
 * Checks how elapsed time becomes progress between 0 and 1 through a Cycle, which holds the length
 * of one cycle, the repeats after the first play, with -1 for endless, and whether every second
 * cycle runs backwards.
 */
#include "platform/tween/Progress.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tween::Cycle;
using tween::cycleProgress;

TEST(CycleProgress, MapsTimeThroughRepeatsAndBackAndForthCycles) {
    struct Case {
        const char* what;
        Cycle cycle;
        double time;
        double progress;
    };
    // In the endless case, 100.75 at 0.5 a cycle is 201.5 cycles: 201 are done, the present one
    // runs backwards, and half way back is 0.5.
    const Case cases[] = {
        {"before the start", {2.0, 0, false}, -1.0, 0.0},
        {"a quarter in", {2.0, 0, false}, 0.5, 0.25},
        {"at the end", {2.0, 0, false}, 2.0, 1.0},
        {"past the end", {2.0, 0, false}, 5.0, 1.0},
        {"second cycle of a repeat", {1.0, 2, false}, 1.25, 0.25},
        {"end of a repeat", {1.0, 2, false}, 3.0, 1.0},
        {"yoyo going back", {1.0, 1, true}, 1.25, 0.75},
        {"yoyo back home", {1.0, 1, true}, 2.0, 0.0},
        {"yoyo third cycle forward", {1.0, 2, true}, 2.5, 0.5},
        {"yoyo ends forward after an even repeat", {1.0, 2, true}, 3.0, 1.0},
        {"for ever, far on", {0.5, -1, true}, 100.75, 0.5},
        {"no duration once reached", {0.0, 0, false}, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(cycleProgress(c.time, c.cycle), c.progress, 1e-12);
    }
}

TEST(CycleProgress, TotalCountsEveryCycleAndForeverIsInfinite) {
    // One play and three repeats of 0.5 make 2.0. The extra parentheses keep the macro from
    // splitting the braces at their commas.
    EXPECT_DOUBLE_EQ((Cycle{0.5, 3, false}.total()), 2.0);
    EXPECT_TRUE(std::isinf((Cycle{0.5, -1, false}.total())));
    EXPECT_DOUBLE_EQ((Cycle{0.0, -1, false}.total()), 0.0); // never an endless loop of nothing
}

} // namespace
