/*
 * Exercises the tween engine through a manual clock: a tween is started, usually on a box, time is
 * advanced in chosen steps, and the values and recorded callbacks are compared. The earlier tests
 * follow one tween through its life, with its delay, ease, repeats and reports. The later ones
 * look at how tweens affect each other and their surroundings: taking over a property, killing by
 * target, a target that goes away, pausing, and callbacks that change the engine while it is
 * ticking.
 */
#include "TweenFixture.h"

#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

namespace {

using tween::Ease;
using tween::TweenOptions;
using tween::testkit::Box;
using tween::testkit::linear;
using tween::testkit::prop;

class TweenTest : public ::testing::Test, public tween::testkit::TweenFixture {};

TEST_F(TweenTest, MovesAPropertyOverItsDurationWithTheEaseAndStopsAtItsEnd) {
    tweens.to(box, 1.0, {prop(box, "x", 100)}, linear());
    tickSeconds(0.25);
    EXPECT_DOUBLE_EQ(box->x, 25.0);
    tickSeconds(0.5);
    EXPECT_DOUBLE_EQ(box->x, 75.0);
    tickSeconds(0.5);
    EXPECT_DOUBLE_EQ(box->x, 100.0);
    // The value alone could not show a tween that kept writing 100 after its end; the setter count
    // can.
    const int sets = box->sets;
    tickSeconds(1.0);
    EXPECT_EQ(box->sets, sets); // ended: it writes nothing more
}

TEST_F(TweenTest, UsesQuadraticOutWhenNoEaseIsNamed) {
    tweens.to(box, 1.0, {prop(box, "frame", 13)});
    tickSeconds(0.5);
    // At half time quadratic out has covered three quarters of the way from 1 to 13, which gives
    // 10.
    EXPECT_DOUBLE_EQ(box->frame, 1.0 + 12.0 * 0.75);
}

TEST_F(TweenTest, WaitsOutItsDelayAndReadsRelativeValuesWhenItStarts) {
    tweens.to(box, 1.0, {prop(box, "x", 5, true), prop(box, "y", -20, true)},
              {.delay = 0.5, .ease = &Ease::linear});
    tickSeconds(0.25);
    box->x = 10; // changed during the delay: the tween starts from here
    box->y = 100;
    // The two lines above write the fields directly, so they do not count as sets.
    EXPECT_EQ(box->sets, 0);
    tickSeconds(0.5);
    // At 0.75 the tween has run 0.25 past its delay: x is 10 + 1.25, and y is 100 - 5.
    EXPECT_DOUBLE_EQ(box->x, 10.0 + 5.0 * 0.25);
    EXPECT_DOUBLE_EQ(box->y, 100.0 - 20.0 * 0.25);
    tickSeconds(1.0);
    EXPECT_DOUBLE_EQ(box->x, 15.0);
    EXPECT_DOUBLE_EQ(box->y, 80.0);
}

TEST_F(TweenTest, FromTweenShowsItsStartAtOnceAndEndsAtThePresentValue) {
    box->x = 40;
    tweens.from(box, 1.0, {prop(box, "x", 0), prop(box, "y", 10, true)},
                {.delay = 1.0, .ease = &Ease::linear});
    EXPECT_DOUBLE_EQ(box->x, 0.0);
    // Relative in a from tween shifts the start: y begins at 0 + 10 and comes back to 0.
    EXPECT_DOUBLE_EQ(box->y, 10.0);
    tickSeconds(1.5);
    EXPECT_DOUBLE_EQ(box->x, 20.0);
    EXPECT_DOUBLE_EQ(box->y, 5.0);
    tickSeconds(1.0);
    EXPECT_DOUBLE_EQ(box->x, 40.0);
    EXPECT_DOUBLE_EQ(box->y, 0.0);
}

TEST_F(TweenTest, RepeatsBackAndForthAndEndsWhereItsLastCycleDoes) {
    // Two repeats make three cycles, out, back and out again, so after 1.5 seconds it rests at 10.
    tweens.to(box, 0.5, {prop(box, "x", 10)}, {.ease = &Ease::linear, .repeat = 2, .isYoyo = true});
    const std::pair<double, double> steps[] = {
        {0.25, 5}, {0.5, 5}, {0.25, 0}, {0.25, 5}, {10.0, 10}};
    for (const auto& [seconds, x] : steps) {
        tickSeconds(seconds);
        EXPECT_DOUBLE_EQ(box->x, x) << "at " << clock.now() << " ms";
    }
}

TEST_F(TweenTest, EndlessTweenRunsUntilKilled) {
    auto handle = tweens.to(box, 0.5, {prop(box, "x", 10)}, {.ease = &Ease::linear, .repeat = -1});
    // 200 whole cycles and half of the next; without yoyo each cycle begins again at 0.
    tickSeconds(100.25);
    EXPECT_DOUBLE_EQ(box->x, 5.0);
    EXPECT_TRUE(handle.isActive());
    handle.kill();
    handle.kill();
    EXPECT_FALSE(handle.isActive());
    tickSeconds(0.1);
    EXPECT_DOUBLE_EQ(box->x, 5.0);
}

TEST_F(TweenTest, ReportsStartUpdatesAndCompletionInOrder) {
    tweens.to(box, 0.5, {prop(box, "x", 10)},
              {.delay = 0.1,
               .onStart = record("start"),
               .onUpdate = record("update"),
               .onComplete = record("complete")});
    tickSeconds(0.05);
    EXPECT_TRUE(events.empty());
    tickSeconds(0.1);
    tickSeconds(0.1);
    tickSeconds(1.0);
    tickSeconds(1.0);
    // The tick to 0.15 gives the start and the first update, 0.25 the second, and the tick past
    // the end at 0.6 one last update before the completion.
    EXPECT_EQ(events,
              (std::vector<std::string>{"start", "update", "update", "update", "complete"}));
}

TEST_F(TweenTest, LongTickRunsStartAndCompletionAndTheNextTweenStartsFromThere) {
    tweens.to(box, 0.2, {prop(box, "x", 10)}, {.onStart = record("start"), .onComplete = [&] {
                                                   events.push_back("complete");
                                                   tweens.to(box, 1.0, {prop(box, "x", 20)},
                                                             linear());
                                               }});
    tickSeconds(5.0);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
    // The 4.8 seconds left over in the tick are not passed on to the tween made by the completion.
    EXPECT_DOUBLE_EQ(box->x, 10.0);
    tickSeconds(0.5);
    EXPECT_DOUBLE_EQ(box->x, 15.0);
}

TEST_F(TweenTest, NewTweenOfAPropertyTakesItOverFromARunningOne) {
    auto first = tweens.to(box, 1.0, {prop(box, "x", 100), prop(box, "y", 100)},
                           {.ease = &Ease::linear, .onComplete = record("first complete")});
    tickSeconds(0.5);
    tweens.to(box, 1.0, {prop(box, "x", 0)}, linear());
    tickSeconds(0.5);
    EXPECT_DOUBLE_EQ(box->x, 25.0);  // from 50 back towards 0, the first tween no longer writes it
    EXPECT_DOUBLE_EQ(box->y, 100.0); // the first tween keeps y
    // Losing x does not end the first tween; it completes with the property it has left.
    EXPECT_EQ(events, (std::vector<std::string>{"first complete"}));

    auto third = tweens.to(box, 1.0, {prop(box, "y", 0)}, {.onComplete = record("third complete")});
    tickSeconds(0.1);
    tweens.to(box, 1.0, {prop(box, "y", 0)}); // takes the only property: the third is gone
    // No tick has passed: a tween without a delay takes its properties over in the very call that
    // makes it.
    EXPECT_FALSE(third.isActive());
    tickSeconds(2.0);
    EXPECT_EQ(events, (std::vector<std::string>{"first complete"}));
}

TEST_F(TweenTest, TakeoverHappensAtTheNewTweensStartAndOnlyOnTheSameTarget) {
    auto other = std::make_shared<Box>();
    tweens.to(box, 1.0, {prop(box, "x", 100)}, linear());
    tweens.to(other, 1.0, {prop(other, "x", 100)}, linear());
    tweens.to(box, 1.0, {prop(box, "x", -100)}, {.delay = 0.5, .ease = &Ease::linear});
    tickSeconds(0.25);
    EXPECT_DOUBLE_EQ(box->x, 25.0); // the delayed one has not started yet
    tickSeconds(0.5);
    // It started on this tick, after the first tween had written 75 for it.
    EXPECT_DOUBLE_EQ(box->x, 75.0 - 175.0 * 0.25);
    EXPECT_DOUBLE_EQ(other->x, 75.0);
}

TEST_F(TweenTest, KillTweensOfStopsRunningAndWaitingTweensOfThatTargetOnly) {
    auto other = std::make_shared<Box>();
    tweens.to(box, 1.0, {prop(box, "x", 100)}, {.onComplete = record("x")});
    tweens.to(box, 1.0, {prop(box, "y", 100)}, {.delay = 2.0, .onStart = record("y")});
    tweens.to(other, 1.0, {prop(other, "x", 100)}, {.onComplete = record("other")});
    tickSeconds(0.5);
    const double x = box->x;
    tweens.killTweensOf(box);
    tickSeconds(5.0);
    EXPECT_DOUBLE_EQ(box->x, x);
    EXPECT_DOUBLE_EQ(box->y, 0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"other"}));
}

TEST_F(TweenTest, TweenWhoseTargetIsGoneEndsWithoutSettersOrCallbacks) {
    int sets = 0;
    auto doomed = std::make_shared<Box>();
    std::weak_ptr<Box> watch = doomed;
    // The setter touches a counter instead of the box, so a call made too late would be counted
    // rather than reach freed memory.
    tween::Prop p{"x", [] { return 0.0; }, [&](double) { ++sets; }, 10};
    auto running = tweens.to(doomed, 1.0, {p},
                             {.onUpdate = record("update"), .onComplete = record("complete")});
    tweens.to(doomed, 1.0, {p}, {.delay = 0.5, .onStart = record("late start")});
    tickSeconds(0.1);
    const int setsBefore = sets;
    // Drops the updates of the first tick, so what is checked below came after the target went.
    events.clear();
    doomed.reset();
    // Shows that neither the tweens nor the handle keep the target alive.
    ASSERT_TRUE(watch.expired());
    tickSeconds(3.0);
    EXPECT_EQ(sets, setsBefore);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(running.isActive());
}

TEST_F(TweenTest, TweenWithoutATargetAlwaysRuns) {
    double v = 0;
    // An empty target means there is none to watch, and must not be taken for one that has gone.
    tweens.to({}, 1.0, {tween::Prop{"v", [&] { return v; }, [&](double n) { v = n; }, 8}},
              linear());
    tickSeconds(0.5);
    EXPECT_DOUBLE_EQ(v, 4.0);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsSecondsAndCanBeKilled) {
    tweens.delayedCall(0.5, record("a"));
    auto b = tweens.delayedCall(0.5, record("b"));
    tweens.delayedCall(0.0, record("now"));
    tickSeconds(0.016);
    EXPECT_EQ(events, (std::vector<std::string>{"now"}));
    EXPECT_TRUE(b.isActive());
    b.kill();
    tickSeconds(0.484);
    tickSeconds(5.0);
    EXPECT_EQ(events, (std::vector<std::string>{"now", "a"}));
    EXPECT_FALSE(b.isActive());
}

TEST_F(TweenTest, PauseAllHoldsTweensAndDelayedCallsWhereTheyAre) {
    tweens.to(box, 1.0, {prop(box, "x", 100)}, linear());
    tweens.delayedCall(1.0, record("delayed"));
    tickSeconds(0.5);
    tweens.pauseAll();
    tickSeconds(10.0);
    EXPECT_DOUBLE_EQ(box->x, 50.0);
    EXPECT_TRUE(events.empty());
    // Made while paused: it waits too.
    tweens.to(box, 1.0, {prop(box, "y", 100)}, linear());
    tickSeconds(1.0);
    EXPECT_DOUBLE_EQ(box->y, 0.0);
    tweens.resumeAll();
    tickSeconds(0.25);
    EXPECT_DOUBLE_EQ(box->x, 75.0); // on from where it stood
    EXPECT_DOUBLE_EQ(box->y, 25.0);
    tickSeconds(0.25);
    // Half a second before the pause and half after it make up the call's 1.0; the 11 seconds held
    // do not count.
    EXPECT_EQ(events, (std::vector<std::string>{"delayed"}));
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenOrStartOthersSafely) {
    // Declared first so that the callback can reach the handle that to() returns.
    tween::TweenHandle self;
    self = tweens.to(box, 1.0, {prop(box, "x", 100)},
                     {.onUpdate =
                          [&] {
                              events.push_back("update");
                              self.kill();
                              tweens.killTweensOf(box);
                              // Made after killTweensOf and bound to no box, so it outlives the
                              // killing of everything else here.
                              tweens.delayedCall(0, record("made inside"));
                          },
                      .onComplete = record("complete")});
    tickSeconds(0.1);
    tickSeconds(0.1);
    tickSeconds(2.0);
    EXPECT_EQ(events, (std::vector<std::string>{"update", "made inside"}));
}

} // namespace
