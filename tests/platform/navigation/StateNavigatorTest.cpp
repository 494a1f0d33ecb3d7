/*
 * Follows a change of state through its phases: validators prepare and answer, missing views are
 * made, outros run, mediators update, intros run, and the finish is announced. The fakes write a
 * journal line at each step, and the tests compare those lines in order. Holding a line by its
 * text keeps that step unfinished until the test releases it, which shows what the navigator waits
 * for. A release carries on with the change at once, so holds and answers for later steps must be
 * set before it. Tests built on Screens begin in "/bg/home/" with an empty journal.
 */
#include "platform/navigation/StateNavigator.h"

#include "tests/platform/navigation/NavigationRig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace navigation {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testkit::FakeMediator;
using testkit::FakeResponder;
using testkit::GpuView;
using testkit::NavigationRig;

using Home = GpuView<"home">;
using Main = GpuView<"main">;
using Corner = GpuView<"corner">;
using Backdrop = GpuView<"backdrop">;
using Settings = GpuView<"settings">;
using Confirm = GpuView<"confirm">;
using Guard = FakeResponder<"guard">;
using Tracker = testkit::FakeUpdater<"tracker">;

// Calls back at once, twice, on the way in; keeps the callback of the way out.
struct Keeper {
    // Lets a test call the callback late, repeatedly, or after the navigator is gone.
    std::function<void()> out;
};
// Takes the Keeper from the injector by reference, so a test must map one before a state first
// needs this behaviour, and keep it alive.
struct KeptTransition : inject::TransitionBehaviour {
    using Dependencies = inject::Deps<Keeper>;
    explicit KeptTransition(Keeper& keeperRef) : keeper(keeperRef) {}
    void transitionIn(std::function<void()> onComplete) override {
        // Where a view enters in the same change, a second call that counted would stand in for
        // the view's own intro and end the phase early.
        onComplete();
        onComplete();
    }
    void transitionOut(std::function<void()> onComplete) override {
        keeper.out = std::move(onComplete);
    }
    Keeper& keeper;
};

// Two screens that share a corner button, a modal backdrop with two modals, and a tracker of
// every state.
struct Screens : NavigationRig {
    // Mapping order matters to the tests: within a phase the journal lists the mappings in the
    // order given here.
    Screens() {
        mapView<Home>({"/bg/home/"});
        mapView<Corner>({"/bg/home/", "/bg/main/"});
        mapView<Main>({"/bg/main/"});
        // Dynamic mappings lie over a base state: a request for them keeps the base path and
        // appends their own.
        map.map("/modal/bg/").toView<Backdrop>().withMediator<FakeMediator<Backdrop>>().asDynamic();
        map.map("/modal/bg/settings/")
            .toView<Settings>()
            .withMediator<FakeMediator<Settings>>()
            .asDynamic();
        map.map("/modal/bg/confirm/*/")
            .toView<Confirm>()
            .withMediator<FakeMediator<Confirm>>()
            .asDynamic();
        map.map("*").withResponders<Tracker>();
        navigator.start();
        navigator.request("/bg/home/");
        // Drops the lines of the setup, so a test sees only what it causes itself.
        journal.take();
    }
};

TEST(StateNavigator, RunsOutrosThenUpdatesThenIntrosThenFinishes) {
    Screens rig;
    rig.navigator.request("/bg/main/");
    // Main is made before anything leaves. The corner belongs to both states, so it is updated but
    // neither leaves nor enters. An update carries the path left over after the mapping, then the
    // full path: "*" takes up "bg" of "/bg/main/" and leaves "/main/", while "/bg/main/" matches
    // in full and leaves "/".
    EXPECT_THAT(rig.journal.take(),
                ElementsAre("make main", "init main", "out home", "update corner / /bg/main/",
                            "update main / /bg/main/", "update tracker /main/ /bg/main/", "in main",
                            "finished /bg/main/"));
    EXPECT_EQ(rig.navigator.currentState(), State("/bg/main/"));
}

TEST(StateNavigator, EntersTheDefaultStateAndIgnoresItsCurrentPath) {
    NavigationRig rig;
    rig.map.map("*").withResponders<Guard>();
    rig.navigator.request("/bg/home/"); // waits for the start
    rig.navigator.start();
    // The start first enters "/", for which "*" does not call the guard; it is made only when the
    // waiting request gets its turn.
    EXPECT_THAT(rig.journal.take(),
                ElementsAre("finished /", "init guard", "prepare guard /home/ /bg/home/",
                            "validate guard", "update guard /home/ /bg/home/",
                            "finished /bg/home/"));
    // Letter case and missing outer slashes make no difference, so this is the current state again
    // and nothing happens.
    rig.navigator.request("BG/Home");
    EXPECT_THAT(rig.journal.take(), IsEmpty());
}

TEST(StateNavigator, WaitsForEveryOutroAndIntro) {
    Screens rig;
    rig.journal.hold("out home");
    rig.navigator.request("/bg/main/");
    EXPECT_THAT(rig.journal.take(), ElementsAre("make main", "init main", "out home"));
    EXPECT_TRUE(rig.navigator.isInTransition());

    // Must come before the release, which runs straight through the updates into the intros.
    rig.journal.hold("in main");
    rig.journal.release("out home");
    EXPECT_THAT(rig.journal.take(),
                ElementsAre("update corner / /bg/main/", "update main / /bg/main/",
                            "update tracker /main/ /bg/main/", "in main"));
    rig.journal.release("in main");
    EXPECT_THAT(rig.journal.take(), ElementsAre("finished /bg/main/"));
    EXPECT_FALSE(rig.navigator.isInTransition());
}

TEST(StateNavigator, CountsEachCallbackOnce) {
    NavigationRig rig;
    Keeper keeper;
    // Has to be mapped before the start, when "/a/" makes the behaviour that depends on it.
    rig.injector.mapInstance(keeper);
    rig.map.map("/a/").withResponders<KeptTransition>();
    rig.mapView<Home>({"/a/", "/b/"});
    rig.navigator.start("/a/");
    EXPECT_THAT(rig.journal.take(), ElementsAre("make home", "init home", "update home / /a/",
                                                "in home", "finished /a/"));

    // The kept outro holds this change open, so the request for "/c/" has to queue and the journal
    // stays empty.
    rig.navigator.request("/b/");
    rig.navigator.request("/c/");
    EXPECT_THAT(rig.journal.take(), IsEmpty());
    // Keeps the outros of the change to "/c/" open, so that a stale callback has something it
    // could wrongly end.
    rig.journal.hold("out home");
    auto outro = keeper.out;
    outro();
    // One call finishes the change to "/b/" and starts the queued one before it returns. Home is
    // mapped to "/b/" too, so it is only updated there and leaves for "/c/".
    EXPECT_THAT(rig.journal.take(), ElementsAre("update home / /b/", "finished /b/", "out home"));
    // A second call, or a stale one, must not end the outros of the change that now runs.
    outro();
    EXPECT_THAT(rig.journal.take(), IsEmpty());
    rig.journal.release("out home");
    EXPECT_THAT(rig.journal.take(), ElementsAre("finished /c/"));
}

TEST(StateNavigator, IgnoresACallbackThatComesAfterItHasGone) {
    // Declared outside the block, so the callback outlives the rig and its navigator.
    Keeper keeper;
    {
        NavigationRig rig;
        rig.injector.mapInstance(keeper);
        rig.map.map("/a/").withResponders<KeptTransition>();
        rig.navigator.start("/a/");
        rig.navigator.request("/b/");
        EXPECT_TRUE(rig.navigator.isInTransition());
    }
    // Nothing is compared here: the call just has to return without touching the destroyed
    // navigator.
    keeper.out();
}

TEST(StateNavigator, PreparesAllValidatorsBeforeValidating) {
    Screens rig;
    // Both guards are mapped after the start and still take part, made at the first request that
    // reaches them.
    rig.map.map("/bg/main/").withResponders<Guard>();
    rig.map.map("*").withResponders<FakeResponder<"second">>();
    rig.journal.hold("prepare guard");
    rig.journal.hold("prepare second");
    rig.navigator.request("/bg/main/");
    // Both validators are asked to prepare before either has finished, and main is not made yet.
    EXPECT_THAT(rig.journal.take(),
                ElementsAre("init guard", "init second", "prepare guard / /bg/main/",
                            "prepare second /main/ /bg/main/"));
    // Released in reverse order: one finished validator is not enough while the other still
    // prepares.
    rig.journal.release("prepare second");
    EXPECT_THAT(rig.journal.take(), IsEmpty());

    // A refusal drops the request: nothing is made, nothing leaves.
    rig.journal.setAnswer("guard", false);
    rig.journal.release("prepare guard");
    // The first refusal settles it; the second validator is not asked.
    EXPECT_THAT(rig.journal.take(), ElementsAre("validate guard"));
    EXPECT_EQ(rig.navigator.currentState(), State("/bg/home/"));
    EXPECT_FALSE(rig.navigator.isInTransition());
    EXPECT_EQ(rig.map.viewOrNull<Main>(), nullptr);

    // The refused path was not kept as current, so the same request counts as new. The earlier
    // releases also ended the holds, so it runs through at once.
    rig.journal.setAnswer("guard", true);
    rig.navigator.request("/bg/main/");
    EXPECT_EQ(rig.navigator.currentState(), State("/bg/main/"));
    EXPECT_NE(rig.map.viewOrNull<Main>(), nullptr);
}

TEST(StateNavigator, LaysDynamicStatesOverTheBaseState) {
    Screens rig;
    rig.navigator.request("/bg/main/");
    rig.journal.take();

    rig.navigator.request("/modal/bg/settings/");
    // Leftover paths are measured within the part that matched. For the backdrop "/modal/bg/"
    // leaves "/settings/"; for the tracker "*" takes up "modal" and leaves "/bg/settings/". Corner
    // and main match the base part, which did not change, yet they are updated too.
    EXPECT_THAT(rig.journal.take(),
                ElementsAre("make backdrop", "init backdrop", "make settings", "init settings",
                            "update corner / /bg/main/modal/bg/settings/",
                            "update main / /bg/main/modal/bg/settings/",
                            "update backdrop /settings/ /bg/main/modal/bg/settings/",
                            "update settings / /bg/main/modal/bg/settings/",
                            "update tracker /bg/settings/ /bg/main/modal/bg/settings/",
                            "in backdrop", "in settings", "finished /bg/main/modal/bg/settings/"));
    const State& current = rig.navigator.currentState();
    EXPECT_TRUE(rig.navigator.isDynamic());
    EXPECT_EQ(current.lastSegment(), "settings");
    // Accepts a State or a path, and gives back a path without a dynamic part as it was.
    EXPECT_EQ(rig.navigator.getStateWithoutDynamic(current), State("/bg/main/"));
    EXPECT_EQ(rig.navigator.getStateWithoutDynamic(current.path()), State("/bg/main/"));
    EXPECT_EQ(rig.navigator.getStateWithoutDynamic("/bg/main/"), State("/bg/main/"));

    // Another modal takes the place of the first over the same base; the backdrop stays.
    rig.navigator.request("/modal/bg/confirm/art_icon0003/");
    EXPECT_EQ(rig.navigator.currentState().path(), "/bg/main/modal/bg/confirm/art_icon0003/");
    EXPECT_EQ(rig.navigator.currentState().lastSegment(), "art_icon0003");
    auto lines = rig.journal.take();
    EXPECT_THAT(lines, ::testing::Contains("out settings"));
    // "/modal/bg/" matches both modals, so only the view of the inner mapping changes.
    EXPECT_THAT(lines, ::testing::Not(::testing::Contains("out backdrop")));

    rig.navigator.removeDynamic();
    // The base views never left, so they are updated without an intro.
    EXPECT_THAT(rig.journal.take(),
                ElementsAre("out backdrop", "out confirm", "update corner / /bg/main/",
                            "update main / /bg/main/", "update tracker /main/ /bg/main/",
                            "finished /bg/main/"));
    EXPECT_FALSE(rig.navigator.isDynamic());
    // With no dynamic part left this asks for no change, so not even a finish is announced.
    rig.navigator.removeDynamic();
    EXPECT_THAT(rig.journal.take(), IsEmpty());
}

TEST(StateNavigator, LeavesTheModalAndItsBaseForAnotherBaseState) {
    Screens rig;
    rig.navigator.request("/bg/main/");
    rig.navigator.request("/modal/bg/settings/");
    rig.journal.take();
    rig.navigator.request("/bg/home/");
    // A request for a base state drops the modal along with the old base. The three outros belong
    // to one phase and come before the first update; the shared corner stays.
    EXPECT_THAT(rig.journal.take(),
                ElementsAre("out main", "out backdrop", "out settings", "update home / /bg/home/",
                            "update corner / /bg/home/", "update tracker /home/ /bg/home/",
                            "in home", "finished /bg/home/"));
}

TEST(StateNavigator, TellsWhetherAPathIsActive) {
    Screens rig;
    rig.navigator.request("/bg/main/");
    rig.navigator.request("/modal/bg/confirm/art_icon0003/");
    struct Case {
        const char* path;
        bool isActive;
    };
    // The state is "/bg/main/modal/bg/confirm/art_icon0003/". A path is active if it matches the
    // beginning of the base part or of the dynamic part, so "/modal/bg/" holds although more
    // segments follow, and "*" within a path stands for one segment of whatever name.
    constexpr Case CASES[] = {
        {"*", true},
        {"/bg/main/", true},
        {"/bg/*/", true},
        {"/bg/home/", false},
        {"/modal/bg/", true},
        {"/modal/bg/confirm/*/", true},
        {"/modal/bg/confirm/art_icon0001/", false},
        {"/modal/bg/settings/", false},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(rig.navigator.isActive(c.path), c.isActive);
    }
}

TEST(StateNavigator, QueuesRequestsMadeDuringATransitionAndDropsRepeats) {
    Screens rig;
    // Keeps the first change open, so the requests after it meet a running transition.
    rig.journal.hold("in main");
    rig.navigator.request("/bg/main/");
    rig.navigator.request("/bg/home/");
    rig.navigator.request("/bg/main/"); // the state being entered
    rig.navigator.request("/bg/home/"); // already waiting
    rig.navigator.request("/modal/bg/settings/");
    rig.navigator.request("/modal/bg/settings/");
    rig.journal.take();

    // Works off the whole queue before it returns, so one take() afterwards sees all the changes.
    rig.journal.release("in main");
    auto lines = rig.journal.take();
    std::vector<std::string> finished;
    // The finish lines alone give the sequence of states entered; three of them for six requests
    // show that the repeats were dropped.
    for (const auto& line : lines) {
        if (line.starts_with("finished")) {
            finished.push_back(line);
        }
    }
    // The modal is laid over the state it finds when its turn comes.
    EXPECT_THAT(finished, ElementsAre("finished /bg/main/", "finished /bg/home/",
                                      "finished /bg/home/modal/bg/settings/"));
}

TEST(StateNavigator, CallsOnceListenersAddedDuringATransitionAtItsEnd) {
    Screens rig;
    rig.journal.hold("in main");
    rig.navigator.request("/bg/main/");
    rig.navigator.onTransitionFinished.addOnce(signals::ListenerKey(&rig, 1), [&rig] {
        rig.journal.add("once");
        // Made during the dispatch: it waits for the dispatch to end.
        rig.navigator.request("/bg/home/");
    });
    rig.journal.take();
    rig.journal.release("in main");
    // The new request starts only after the finish has been told to the listener, hence "once"
    // before "out main".
    EXPECT_THAT(rig.journal.take(),
                ElementsAre("finished /bg/main/", "once", "out main", "update home / /bg/home/",
                            "update corner / /bg/home/", "update tracker /home/ /bg/home/",
                            "in home", "finished /bg/home/"));
    // A further finish must not reach the listener, which was spent by its first call.
    rig.navigator.request("/bg/main/");
    EXPECT_THAT(rig.journal.take(), ::testing::Not(::testing::Contains("once")));
}

} // namespace
} // namespace navigation
