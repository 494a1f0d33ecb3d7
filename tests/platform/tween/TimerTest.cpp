/*
 * Runs timers on a manual clock and compares the sequence of ticks and completions, each with its
 * count and clock time. A timer is started, the clock is ticked by chosen milliseconds, and a log
 * attached to the timer's two signals collects what happened. The cases turn on when a tick falls
 * due inside a larger frame, what stop, reset and a new delay do to the next due time, and what
 * listeners may do to the timer that is calling them.
 */
#include "platform/tween/Timer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using tween::Clock;
using tween::Timer;

// Records "tick<count>@<ms>" and "complete<count>@<ms>" as the timer reports them.
struct TimerLog {
    Clock& clock;
    Timer& timer;
    std::vector<std::string> events;

    // The listeners hold this and are not removed here, so a log must stay where it was built and
    // live as long as its timer can still tick.
    TimerLog(Clock& c, Timer& t) : clock(c), timer(t) {
        timer.onTick().add(signals::ListenerKey(this, 0), [this] { record("tick"); });
        timer.onComplete().add(signals::ListenerKey(this, 1), [this] { record("complete"); });
    }
    void record(const std::string& what) {
        events.push_back(what + std::to_string(timer.currentCount()) + "@" +
                         std::to_string(static_cast<int>(clock.now())));
    }
};

TEST(Timer, TicksItsRepeatCountOnTheClocksGridThenCompletesOnce) {
    Clock clock;
    Timer timer(clock, 40, 3);
    TimerLog log(clock, timer);
    timer.start();
    EXPECT_TRUE(timer.isRunning());
    for (double ms : {30.0, 30.0, 30.0, 30.0, 30.0, 30.0}) { // 180 ms, uneven against the delay
        clock.tick(ms);
    }
    // While a listener runs, the clock reads the moment the tick fell due, not the end of the
    // frame: the frame from 30 to 60 gives 40.
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"tick1@40", "tick2@80", "tick3@120", "complete3@120"}));
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.currentCount(), 3);

    // Finished: it neither ticks nor completes again until reset.
    timer.start();
    clock.tick(500);
    EXPECT_EQ(log.events.size(), 4u);
    EXPECT_FALSE(timer.isRunning());
}

TEST(Timer, ALongFrameTicksForEveryDelayPassedAndCompletesInThatFrame) {
    Clock clock;
    Timer timer(clock, 1000.0 / 24, 5);
    TimerLog log(clock, timer);
    timer.start();
    clock.tick(1000);
    EXPECT_EQ(timer.currentCount(), 5);
    ASSERT_EQ(log.events.size(), 6u);
    EXPECT_EQ(log.events.back(), "complete5@208");
}

TEST(Timer, WithoutARepeatCountTicksUntilStopped) {
    Clock clock;
    Timer timer(clock, 10);
    TimerLog log(clock, timer);
    timer.start();
    // The hundredth tick falls due exactly at the end of this frame and still counts as inside it.
    clock.tick(1000);
    EXPECT_EQ(timer.currentCount(), 100);
    EXPECT_TRUE(timer.isRunning());
    timer.stop();
    clock.tick(1000);
    EXPECT_EQ(timer.currentCount(), 100);
    EXPECT_EQ(log.events.back(), "tick100@1000");
}

TEST(Timer, StopKeepsTheCountAndResetStartsAgainFromZero) {
    Clock clock;
    Timer timer(clock, 10, 4);
    TimerLog log(clock, timer);
    timer.start();
    clock.tick(25);
    // Stopping at 25 throws away the 5 ms already waited since the tick at 20; started again at
    // 125, the next tick is due at 135.
    timer.stop();
    EXPECT_EQ(timer.currentCount(), 2);
    clock.tick(100);
    timer.start(); // goes on from 2, its next tick a whole delay from now
    clock.tick(9);
    EXPECT_EQ(timer.currentCount(), 2);
    clock.tick(11);
    EXPECT_EQ(log.events, (std::vector<std::string>{"tick1@10", "tick2@20", "tick3@135",
                                                    "tick4@145", "complete4@145"}));

    log.events.clear();
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    timer.start();
    clock.tick(40);
    EXPECT_EQ(log.events, (std::vector<std::string>{"tick1@155", "tick2@165", "tick3@175",
                                                    "tick4@185", "complete4@185"}));
}

// What a listener does to its own timer from inside a tick, and what follows in the same tick.
TEST(Timer, ListenersMayStopResetOrRestartItFromInsideItsOwnTick) {
    struct Case {
        const char* name;
        int atCount;
        void (*act)(Timer&);
        std::vector<std::string> events; // over 100 ms at a delay of 10 and a repeat count of 3
    };
    const Case cases[] = {
        {"stop before the last tick", 2, [](Timer& t) { t.stop(); }, {"tick1@10", "tick2@20"}},
        {"stop at the last tick: no completion",
         3,
         [](Timer& t) { t.stop(); },
         {"tick1@10", "tick2@20", "tick3@30"}},
        {"reset and start again at the last tick",
         3,
         [](Timer& t) {
             // Reset drops the pending completion along with the count, and the start makes the
             // next tick due one delay later, at 40.
             t.reset();
             t.start();
         },
         {"tick1@10", "tick2@20", "tick3@30", "tick1@40", "tick2@50", "tick3@60", "tick1@70",
          "tick2@80", "tick3@90", "tick1@100"}},
        {"a smaller repeat count stops it, without completion",
         1,
         [](Timer& t) { t.setRepeatCount(1); },
         {"tick1@10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clock clock;
        Timer timer(clock, 10, 3);
        TimerLog log(clock, timer);
        // Added after the log's listener, which must see the tick first: a reset here sets the
        // count to 0, and the log would otherwise write tick0.
        timer.onTick().add(signals::ListenerKey(&timer, 0), [&] {
            if (timer.currentCount() == c.atCount) {
                c.act(timer);
            }
        });
        timer.start();
        clock.tick(100);
        EXPECT_EQ(log.events, c.events);
    }
}

// The motivation animation's use: the completion stops and resets the timer at once, and a
// later start plays the whole run again.
TEST(Timer, ACompletionListenerMayResetItForTheNextRun) {
    Clock clock;
    Timer timer(clock, 10, 2);
    TimerLog log(clock, timer);
    timer.onComplete().add(signals::ListenerKey(&timer, 0), [&] { timer.reset(); });
    timer.start();
    clock.tick(100);
    EXPECT_EQ(timer.currentCount(), 0);
    timer.start();
    clock.tick(100);
    EXPECT_EQ(log.events, (std::vector<std::string>{"tick1@10", "tick2@20", "complete2@20",
                                                    "tick1@110", "tick2@120", "complete2@120"}));
}

TEST(Timer, ANewDelayTakesEffectFromNowAndBadValuesAreCleaned) {
    Clock clock;
    Timer timer(clock, 100);
    TimerLog log(clock, timer);
    timer.start();
    clock.tick(50);
    timer.setDelay(20);
    clock.tick(45);
    // The new delay of 20 counts from 50, where it was set, giving 70 and then 90.
    EXPECT_EQ(log.events, (std::vector<std::string>{"tick1@70", "tick2@90"}));

    Timer bad(clock, -5, -2);
    EXPECT_DOUBLE_EQ(bad.delay(), Clock::MIN_INTERVAL_MS);
    EXPECT_EQ(bad.repeatCount(), 0);
    // NaN compares false with any number, so a simple less-than check would let it through.
    bad.setDelay(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(bad.delay(), Clock::MIN_INTERVAL_MS);
}

TEST(Timer, GoingAwayCancelsItsClockTimer) {
    Clock clock;
    int ticks = 0;
    {
        Timer timer(clock, 10);
        timer.onTick().add(signals::ListenerKey(&ticks, 0), [&] { ++ticks; });
        timer.start();
        clock.tick(10);
    }
    // Would bring ten more ticks if the destroyed timer were still booked with the clock.
    clock.tick(100);
    EXPECT_EQ(ticks, 1);
}

} // namespace
