/*
 * Checks the two places that decide whether the drawing canvas shows: a command run on lower
 * drawer changes and a responder run on navigation updates. Both act on the same canvas model, and
 * a modal or an open drawer must keep it hidden whichever of them runs last. The rig supplies the
 * model, navigator and drawer signal, and its journal records real changes of visibility, so the
 * tests check for needless switching as well as the final state.
 */
#include "app/controller/drawer/LowerDrawerTransitionCommand.h"
#include "app/controller/reponders/NativeOverlayVisibilityModalResponder.h"

#include "app/model/canvas/CanvasModel.h"
#include "app/signals/drawer/lower/LowerDrawerTransition.h"
#include "tests/app/model/canvas/CanvasRig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testkit::CanvasRig;

TEST(LowerDrawerTransitionCommand, HidesWhileTheDrawerOpensAndShowsAsItStartsToClose) {
    CanvasRig rig;
    rig.model.show();
    // Empties the journal, so the entry made by show() does not count among the changes checked
    // below.
    rig.takeJournal();
    LowerDrawerTransitionCommand command(rig.model);

    // The steps share one canvas, so each starts from the state the last one left. The final two
    // statuses show that the match is on the whole word: OPEN_SOMETHING begins with OPEN and still
    // does not hide the canvas.
    const struct {
        const char* status;
        bool isVisible;
    } steps[] = {
        {"OPEN", false},          {"OPEN_COMPLETE", false},
        {"CLOSE_COMPLETE", true}, // as the close starts
        {"CLOSE_COMPLETE", true}, // once closed
        {"OPEN_SOMETHING", true}, {"", true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.status);
        command.execute(step.status);
        EXPECT_EQ(rig.model.visible(), step.isVisible);
    }
    // Six steps leave two entries: the first OPEN hides, the first CLOSE_COMPLETE shows, and the
    // rest change nothing.
    EXPECT_THAT(rig.takeJournal(), ElementsAre("hidden", "visible"));
}

TEST(LowerDrawerTransitionCommand, LeavesTheCanvasHiddenUnderAModal) {
    CanvasRig rig;
    rig.openModal();
    // The drawer's close alone would show the canvas; the open modal has to win over it.
    LowerDrawerTransitionCommand(rig.model).execute("CLOSE_COMPLETE");
    EXPECT_FALSE(rig.model.visible());
    EXPECT_THAT(rig.takeJournal(), IsEmpty());
}

// The canvas shows with a state update only when it would cover nothing: no modal state, and
// the lower drawer neither opening nor open. A drawer that has not moved yet is shut.
TEST(NativeOverlayVisibilityModalResponder, ShowsTheCanvasOnlyWithNoModalAndNoOpenDrawer) {
    const struct {
        const char* status; // "" for a drawer that has not moved yet
        bool isModalUp;
        bool isVisible;
    } cases[] = {
        {"", false, true},
        {"", true, false},
        {"OPEN", false, false},
        {"OPEN", true, false},
        {"OPEN_COMPLETE", false, false},
        {"OPEN_COMPLETE", true, false},
        {"CLOSE_COMPLETE", false, true},
        {"CLOSE_COMPLETE", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status) + (c.isModalUp ? " under a modal" : ""));
        CanvasRig rig;
        NativeOverlayVisibilityModalResponder responder(rig.model, rig.navigator);
        if (*c.status != '\0') {
            // The signal is dispatched without running the drawer command, so the result comes
            // from the responder's own look at the drawer's status.
            rig.lowerDrawerTransition.dispatch(c.status);
        }
        if (c.isModalUp) {
            rig.openModal();
        }
        // The path is the same with and without a modal, so the modal cases pass only if the
        // responder learns of the modal from elsewhere than this argument.
        responder.updateState("/", "/bg/main_screen/");
        EXPECT_EQ(rig.model.visible(), c.isVisible);
        EXPECT_EQ(rig.takeJournal(),
                  c.isVisible ? std::vector<std::string>{"visible"} : std::vector<std::string>{});
    }
}

// Settings opened and closed over the open drawer: the canvas stays under the drawer until it
// closes, so no stroke lands on the drawer's part of the screen.
TEST(NativeOverlayVisibilityModalResponder,
     LeavesTheCanvasHiddenWhenAModalClosesOverTheOpenDrawer) {
    CanvasRig rig;
    NativeOverlayVisibilityModalResponder responder(rig.model, rig.navigator);
    LowerDrawerTransitionCommand command(rig.model);
    // Dispatches first, since the command is then given the status the signal holds, and the
    // responder's next update sees that status too.
    const auto drawer = [&](std::string_view status) {
        rig.lowerDrawerTransition.dispatch(status);
        command.execute(rig.lowerDrawerTransition.status());
    };
    responder.updateState("/", "/bg/main_screen/");
    drawer(LowerDrawerTransition::OPEN);
    drawer(LowerDrawerTransition::OPEN_COMPLETE);
    rig.openModal();
    responder.updateState("/", "/bg/main_screen/modal/");
    rig.closeModal();
    responder.updateState("/", "/bg/main_screen/");
    EXPECT_FALSE(rig.model.visible());

    drawer(LowerDrawerTransition::CLOSE);
    EXPECT_TRUE(rig.model.visible());
    // One entry each for the first update, the drawer's opening and its closing. The modal adds
    // none, as the canvas was already hidden when it opened and stays so when it closes.
    EXPECT_THAT(rig.takeJournal(), ElementsAre("visible", "hidden", "visible"));
}

TEST(NativeOverlayVisibilityModalResponder, HidesTheCanvasUnderAModalAndShowsItAfter) {
    CanvasRig rig;
    NativeOverlayVisibilityModalResponder responder(rig.model, rig.navigator);

    responder.updateState("/", "/bg/main_screen/");
    EXPECT_TRUE(rig.model.visible());
    rig.openModal();
    responder.updateState("/", "/bg/main_screen/modal/");
    EXPECT_FALSE(rig.model.visible());
    // A repeated update under the same modal must not record a second "hidden".
    responder.updateState("/", "/bg/main_screen/modal/");
    rig.closeModal();
    responder.updateState("/", "/bg/main_screen/");
    EXPECT_TRUE(rig.model.visible());
    EXPECT_THAT(rig.takeJournal(), ElementsAre("visible", "hidden", "visible"));
}

} // namespace
} // namespace app
