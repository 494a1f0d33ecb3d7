#include "platform/navigation/StateHistory.h"

#include "tests/platform/navigation/NavigationRig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace navigation {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testkit::FakeMediator;
using testkit::GpuView;
using testkit::NavigationRig;

using Backdrop = GpuView<"backdrop">;
using Guard = testkit::FakeResponder<"guard">;

std::vector<std::string> pathsOf(const StateHistory& history) {
    std::vector<std::string> paths;
    for (const auto& state : history.entries()) {
        paths.push_back(state.path());
    }
    return paths;
}

// The mapping is made before start. Being dynamic, the modal is laid over the current state:
// "/modal/bg/settings/" requested on "/bg/main/" gives "/bg/main/modal/bg/settings/".
struct HistoryRig : NavigationRig {
    HistoryRig() {
        map.map("/modal/bg/").toView<Backdrop>().withMediator<FakeMediator<Backdrop>>().asDynamic();
        navigator.start();
    }
};

TEST(StateHistory, StepsBackUnrecordedAndForgetsNewerEntriesOnAnotherChange) {
    HistoryRig rig;
    EXPECT_THAT(pathsOf(rig.history), IsEmpty()); // the root is not recorded
    for (const char* path : {"/a/", "/b/", "/c/"}) {
        rig.navigator.request(path);
    }
    EXPECT_THAT(pathsOf(rig.history), ElementsAre("/c/", "/b/", "/a/"));

    rig.history.back();
    rig.history.back();
    EXPECT_EQ(rig.navigator.currentState().path(), "/a/");
    EXPECT_THAT(pathsOf(rig.history), ElementsAre("/c/", "/b/", "/a/"));
    // Two steps from index 0 reach index 2, "/a/"; stepping back moves the position and leaves the
    // list as it was.
    EXPECT_EQ(rig.history.position(), 2);
    // Discards the lines of the earlier changes, so that the empty check covers the third step
    // alone.
    rig.journal.take();
    rig.history.back(); // nothing older
    EXPECT_THAT(rig.journal.take(), IsEmpty());

    rig.navigator.request("/d/");
    // A request made at position 2 drops the two newer entries, "/c/" and "/b/", and puts its own
    // state in front.
    EXPECT_THAT(pathsOf(rig.history), ElementsAre("/d/", "/a/"));
    EXPECT_EQ(rig.history.position(), 0);
}

TEST(StateHistory, ForgetsTheNewerEntryAfterASingleBack) {
    HistoryRig rig;
    for (const char* path : {"/a/", "/b/", "/c/"}) {
        rig.navigator.request(path);
    }
    rig.history.back();
    rig.navigator.request("/d/");
    EXPECT_THAT(pathsOf(rig.history), ElementsAre("/d/", "/b/", "/a/"));
    rig.history.back();
    EXPECT_EQ(rig.navigator.currentState().path(), "/b/");
}

// BACK while a request waits on a slow guard: the guard's answer decides whether the requested
// state is shown first, but the step back is never recorded as a state of its own.
TEST(StateHistory, StepsBackUnrecordedWhenAskedWhileAnotherRequestValidates) {
    struct Case {
        const char* name;
        bool isAccepted;
        std::vector<std::string> entries;
        int position;
    };
    const Case cases[] = {
        {"the guard lets the request in", true, {"/c/", "/a/", "/b/"}, 2},
        {"the guard refuses it", false, {"/a/", "/b/"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryRig rig;
        rig.map.map("/c/").withResponders<Guard>();
        rig.navigator.request("/b/");
        rig.navigator.request("/a/");
        rig.journal.setAnswer("guard", c.isAccepted);
        rig.journal.hold("prepare guard");
        rig.navigator.request("/c/");
        rig.history.back();
        rig.journal.release("prepare guard");
        EXPECT_EQ(rig.navigator.currentState().path(), "/b/");
        EXPECT_EQ(pathsOf(rig.history), c.entries);
        EXPECT_EQ(rig.history.position(), c.position);

        rig.history.back(); // nothing is older than /b/: the screen just left is not returned to
        EXPECT_EQ(rig.navigator.currentState().path(), "/b/");
    }
}

// A child hammering BACK through slow guards: a second BACK asks for another entry while the
// first step still waits, and the first step's arrival must still put the position on its own
// entry, so that a refused second step leaves a history that goes on from the screen shown.
TEST(StateHistory, PlacesAStepOvertakenByANewerBackOnItsOwnEntry) {
    HistoryRig rig;
    rig.map.map("/c/").withResponders<Guard>();
    rig.map.map("/b/").withResponders<testkit::FakeResponder<"slow_b">>();
    rig.map.map("/a/").withResponders<testkit::FakeResponder<"slow_a">>();
    rig.navigator.request("/b/");
    rig.navigator.request("/a/");
    rig.journal.hold("prepare guard");
    rig.journal.hold("prepare slow_b");
    rig.journal.hold("prepare slow_a");
    rig.navigator.request("/c/");
    rig.history.back();
    rig.journal.release("prepare guard"); // /c/ is shown; the step to /b/ waits on its guard
    rig.history.back();                   // from /c/: asks for /a/
    rig.journal.release("prepare slow_b");
    EXPECT_EQ(rig.navigator.currentState().path(), "/b/");
    EXPECT_EQ(rig.history.position(), 2);

    rig.journal.setAnswer("slow_a", false);
    rig.journal.release("prepare slow_a");
    EXPECT_THAT(pathsOf(rig.history), ElementsAre("/c/", "/a/", "/b/"));
    rig.history.back();
    EXPECT_EQ(rig.navigator.currentState().path(), "/b/");
}

TEST(StateHistory, ClearDropsTheNewestEntrySoBackReturnsToTheStateUnderIt) {
    HistoryRig rig;
    rig.navigator.request("/bg/main/");
    rig.navigator.request("/modal/bg/settings/");
    EXPECT_THAT(pathsOf(rig.history), ElementsAre("/bg/main/modal/bg/settings/", "/bg/main/"));

    rig.history.clear();
    EXPECT_THAT(pathsOf(rig.history), ElementsAre("/bg/main/"));
    // -1 stands for a current state that is no longer in the list, so the next step back goes to
    // index 0 rather than past it.
    EXPECT_EQ(rig.history.position(), -1);
    rig.history.back();
    EXPECT_EQ(rig.navigator.currentState(), State("/bg/main/"));
    EXPECT_EQ(rig.history.position(), 0);
    EXPECT_THAT(pathsOf(rig.history), ElementsAre("/bg/main/"));

    // A modal entry that stays is stepped back to as the modal over its base.
    rig.navigator.request("/modal/bg/confirm/x/");
    rig.navigator.request("/bg/done/");
    rig.history.back();
    EXPECT_TRUE(rig.navigator.isDynamic());
    EXPECT_EQ(rig.navigator.currentState().path(), "/bg/main/modal/bg/confirm/x/");
}

// Of the states 0 to 149, the oldest 50 are dropped, which leaves 149 at the front and 50 at the
// back.
TEST(StateHistory, KeepsTheNewestHundredEntries) {
    HistoryRig rig;
    for (int i = 0; i < 150; ++i) {
        rig.navigator.request("/s" + std::to_string(i) + "/");
    }
    ASSERT_EQ(rig.history.entries().size(), StateHistory::MAX_ENTRIES);
    EXPECT_EQ(rig.history.entries().front().path(), "/s149/");
    EXPECT_EQ(rig.history.entries().back().path(), "/s50/");
}

TEST(StateHistory, StepsOnceForABackRepeatedDuringATransition) {
    HistoryRig rig;
    rig.navigator.request("/a/");
    rig.navigator.request("/b/");
    rig.navigator.request("/modal/bg/");
    // Set after the first modal request, whose intro has already run, so it is the second one that
    // is caught.
    rig.journal.hold("in backdrop");
    rig.history.clear();
    rig.navigator.request("/c/");
    rig.navigator.request("/modal/bg/");
    // The backdrop's intro holds the change; both backs ask for the same entry.
    rig.history.back();
    rig.history.back();
    rig.journal.release("in backdrop");
    EXPECT_EQ(rig.navigator.currentState(), State("/c/"));
    // Index 1 is "/c/", directly under the modal entry. Had both calls counted, the position would
    // have moved on to an older entry.
    EXPECT_EQ(rig.history.position(), 1);
}

} // namespace
} // namespace navigation
