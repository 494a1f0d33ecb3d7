/*
 * Drives timelines by hand through a manual clock and checks where the box stands and which
 * callbacks were reported. A timeline lays its tweens, calls and nested timelines along its own
 * time; ticks then move it forward or back, while seek, restart and play with a position make it
 * jump. The tests keep those two apart: time that runs forward reports callbacks, a jump sets
 * values silently. The later tests cover lifetime: a timeline dropped, restarted from its own
 * completion, or left behind by its engine.
 */
#include "TweenFixture.h"

#include "platform/tween/Timeline.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using tween::Ease;
using tween::Timeline;
using tween::TimelineOptions;
using tween::testkit::linear;
using tween::testkit::prop;

class TimelineTest : public ::testing::Test, public tween::testkit::TweenFixture {
protected:
    int owner = 0;
    void listen(signals::Signal<>& signal, const std::string& name) {
        // The name's hash tells apart the listeners that share owner, and the same name is what
        // lands in events.
        signal.add(signals::ListenerKey(&owner, std::hash<std::string>{}(name)), record(name));
    }
};

TEST_F(TimelineTest, AppendedTweensPlayOneAfterAnother) {
    Timeline tl(tweens);
    tl.add(tween::to(box, 1.0, {prop(box, "x", 100)}, linear()));
    tl.add(tween::to(box, 0.5, {prop(box, "x", 50)}, linear()));
    tl.add(tween::to(box, 0.5, {prop(box, "y", 10)}, {.delay = 0.5, .ease = &Ease::linear}));
    // The third tween's delay counts towards the length: 1.0 + 0.5 + (0.5 + 0.5).
    EXPECT_DOUBLE_EQ(tl.duration(), 2.5);
    listen(tl.onComplete(), "complete");

    tickSeconds(0.5);
    EXPECT_DOUBLE_EQ(box->x, 50.0);
    tickSeconds(0.75); // 1.25: the second tween from 100 to 50
    EXPECT_DOUBLE_EQ(box->x, 75.0);
    tickSeconds(0.5); // 1.75: the third waits out its delay
    EXPECT_DOUBLE_EQ(box->x, 50.0);
    EXPECT_DOUBLE_EQ(box->y, 0.0);
    tickSeconds(0.5); // 2.25
    // Placed at 1.5 and moving from 2.0, the third tween is halfway through its 0.5 seconds.
    EXPECT_DOUBLE_EQ(box->y, 5.0);
    EXPECT_TRUE(events.empty());
    tickSeconds(1.0);
    EXPECT_DOUBLE_EQ(box->y, 10.0);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(tl.isActive());
}

TEST_F(TimelineTest, StaggeredTweensStartOneStaggerApart) {
    std::vector<std::shared_ptr<tween::testkit::Box>> boxes;
    std::vector<tween::TweenSpec> specs;
    for (int i = 0; i < 4; ++i) {
        // A box for each tween keeps them from competing for the same x and lets four positions be
        // read at one moment.
        boxes.push_back(std::make_shared<tween::testkit::Box>());
        specs.push_back(tween::to(boxes.back(), 1.0, {prop(boxes.back(), "x", 100)}, linear()));
    }
    Timeline tl(tweens);
    tl.addStaggered(std::move(specs), 0.05, 0.05);
    EXPECT_NEAR(tl.duration(), 0.05 + 3 * 0.05 + 1.0, 1e-12);
    tickSeconds(0.25);
    // The k-th starts at 0.05 + 0.05 k.
    const double expected[] = {20, 15, 10, 5};
    // At 0.25 the first has run 0.2 of its second and stands at 20; the last, begun at 0.2, has
    // run 0.05 and stands at 5.
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        EXPECT_NEAR(boxes[k]->x, expected[k], 1e-9) << "box " << k;
    }
}

TEST_F(TimelineTest, NestedTimelineWithADelayPlaysAtItsPlaceInTheParent) {
    Timeline inner(tweens, {.delay = 0.5});
    inner.add(tween::to(box, 1.0, {prop(box, "x", 100)}, linear()));
    inner.call(record("inner call"), 0.5);
    // Attached before the timeline is moved into its parent; the listener has to survive that move
    // to report below.
    listen(inner.onComplete(), "inner complete");

    Timeline outer(tweens, {.isPaused = true});
    outer.add(tween::to(box, 1.0, {prop(box, "y", 10)}, linear()));
    outer.add(std::move(inner)); // appended at 1.0, starts at 1.5
    outer.call(record("outer call"));
    listen(outer.onComplete(), "outer complete");
    // 1.0 for the y tween, then the 0.5 delay and 1.0 length of the nested one; the outer call
    // sits at the end and adds nothing.
    EXPECT_DOUBLE_EQ(outer.duration(), 2.5);

    tickSeconds(1.0); // paused: nothing moves, and the inner one no longer plays on its own
    EXPECT_DOUBLE_EQ(box->x, 0.0);
    EXPECT_DOUBLE_EQ(box->y, 0.0);
    outer.play();
    tickSeconds(1.75);
    EXPECT_DOUBLE_EQ(box->y, 10.0);
    EXPECT_DOUBLE_EQ(box->x, 25.0);
    tickSeconds(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"inner call"}));
    tickSeconds(1.0);
    // The nested completion, the outer call and the outer completion all fall on 2.5, so this also
    // fixes their order within one tick.
    EXPECT_EQ(events, (std::vector<std::string>{"inner call", "inner complete", "outer call",
                                                "outer complete"}));
}

TEST_F(TimelineTest, RestartRewindsSilentlyAndPlaysAgainFromTheStart) {
    box->x = 10;
    Timeline tl(tweens);
    tl.add(tween::to(
        box, 0.5, {prop(box, "x", 100, true)},
        {.ease = &Ease::linear, .onStart = record("a start"), .onComplete = record("a complete")}));
    tl.call(record("call"));
    tl.add(tween::to(box, 0.5, {prop(box, "x", -100, true)},
                     {.ease = &Ease::linear, .onStart = record("b start")}));
    tickSeconds(0.75);
    // The first tween went from 10 to 110, and the second, relative to that end, is halfway
    // through its way back by 100.
    EXPECT_DOUBLE_EQ(box->x, 60.0);
    EXPECT_EQ(events, (std::vector<std::string>{"a start", "a complete", "call", "b start"}));

    events.clear();
    tl.restart();
    EXPECT_DOUBLE_EQ(box->x, 10.0); // back at once; relative values kept from the first start
    EXPECT_TRUE(events.empty());
    tickSeconds(0.25);
    EXPECT_DOUBLE_EQ(box->x, 60.0);
    tickSeconds(0.375);
    EXPECT_DOUBLE_EQ(box->x, 85.0);
    EXPECT_EQ(events, (std::vector<std::string>{"a start", "a complete", "call", "b start"}));
}

TEST_F(TimelineTest, RestartWithItsDelayWaitsItOutFirst) {
    Timeline tl(tweens, {.delay = 1.0});
    tl.add(tween::to(box, 1.0, {prop(box, "x", 100)}, linear()));
    tickSeconds(1.5);
    EXPECT_DOUBLE_EQ(box->x, 50.0);
    struct Case {
        bool includeDelay;
        double xAfterHalfASecond;
    };
    // Half a second after the restart the first case is still inside the 1.0 delay, while the
    // second is halfway through its tween.
    for (Case c : {Case{true, 0.0}, Case{false, 50.0}}) {
        SCOPED_TRACE(c.includeDelay ? "with delay" : "without delay");
        tl.restart(c.includeDelay);
        tickSeconds(0.5);
        EXPECT_DOUBLE_EQ(box->x, c.xAfterHalfASecond);
    }
}

TEST_F(TimelineTest, BuiltPausedItHoldsItsFromValuesUntilPlayed) {
    box->x = 300;
    Timeline tl(tweens, {.delay = 0.25, .isPaused = true});
    tl.add(tween::from(box, 0.5, {prop(box, "x", 500)}, linear()));
    EXPECT_DOUBLE_EQ(box->x, 500.0); // placed at its start at once
    tickSeconds(2.0);
    EXPECT_DOUBLE_EQ(box->x, 500.0);
    tl.play(); // waits out its delay from here
    tickSeconds(0.5);
    // The 2.0 seconds spent paused did not use up the delay: 0.25 of this tick goes to it and 0.25
    // moves the box halfway from 500 to 300.
    EXPECT_DOUBLE_EQ(box->x, 400.0);
    tickSeconds(1.0);
    EXPECT_DOUBLE_EQ(box->x, 300.0);
}

TEST_F(TimelineTest, ReversePlaysBackToTheStartAndReportsIt) {
    Timeline tl(tweens);
    tl.add(tween::to(box, 0.5, {prop(box, "x", 100)},
                     {.ease = &Ease::linear, .onComplete = record("child complete")}));
    tl.call(record("call"));
    listen(tl.onComplete(), "complete");
    listen(tl.onReverseComplete(), "reverse complete");
    tickSeconds(0.25);
    tl.reverse(); // from its present point
    EXPECT_TRUE(tl.isReversed());
    tickSeconds(0.125);
    EXPECT_DOUBLE_EQ(box->x, 25.0);
    EXPECT_TRUE(events.empty());
    tickSeconds(0.5);
    EXPECT_DOUBLE_EQ(box->x, 0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"reverse complete"}));
    EXPECT_FALSE(tl.isActive());
    tickSeconds(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"reverse complete"}));

    // Played to its end and backwards again, it still reports only its own return.
    events.clear();
    tl.play();
    tickSeconds(1.0);
    // On the way back the tween's completion and the call are passed again without a report.
    tl.reverse();
    tickSeconds(1.0);
    EXPECT_EQ(events,
              (std::vector<std::string>{"child complete", "call", "complete", "reverse complete"}));
}

TEST_F(TimelineTest, ReversingATimelineThatHasNotStartedReportsAtOnce) {
    Timeline tl(tweens, {.isPaused = true});
    tl.add(tween::to(box, 0.5, {prop(box, "x", 100)}));
    bool reported = false;
    // No tick follows, so the report has to come from inside reverse() itself, even on a paused
    // timeline.
    tl.onReverseComplete().addOnce(signals::ListenerKey(&owner, 1), [&] { reported = true; });
    tl.reverse();
    EXPECT_TRUE(reported);
}

TEST_F(TimelineTest, SeekAndPlayFromJumpSilentlyToAnyPoint) {
    Timeline tl(tweens, {.isPaused = true});
    tl.add(tween::to(box, 1.0, {prop(box, "x", 100)},
                     {.ease = &Ease::linear, .onStart = record("start")}));
    tl.add(tween::to(box, 1.0, {prop(box, "y", 100)},
                     {.ease = &Ease::linear, .onComplete = record("y complete")}));
    tl.seek(1.5);
    EXPECT_DOUBLE_EQ(box->x, 100.0);
    EXPECT_DOUBLE_EQ(box->y, 50.0);
    EXPECT_TRUE(events.empty());
    tickSeconds(1.0); // still paused
    EXPECT_DOUBLE_EQ(box->y, 50.0);

    // Jumping back returns the y tween to its start, and the start of the x tween at 0 lies behind
    // 0.5, so it is never reported.
    tl.play(0.5);
    EXPECT_DOUBLE_EQ(box->x, 50.0);
    EXPECT_DOUBLE_EQ(box->y, 0.0);
    tickSeconds(1.0);
    EXPECT_DOUBLE_EQ(box->y, 50.0);
    tickSeconds(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"y complete"}));
}

TEST_F(TimelineTest, LaterChildWinsAPropertyGoingForwardAndTheEarlierGoingBack) {
    // A bob: right by 100, then back left by 100, with a restart in the middle of it.
    box->x = 0;
    Timeline bob(tweens);
    bob.add(tween::to(box, 0.25, {prop(box, "x", 100, true)}, linear()));
    bob.add(tween::to(box, 0.15, {prop(box, "x", -100, true)}, linear()));
    tickSeconds(0.1);
    tickSeconds(0.2); // 0.3: into the second step
    // The tick crosses 0.25, so the first step must be written to 100 before the second reads its
    // start; a third of the second step is then done.
    EXPECT_NEAR(box->x, 100.0 - 100.0 / 3.0, 1e-9);
    bob.restart();
    // The two starts are 0 and 100, so they must be put back last child first; the other order
    // would leave x at 100.
    EXPECT_DOUBLE_EQ(box->x, 0.0);
    tickSeconds(1.0);
    EXPECT_DOUBLE_EQ(box->x, 0.0);
}

TEST_F(TimelineTest, DroppingATimelineKillsItEvenFromItsOwnCallback) {
    auto tl = std::make_unique<Timeline>(tweens);
    tl->add(tween::to(box, 0.5, {prop(box, "x", 100)}, {.ease = &Ease::linear}));
    // The call at 0.5 destroys the timeline while that timeline is still running its tick, with
    // 0.1 second left that would have started the y tween.
    tl->call([&] { tl.reset(); });
    tl->add(tween::to(box, 0.5, {prop(box, "y", 100)}, {.onStart = record("never")}));
    tickSeconds(0.6);
    EXPECT_EQ(tl, nullptr);
    tickSeconds(1.0);
    EXPECT_TRUE(events.empty());
    EXPECT_DOUBLE_EQ(box->y, 0.0);

    {
        Timeline scoped(tweens);
        scoped.add(tween::to(box, 1.0, {prop(box, "y", 100)}));
    }
    tickSeconds(1.0);
    EXPECT_DOUBLE_EQ(box->y, 0.0);
}

TEST_F(TimelineTest, CompletedTimelineCanRestartFromItsOwnCompletion) {
    Timeline tl(tweens);
    tl.add(tween::to(box, 0.5, {prop(box, "x", 10)}, linear()));
    int loops = 0;
    tl.onComplete().add(signals::ListenerKey(&owner, 1), [&] {
        ++loops;
        tl.restart();
    });
    tickSeconds(0.5);
    tickSeconds(0.25);
    EXPECT_EQ(loops, 1);
    EXPECT_DOUBLE_EQ(box->x, 5.0);
}

// Once its engine is gone, a timeline stands still at its start: its target is never set, it
// reports only what a timeline at its start reports at once (a reverse), and another engine's
// ticks do not move it.
TEST_F(TimelineTest, TimelineOutlivingItsEngineStaysHarmless) {
    // The optional lets the timeline be built inside the block, where its engine lives, and stay
    // alive after it.
    std::optional<Timeline> tl;
    {
        tween::Clock other;
        tl.emplace(other.tweens());
        tl->add(tween::to(box, 1.0, {prop(box, "x", 10)}));
    }
    listen(tl->onComplete(), "complete");
    listen(tl->onReverseComplete(), "reverse complete");
    tl->restart();
    tl->play();
    tl->reverse();
    EXPECT_EQ(events, std::vector<std::string>{"reverse complete"});
    tl->add(tween::to(box, 1.0, {prop(box, "y", 10)}));
    tl->play();
    events.clear();
    tickSeconds(3.0);
    EXPECT_TRUE(events.empty());
    // The setter count catches even a write that would have put back the same value.
    EXPECT_EQ(box->sets, 0);
    EXPECT_EQ(box->x, 0.0);
    EXPECT_EQ(box->y, 0.0);
    EXPECT_EQ(tl->time(), 0.0);
}

} // namespace
