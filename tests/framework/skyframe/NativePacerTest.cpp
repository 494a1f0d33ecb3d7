/*
 * Checks that a pacer steps registered movie clips on a clock at a common rate, and what it
 * reports while doing so. Tests move the clock by hand; each period that passes makes the pacer
 * step its clips in turn, the clips tell their frame listeners, and the pacer then reports the
 * tick. Many cases change the set of clips from inside a listener, in the middle of a tick, and
 * check that the others still get exactly one step. The rest cover starting and stopping, clips
 * that die while registered, listeners that throw, disposal and the frame event type.
 */
#include "framework/skyframe/NativePacer.h"
#include "framework/skyframe/NativePacerEvent.h"
#include "platform/inject/Injector.h"
#include "tests/framework/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using clips::FrameEvent;
using clips::FrameEventType;
using clips::MovieClip;
using framework::NativePacer;
using framework::NativePacerEvent;

// The time of one step at the fixture's rate of 24, about 41.67 ms.
constexpr double PERIOD_MS = 1000.0 / 24;

// Exposes the tick report, which only subclasses see.
class TestPacer : public NativePacer {
public:
    using NativePacer::NativePacer;
    using NativePacer::onTick;
};

// Writes what a clip is told, one word per tick: its frame, then E, F and L for the enter,
// first and last frame events ("3EL").
struct Trace {
    // One entry for each step of the clip, in order.
    std::vector<std::string> ticks;

    // The clip keeps a callback into this object, so a Trace has to stay where it is for as long
    // as its clip is stepped.
    void listen(MovieClip& clip) {
        clip.onFrameEvent().add(signals::ListenerKey(this, 0), [this](const FrameEvent& e) {
            // The enter event comes first in a step and opens the entry that the later events
            // extend. Were another event to come first, back() would be called on an empty vector.
            if (e.type == FrameEventType::EnterFrame) {
                ticks.push_back(std::to_string(e.movie->currentFrame()));
            }
            ticks.back() += NativePacerEvent::typeName(e.type).substr(0, 1);
        });
    }
};

class NativePacerTest : public testing::Test {
protected:
    NativePacerTest() { pacer.init(24); }

    // Moves the clock period by period, so that each call of tick() is worth one step.
    void runTicks(int n) {
        for (int i = 0; i < n; ++i) {
            clock.tick(PERIOD_MS);
        }
    }

    static std::shared_ptr<MovieClip> clip(int frames) {
        return std::make_shared<MovieClip>(frames);
    }

    // Declared before the pacer, which refers to it: members are destroyed in reverse order, so
    // the clock outlives the pacer.
    tween::Clock clock;
    TestPacer pacer{clock};
};

TEST_F(NativePacerTest, StepsItsClipsOnTheClockEveryTwentyFourthOfASecond) {
    auto movie = clip(100);
    pacer.add(movie);
    pacer.start();

    // 41.66 ms is just short of a period; the next 0.02 ms crosses it.
    clock.tick(PERIOD_MS - 0.01);
    EXPECT_EQ(movie->currentFrame(), 1);
    clock.tick(0.02);
    EXPECT_EQ(movie->currentFrame(), 2);
    // A long frame catches up tick by tick, on the same grid.
    clock.tick(1000);
    // The clock stands at about 1041.68 ms, which holds 25 periods. One step was taken before, so
    // 24 more lead from frame 2 to 26.
    EXPECT_EQ(movie->currentFrame(), 26);
    runTicks(1);
    EXPECT_EQ(movie->currentFrame(), 27);
}

TEST_F(NativePacerTest, TakesItsRateFromInitAndCountsARateBelowOneAsOne) {
    auto movie = clip(100);
    pacer.add(movie);
    pacer.start();
    pacer.init(12); // 83.3 ms, timed from now
    clock.tick(80);
    EXPECT_EQ(movie->currentFrame(), 1);
    clock.tick(5);
    EXPECT_EQ(movie->currentFrame(), 2);

    // A rate of 0 counts as 1, a step every 1000 ms. Timing starts anew here: if the 1.7 ms left
    // over from the last step were carried along, 999 ms would already be enough.
    pacer.init(0);
    clock.tick(999);
    EXPECT_EQ(movie->currentFrame(), 2);
    clock.tick(1);
    EXPECT_EQ(movie->currentFrame(), 3);
}

TEST_F(NativePacerTest, RunsItsTimerOnlyWhileStartedAndHoldingAClip) {
    auto a = clip(5), b = clip(5);
    pacer.start();
    EXPECT_TRUE(pacer.isStarted());
    // Started is what the caller asked for; running also needs a clip to step.
    EXPECT_FALSE(pacer.isRunning());
    pacer.add(a);
    EXPECT_TRUE(pacer.isRunning());
    pacer.add(b);
    pacer.remove(*a);
    EXPECT_TRUE(pacer.isRunning());
    pacer.remove(*b);
    EXPECT_FALSE(pacer.isRunning());
    pacer.remove(*b); // not registered: nothing happens

    pacer.add(a);
    pacer.stop();
    EXPECT_FALSE(pacer.isStarted());
    EXPECT_FALSE(pacer.isRunning());
    pacer.add(b);
    EXPECT_FALSE(pacer.isRunning());
    // Time that passes while stopped is not made up for later: the one tick after the restart
    // moves each clip by one frame.
    runTicks(3);
    EXPECT_EQ(a->currentFrame(), 1);

    // Stopping keeps the clips where they stood.
    pacer.start();
    EXPECT_TRUE(pacer.isRunning());
    runTicks(1);
    EXPECT_EQ(a->currentFrame(), 2);
    EXPECT_EQ(b->currentFrame(), 2);
}

TEST_F(NativePacerTest, KeepsOneRegistrationAndTheFirstLoopFlagOfAClipAddedTwice) {
    auto movie = clip(2);
    Trace trace;
    trace.listen(*movie);
    pacer.add(movie, false);
    // The second call changes nothing. Had its loop flag won, the second tick would read 1EF; had
    // it registered the clip again, there would be more entries than ticks.
    pacer.add(movie, true);
    pacer.start();
    runTicks(3);
    EXPECT_EQ(pacer.numMovies(), 1);
    EXPECT_EQ(trace.ticks, (std::vector<std::string>{"2EL", "2EL", "2EL"}));
}

TEST_F(NativePacerTest, StopsTheClipsOwnPlayback) {
    auto movie = clip(4);
    // A new clip plays by itself, so the pacer has to stop that to be the only one moving it.
    ASSERT_TRUE(movie->isPlaying());
    pacer.add(movie);
    EXPECT_FALSE(movie->isPlaying());
}

TEST_F(NativePacerTest, TellsEachClipItsEnterFirstAndLastFrames) {
    struct Case {
        int frames;
        bool loop;
        std::vector<std::string> ticks;
    };
    // A clip starts on frame 1 without reporting it, so the first tick tells of frame 2. Without
    // looping, it stays on its last frame and reports it again at each tick. A clip of one frame
    // reports first, not last, whatever its loop flag.
    const Case cases[] = {
        {10, false, {"2E", "3E", "4E", "5E", "6E", "7E", "8E", "9E", "10EL", "10EL", "10EL"}},
        {3, true, {"2E", "3EL", "1EF", "2E", "3EL", "1EF"}},
        {1, false, {"1EF", "1EF"}},
        {1, true, {"1EF", "1EF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames, loop " << c.loop);
        // Each case has its own clock and pacer, so that no clip of an earlier case is stepped
        // along.
        tween::Clock caseClock;
        NativePacer casePacer(caseClock);
        casePacer.init(24);
        auto movie = clip(c.frames);
        Trace trace;
        trace.listen(*movie);
        casePacer.add(movie, c.loop);
        casePacer.start();
        for (std::size_t i = 0; i < c.ticks.size(); ++i) {
            caseClock.tick(PERIOD_MS);
        }
        EXPECT_EQ(trace.ticks, c.ticks);
    }
}

TEST_F(NativePacerTest, StepsEveryOtherClipOnceWhenAListenerRemovesOne) {
    auto a = clip(2), earlier = clip(9), b = clip(9), c = clip(9);
    pacer.add(a);
    pacer.add(earlier);
    pacer.add(b);
    pacer.add(c);
    // This clip removes itself in the middle of its own step, at the head of the list.
    a->onFrameEvent().add(signals::ListenerKey(this, 0), [this](const FrameEvent& e) {
        if (e.type == FrameEventType::LastFrame) {
            pacer.remove(*e.movie);
        }
    });
    // On its third frame, b takes out a clip stepped before it and then itself.
    b->onFrameEvent().add(signals::ListenerKey(this, 1), [this, &earlier](const FrameEvent& e) {
        // Two entries at or before the current position vanish at once. A walk by index that did
        // not allow for this would skip the clip behind them.
        if (e.type == FrameEventType::EnterFrame && e.movie->currentFrame() == 3) {
            pacer.remove(*earlier);
            pacer.remove(*e.movie);
        }
    });
    pacer.start();

    runTicks(1); // a reaches its last frame and leaves in its own step
    EXPECT_EQ(a->currentFrame(), 2);
    EXPECT_EQ(earlier->currentFrame(), 2);
    EXPECT_EQ(b->currentFrame(), 2);
    EXPECT_EQ(c->currentFrame(), 2);
    runTicks(1);
    EXPECT_EQ(earlier->currentFrame(), 3);
    EXPECT_EQ(b->currentFrame(), 3);
    // The clip after the two removed ones still gets its step in this tick.
    EXPECT_EQ(c->currentFrame(), 3);
    runTicks(1);
    EXPECT_EQ(a->currentFrame(), 2);
    EXPECT_EQ(earlier->currentFrame(), 3);
    EXPECT_EQ(b->currentFrame(), 3);
    EXPECT_EQ(c->currentFrame(), 4);
}

TEST_F(NativePacerTest, StepsAClipAddedDuringATickInThatTickAndARemovedOneNoMore) {
    auto first = clip(9), second = clip(9), late = clip(9);
    pacer.add(first);
    pacer.add(second);
    // first's listener brings `late` in and takes `second` out before its turn.
    first->onFrameEvent().addOnce(signals::ListenerKey(this, 0),
                                  [this, &late, &second](const FrameEvent&) {
                                      // Added behind the clip now being stepped, it still gets its
                                      // turn in this tick and goes from frame 1 to 2.
                                      pacer.add(late);
                                      pacer.remove(*second);
                                  });
    pacer.start();
    runTicks(1);
    EXPECT_EQ(first->currentFrame(), 2);
    EXPECT_EQ(second->currentFrame(), 1);
    EXPECT_EQ(late->currentFrame(), 2);
}

TEST_F(NativePacerTest, StepsAClipTakenOutAndPutBackDuringATickOnce) {
    auto movie = clip(50);
    movie->onFrameEvent().add(signals::ListenerKey(this, 0), [this, &movie](const FrameEvent& e) {
        if (e.type == FrameEventType::EnterFrame) {
            // Unlike a clip that is new to the tick, one that was already stepped gets no second
            // turn when put back. Otherwise each step would earn the next and the tick would not
            // end; three ticks lead from frame 1 to 4.
            pacer.remove(*movie);
            pacer.add(movie);
        }
    });
    pacer.add(movie);
    pacer.start();
    runTicks(3);
    EXPECT_EQ(movie->currentFrame(), 4);
}

TEST_F(NativePacerTest, TellsTheTickAfterTheLastClipAndStopsWhenAListenerRemovesIt) {
    auto movie = clip(2);
    std::vector<std::string> order;
    movie->onFrameEvent().add(signals::ListenerKey(this, 0), [this, &order](const FrameEvent& e) {
        order.push_back(std::string(NativePacerEvent::typeName(e.type)));
        if (e.type == FrameEventType::LastFrame) {
            pacer.remove(*e.movie);
        }
    });
    // Reported once the clips have been stepped, even if the list became empty on the way.
    pacer.onTick().add(signals::ListenerKey(this, 1), [&order] { order.push_back("tick"); });
    pacer.add(movie);
    pacer.start();
    // Only the first tick leaves a trace: with its last clip gone, the timer is off for the other
    // two. The pacer still counts as started, so a clip added later would set it going again.
    runTicks(3);
    EXPECT_EQ(order, (std::vector<std::string>{"ENTER_FRAME", "LAST_FRAME", "tick"}));
    EXPECT_FALSE(pacer.isRunning());
    EXPECT_TRUE(pacer.isStarted());
}

TEST_F(NativePacerTest, DropsAClipThatWentAwayWithoutBeingRemoved) {
    auto kept = clip(9);
    pacer.add(kept);
    // Nobody but the pacer knows this clip, and it holds it weakly, so the clip is gone by the end
    // of the statement. The next tick drops its entry.
    pacer.add(clip(9));
    pacer.start();
    runTicks(1);
    EXPECT_EQ(pacer.numMovies(), 1);
    EXPECT_EQ(kept->currentFrame(), 2);
    pacer.remove(*kept);
    auto gone = clip(9);
    pacer.add(gone);
    gone.reset();
    // The tick finds only a dead entry, drops it and stops the timer, just as removing the last
    // clip would.
    runTicks(1);
    EXPECT_FALSE(pacer.isRunning());
}

TEST_F(NativePacerTest, GoesOnWithTheOtherClipsWhenAListenerThrows) {
    framework::testkit::LogCapture logs;
    auto faulty = clip(9), fine = clip(9);
    faulty->onFrameEvent().add(signals::ListenerKey(this, 0), [](const FrameEvent&) {
        throw std::runtime_error("broken sticker");
    });
    pacer.add(faulty);
    pacer.add(fine);
    pacer.start();
    // Neither tick reaches a first or last frame, so the listener throws once in each: two log
    // lines. The clip stays registered and moves on all the same.
    runTicks(2);
    EXPECT_EQ(faulty->currentFrame(), 3);
    EXPECT_EQ(fine->currentFrame(), 3);
    ASSERT_EQ(logs.lines().size(), 2U);
    EXPECT_EQ(logs.lines()[0].level, "CRITICAL");
    EXPECT_EQ(logs.lines()[0].message, "A clip's frame listener failed: broken sticker");
}

TEST_F(NativePacerTest, DisposeStopsForGoodAndDropsTheClips) {
    auto movie = clip(9);
    pacer.add(movie);
    pacer.start();
    pacer.dispose();
    EXPECT_FALSE(pacer.isRunning());
    EXPECT_FALSE(pacer.isStarted());
    EXPECT_FALSE(pacer.contains(*movie));
    // After dispose(), adding and starting have no effect, so the clip stays on frame 1.
    pacer.add(movie);
    pacer.start();
    EXPECT_FALSE(pacer.isRunning());
    runTicks(2);
    EXPECT_EQ(movie->currentFrame(), 1);
}

TEST(NativePacer, LeavesNoTimerBehindWhenDestroyed) {
    tween::Clock clock;
    auto movie = std::make_shared<MovieClip>(9);
    {
        // The inner scope ends the pacer before its clock. A timer left on the clock would call
        // into a destroyed object, and the 1000 ms below are long enough for it to fire.
        NativePacer pacer(clock);
        pacer.init(24);
        pacer.add(movie);
        pacer.start();
    }
    clock.tick(1000);
    EXPECT_EQ(movie->currentFrame(), 1);
}

TEST(NativePacer, IsMadeByTheInjectorOnTheAppsClock) {
    tween::Clock clock;
    inject::Injector injector;
    // The clock is mapped as the instance itself, so ticking the local one drives the pacer that
    // the injector makes.
    injector.mapInstance<tween::Clock>(clock);
    injector.mapSingleton<NativePacer>();
    NativePacer& pacer = injector.get<NativePacer>();
    auto movie = std::make_shared<MovieClip>(9);
    pacer.init(24);
    pacer.add(movie);
    pacer.start();
    clock.tick(PERIOD_MS);
    EXPECT_EQ(movie->currentFrame(), 2);
}

TEST(NativePacerEvent, NamesTheFrameEventsAndDoesNotBubble) {
    MovieClip movie(3);
    const struct {
        FrameEventType type;
        std::string_view name;
    } cases[] = {
        {FrameEventType::FirstFrame, "FIRST_FRAME"},
        {FrameEventType::EnterFrame, "ENTER_FRAME"},
        {FrameEventType::LastFrame, "LAST_FRAME"},
    };
    for (const auto& c : cases) {
        const NativePacerEvent event = NativePacerEvent::from({c.type, &movie});
        // The name and the clip have to survive a copy of the event.
        const NativePacerEvent copy = event;
        EXPECT_EQ(copy.type, c.name);
        EXPECT_EQ(copy.movie, &movie);
        EXPECT_FALSE(copy.bubbles());
    }
}

} // namespace
