/*
 * Runs the asset guard against a loader with small atlas files on disk and a clock the tests move
 * by hand. Home's group is loaded before the guard exists, which stands for the state after boot.
 * A test asks for a state through prepare(), lets the loader finish, moves the clock through the
 * guard's hold and then looks at the callback count, the loaded groups and the recorded timings.
 * Releasing groups is a separate path: updateState() names the new state, and the navigator's
 * finished transition lets the old groups go. The last test checks page views with a responder of
 * its own.
 */
#include "app/controller/reponders/AssetGuardResponder.h"
#include "app/controller/reponders/TrackPageViewResponder.h"

#include "framework/service/RecordingTracker.h"
#include "platform/navigation/StateNavigator.h"
#include "tests/framework/assets/AssetTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using assets::testkit::AssetTree;

// The three scene groups of a small tree, each one atlas page.
class AssetGuard : public ::testing::Test {
protected:
    // The skip returns from here and gtest then leaves the test body out, so no test runs with the
    // null guard. The atlases are written and mapped before the load that needs them, and the
    // loader is idle before the guard is built.
    void SetUp() override {
        if (tree.service == nullptr) {
            GTEST_SKIP() << "no software renderer";
        }
        for (const char* group : {"SCENE_HOME", "SCENE_DRAW", "SCENE_END"}) {
            const std::string base = std::string("gfx/") + group;
            tree.writeAtlas(base, 8, 8, {{"a", 0, 0, 4, 4}});
            tree.map().map(group).withFile(tree.path(base));
        }
        tree.loader().load({"SCENE_HOME"});
        tree.tickUntilIdle();
        guard = std::make_unique<AssetGuardResponder>(navigator, tree.loader(), tracker,
                                                      tree.clock.tweens(), tree.clock);
        guard->initialize();
    }

    // Asks the guard for a state; counts the callbacks.
    void prepare(const std::string& state) {
        guard->prepareValidation(state, state, [this] { ++prepared; });
    }
    // Moves the clock in steps of 16 ms and rounds up to a whole step: run(900) makes 57 ticks,
    // 912 ms, and run(200) makes 13, 208 ms.
    void run(double ms) {
        for (double t = 0; t < ms; t += 16) {
            tree.clock.tick(16);
        }
    }

    AssetTree tree;
    navigation::StateNavigator navigator;
    framework::RecordingTracker tracker;
    // Declared after the tree, the navigator and the tracker it is built on, so it is destroyed
    // before them.
    std::unique_ptr<AssetGuardResponder> guard;
    // A count and not a flag, so that a callback made twice fails the test too.
    int prepared = 0;
};

TEST_F(AssetGuard, HomeAfterBootPassesAtOnceAndUnloadsNothing) {
    prepare("/bg/home_screen/");
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(tracker.timings.empty());
    // Home is both the group in use and the one loaded, so the end of the transition must not
    // release it.
    guard->updateState("/home_screen/", "/bg/home_screen/");
    navigator.onTransitionFinished.dispatch();
    EXPECT_TRUE(tree.loader().isGroupLoaded("SCENE_HOME"));
}

TEST_F(AssetGuard, PaintingLoadsItsGroupWaitsASecondReportsAndThenReleasesHome) {
    prepare("/bg/main_screen/");
    EXPECT_EQ(prepared, 0);
    tree.tickUntilIdle();
    EXPECT_TRUE(tree.loader().isGroupLoaded("SCENE_DRAW"));
    EXPECT_EQ(prepared, 0) << "the screen enters one second after the load";
    // The two runs close in on the hold from both sides: after 912 ms nothing has been called,
    // after 1120 ms the callback has come exactly once.
    run(900);
    EXPECT_EQ(prepared, 0);
    run(200);
    ASSERT_EQ(prepared, 1);
    ASSERT_EQ(tracker.timings.size(), 1u);
    EXPECT_EQ(tracker.timings[0].category, "LOADING");
    EXPECT_EQ(tracker.timings[0].action, "ASSET_IDS_SCENE_DRAW");
    // The reported time takes in the hold, so it can't be below one second however fast the load
    // was.
    EXPECT_GE(tracker.timings[0].value, 1000);

    guard->updateState("/main_screen/", "/bg/main_screen/");
    EXPECT_TRUE(tree.loader().isGroupLoaded("SCENE_HOME"))
        << "the screen left may be on show until the transition has finished";
    navigator.onTransitionFinished.dispatch();
    EXPECT_FALSE(tree.loader().isGroupLoaded("SCENE_HOME"));
    EXPECT_TRUE(tree.loader().isGroupLoaded("SCENE_DRAW"));
}

// The load is done but the hold is still running when the guard is destroyed. The clock lives on
// in the tree and runs 1104 ms further, past the end of the hold, so a delayed call left behind
// would reach a guard that is gone.
TEST_F(AssetGuard, AGuardGoneDuringItsHoldCallsNothingBack) {
    prepare("/bg/main_screen/");
    tree.tickUntilIdle();
    guard.reset();
    run(1100);
    EXPECT_EQ(prepared, 0);
    EXPECT_TRUE(tracker.timings.empty());
}

TEST_F(AssetGuard, HelpLoadsOnlyWhatIsMissingAndReportsTheWholeList) {
    // Turns the boot state round: home is out and the drawing group is in. Waiting for idle keeps
    // this load from still being in progress when the guard is asked.
    tree.loader().unload("SCENE_HOME");
    tree.loader().load({"SCENE_DRAW"});
    tree.tickUntilIdle();
    prepare("/bg/help_screen/");
    tree.tickUntilIdle();
    run(1100);
    ASSERT_EQ(prepared, 1);
    EXPECT_TRUE(tree.loader().isLoaded({"SCENE_HOME", "SCENE_DRAW"}));
    ASSERT_EQ(tracker.timings.size(), 1u);
    // The action names both groups in the order of the state's list, though SCENE_DRAW was already
    // in before the request.
    EXPECT_EQ(tracker.timings[0].action, "ASSET_IDS_SCENE_HOME,SCENE_DRAW");
}

TEST_F(AssetGuard, WaitsForALoadInProgressEvenWhenItsGroupsAreIn) {
    // SCENE_END has nothing to do with the home screen, whose own group is in. The load under way
    // is enough to put off the callback, and the wait is reported as a timing like any other.
    tree.loader().load({"SCENE_END"});
    prepare("/bg/home_screen/");
    EXPECT_EQ(prepared, 0);
    tree.tickUntilIdle();
    run(1100);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(tracker.timings.size(), 1u);
}

TEST_F(AssetGuard, StatesWithoutScenesPassAndAModalKeepsTheBaseScreensGroups) {
    for (const char* state : {"/bg/splash/", "/bg/intro/", "/"}) {
        prepare(state);
    }
    // The clock hasn't moved since the requests, so all three callbacks came from within
    // prepareValidation().
    EXPECT_EQ(prepared, 3);
    prepare("/bg/home_screen/modal/bg/settings/");
    EXPECT_EQ(prepared, 4);
    // The modal's path still begins with the home screen, so the finished transition must keep
    // SCENE_HOME for the screen beneath it.
    guard->updateState("/home_screen/modal/bg/settings/", "/bg/home_screen/modal/bg/settings/");
    navigator.onTransitionFinished.dispatch();
    EXPECT_TRUE(tree.loader().isGroupLoaded("SCENE_HOME"));
    EXPECT_TRUE(tracker.timings.empty());
}

TEST(TrackPageView, SendsEveryStateButTheRoot) {
    framework::RecordingTracker tracker;
    TrackPageViewResponder responder(tracker);
    for (const char* state : {"/", "/bg/splash/", "/bg/home_screen/modal/bg/settings/"}) {
        responder.updateState(state, state);
    }
    // Three states go in and two views come out, in order. The size is asserted first because the
    // next lines index into the list.
    ASSERT_EQ(tracker.views.size(), 2u);
    EXPECT_EQ(tracker.views[0].page, "/bg/splash/");
    EXPECT_EQ(tracker.views[1].page, "/bg/home_screen/modal/bg/settings/");
}

} // namespace
} // namespace app
