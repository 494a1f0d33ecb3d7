/*
 * Advances a clock by hand with tick() and checks when its timers, delayed calls and frame
 * listeners run. No real time passes, so the expected times are exact. Timers are set in
 * milliseconds, while the tween engine inside the clock counts delayed calls in seconds. Within a
 * tick, timers run first, each seeing its own deadline as the current time, then the tweens, then
 * the frame signal.
 */
#include "platform/tween/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using tween::Clock;
using tween::TimerId;

// Each call records its name and the clock's time at the call.
struct CallLog {
    Clock& clock;
    std::vector<std::string> calls;

    // The returned callback keeps a pointer to this log, so the log must stay in place while the
    // timer can still fire. The time is cut to whole milliseconds, giving entries such as "a@10".
    std::function<void()> record(std::string name) {
        return [this, name] {
            calls.push_back(name + "@" + std::to_string(static_cast<int>(clock.now())));
        };
    }
};

TEST(Clock, FiresTimersInDeadlineOrderWithTiesInTheOrderSet) {
    Clock clock;
    CallLog log{clock, {}};
    clock.setTimeout(30, log.record("c"));
    clock.setTimeout(10, log.record("a"));
    clock.setTimeout(20, log.record("b1"));
    clock.setTimeout(20, log.record("b2"));
    clock.setTimeout(31, log.record("late"));
    // A deadline equal to the end of the tick is included, so "c" fires at 30 and the timer at 31
    // waits.
    clock.tick(30);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a@10", "b1@20", "b2@20", "c@30"}));
    EXPECT_DOUBLE_EQ(clock.now(), 30.0);
    clock.tick(1);
    EXPECT_EQ(log.calls.back(), "late@31");
}

TEST(Clock, RepeatingTimerKeepsToItsGridAcrossUnevenTicks) {
    Clock clock;
    CallLog log{clock, {}};
    clock.setInterval(100, log.record("i"));
    // The ticks end at 70, 140, 210, 280 and 350. The timer fires during the second, third and
    // fifth, yet reports 100, 200 and 300, so lateness does not build up.
    for (double ms : {70.0, 70.0, 70.0, 70.0, 70.0}) { // 350 ms in all
        clock.tick(ms);
    }
    EXPECT_EQ(log.calls, (std::vector<std::string>{"i@100", "i@200", "i@300"}));
}

TEST(Clock, LongTickFiresARepeatingTimerForEveryDeadlineItPassed) {
    Clock clock;
    int fired = 0;
    clock.setInterval(50, [&] { ++fired; });
    // Passes the deadlines 50, 100, 150, 200 and 250, hence five calls in one tick.
    clock.tick(260);
    EXPECT_EQ(fired, 5);
    clock.tick(40); // 300: the next deadline on the grid
    EXPECT_EQ(fired, 6);
}

TEST(Clock, VeryLongTickCatchesUpAtMostACappedNumberOfTimesThenKeepsTheGrid) {
    Clock clock;
    std::vector<double> times;
    clock.setInterval(10, [&] { times.push_back(clock.now()); });
    // The tick spans 10000 deadlines, but only MAX_CATCH_UP calls are made. The rest are dropped
    // rather than carried over: the next tick fires once, at 100010.
    clock.tick(100000);
    EXPECT_EQ(static_cast<int>(times.size()), Clock::MAX_CATCH_UP);
    times.clear();
    clock.tick(10);
    EXPECT_EQ(times, (std::vector<double>{100010.0}));
}

TEST(Clock, CancelStopsATimerAndIsHarmlessTwiceOrForUnknownIds) {
    Clock clock;
    int fired = 0;
    const TimerId id = clock.setTimeout(10, [&] { ++fired; });
    EXPECT_TRUE(clock.cancel(id));
    EXPECT_FALSE(clock.cancel(id));
    EXPECT_FALSE(clock.cancel(TimerId{}));
    EXPECT_FALSE(clock.cancel(TimerId{12345}));
    clock.tick(20);
    EXPECT_EQ(fired, 0);

    const TimerId once = clock.setTimeout(5, [&] { ++fired; });
    clock.tick(5);
    EXPECT_FALSE(clock.cancel(once)); // already fired
    EXPECT_EQ(fired, 1);
}

TEST(Clock, RepeatingTimerCanCancelItselfFromItsOwnCall) {
    Clock clock;
    int fired = 0;
    TimerId id;
    // The callback captures `id` by reference. It is assigned before the first tick, so the
    // callback reads the real id.
    id = clock.setInterval(10, [&] {
        ++fired;
        if (fired == 3) {
            EXPECT_TRUE(clock.cancel(id));
            EXPECT_FALSE(clock.cancel(id));
        }
    });
    // Ten deadlines lie within this tick, so a count of 3 shows that cancelling takes effect at
    // once and not at the next tick.
    clock.tick(100);
    clock.tick(100);
    EXPECT_EQ(fired, 3);
}

TEST(Clock, TimerCancelledByAnEarlierOneInTheSameTickDoesNotFire) {
    Clock clock;
    CallLog log{clock, {}};
    // Set first but due second: order follows the deadlines, so the timer at 10 runs in time to
    // cancel this one.
    const TimerId later = clock.setTimeout(20, log.record("later"));
    clock.setTimeout(10, [&] { clock.cancel(later); });
    clock.tick(50);
    EXPECT_TRUE(log.calls.empty());
}

TEST(Clock, TimerSetFromATimerIsTimedFromItsDeadlineAndFiresInTheSameTickWhenDue) {
    Clock clock;
    CallLog log{clock, {}};
    clock.setTimeout(10, [&] {
        log.calls.push_back("first@" + std::to_string(static_cast<int>(clock.now())));
        // Counted from the deadline 10 and not from the tick's end at 50: 10 + 15 = 25 is still
        // within the tick, while 10 + 100 = 110 is reached by the next one.
        clock.setTimeout(15, log.record("second"));
        clock.setTimeout(100, log.record("third"));
    });
    clock.tick(50);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first@10", "second@25"}));
    clock.tick(60);
    EXPECT_EQ(log.calls.back(), "third@110");
}

TEST(Clock, ZeroTimeoutChainSetDuringATickRunsOneStepPerTick) {
    Clock clock;
    int steps = 0;
    std::function<void()> step = [&] {
        ++steps;
        // A zero timeout set inside a tick waits for the next tick. If it ran in the same one,
        // this chain would never let tick() return.
        clock.setTimeout(0, step);
    };
    clock.setTimeout(0, step);
    clock.tick(16);
    EXPECT_EQ(steps, 1);
    clock.tick(16);
    EXPECT_EQ(steps, 2);
}

TEST(Clock, TickRunsTimersThenTweensThenTheFrameSignal) {
    Clock clock;
    std::vector<std::string> order;
    int owner = 0;
    // The three are registered in the reverse of the expected order and are all due in the same
    // tick, so the result can only come from the fixed order of phases.
    clock.onFrame.add(signals::ListenerKey(&owner, 1), [&] { order.push_back("frame"); });
    clock.tweens().delayedCall(0.01, [&] { order.push_back("delayed"); });
    clock.setTimeout(10, [&] { order.push_back("timer"); });
    clock.tick(10);
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "delayed", "frame"}));
}

TEST(Clock, PausingTheTweensLeavesTimersAndFramesRunning) {
    Clock clock;
    int timers = 0;
    int frames = 0;
    int delayed = 0;
    int owner = 0;
    clock.onFrame.add(signals::ListenerKey(&owner, 1), [&] { ++frames; });
    clock.setTimeout(100, [&] { ++timers; });
    clock.tweens().delayedCall(0.1, [&] { ++delayed; });
    clock.tweens().pauseAll();
    clock.tick(200);
    EXPECT_EQ(timers, 1);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(delayed, 0);
    clock.tweens().resumeAll();
    // The 200 ms spent paused do not count towards the delay of 0.1 s, so the call needs a full
    // 100 ms after resuming: 99 is too few, one more is enough.
    clock.tick(99);
    EXPECT_EQ(delayed, 0);
    clock.tick(1);
    EXPECT_EQ(delayed, 1);
}

TEST(Clock, BadElapsedTimesCountAsNothing) {
    Clock clock;
    int fired = 0;
    clock.setTimeout(0, [&] { ++fired; });
    // Negative, NaN and infinite times are treated as 0 ms. The tick itself still runs, and the
    // timeout fires only once over the three.
    for (double bad : {-5.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        clock.tick(bad);
        EXPECT_DOUBLE_EQ(clock.now(), 0.0);
        EXPECT_DOUBLE_EQ(clock.tweens().time(), 0.0);
    }
    EXPECT_EQ(fired, 1); // a zero-time timer still fires on the first tick
}

// What a sleeping main loop reads: nothing scheduled is never due, a timer is due at its
// deadline, playing tweens and delayed calls are due at once, and a paused engine waits.
TEST(Clock, SaysHowLongUntilItHasWork) {
    constexpr double NEVER = std::numeric_limits<double>::infinity();
    Clock clock;
    EXPECT_EQ(clock.msUntilDue(), NEVER);

    const TimerId later = clock.setTimeout(500, [] {});
    clock.setInterval(800, [] {});
    clock.tick(200);
    // At 200 the timeout at 500 is nearer than the interval at 800, so 300 ms remain; once it is
    // cancelled, the interval's 600 count.
    EXPECT_DOUBLE_EQ(clock.msUntilDue(), 300.0);

    clock.tweens().delayedCall(5.0, [] {});
    EXPECT_DOUBLE_EQ(clock.msUntilDue(), 0.0);
    clock.tweens().pauseAll();
    EXPECT_DOUBLE_EQ(clock.msUntilDue(), 300.0);

    clock.cancel(later);
    EXPECT_DOUBLE_EQ(clock.msUntilDue(), 600.0);
    clock.tweens().resumeAll();
    // Brings the clock to 5200. The interval last fell due at 4800 and is next due at 5600, which
    // leaves 400.
    clock.tick(5000);
    EXPECT_DOUBLE_EQ(clock.msUntilDue(), 400.0); // the interval keeps to its grid; the call is gone
}

} // namespace
