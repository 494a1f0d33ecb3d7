/*
 * Checks the two parties that hide and show the canvas, the lower drawer's command and the modal
 * responder, on a model whose changes of visibility are kept in a journal. The flag tells where
 * each step ends, while the journal tells how many real changes it took, so repeated requests must
 * leave no entry.
 */
#include "app/model/canvas/LowerDrawerTransitionCommand.h"
#include "app/model/canvas/NativeOverlayVisibilityModalResponder.h"

#include "app/model/canvas/CanvasModel.h"
#include "tests/app/model/canvas/CanvasRig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using test::CanvasRig;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(LowerDrawerTransitionCommand, HidesWhileTheDrawerOpensAndShowsAsItStartsToClose) {
    CanvasRig rig;
    rig.model.show();
    // Takes out the entry made by show(), so that the journal read at the end holds the drawer's
    // changes alone.
    rig.takeJournal();
    LowerDrawerTransitionCommand command(rig.model);

    const struct {
        const char* status;
        bool isVisible;
    } steps[] = {
        {"OPEN", false},          {"OPEN_COMPLETE", false},
        {"CLOSE_COMPLETE", true}, // as the close starts
        {"CLOSE_COMPLETE", true}, // once closed
        {"OPEN_SOMETHING", true}, {"", true},
    };
    // Six steps make two changes: the first hides, the third shows, and the others find the canvas
    // as they want it or aren't recognised. "OPEN_SOMETHING" shows that the whole status is
    // compared and not just its beginning.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.status);
        command.execute(step.status);
        EXPECT_EQ(rig.model.visible(), step.isVisible);
    }
    EXPECT_THAT(rig.takeJournal(), ElementsAre("hidden", "visible"));
}

// A closing drawer normally shows the canvas, but an open modal outweighs it. The empty journal
// proves that it wasn't shown even for a moment.
TEST(LowerDrawerTransitionCommand, LeavesTheCanvasHiddenUnderAModal) {
    CanvasRig rig;
    rig.openModal();
    LowerDrawerTransitionCommand(rig.model).execute("CLOSE_COMPLETE");
    EXPECT_FALSE(rig.model.visible());
    EXPECT_THAT(rig.takeJournal(), IsEmpty());
}

TEST(NativeOverlayVisibilityModalResponder, HidesTheCanvasUnderAModalAndShowsItAfter) {
    CanvasRig rig;
    NativeOverlayVisibilityModalResponder responder(rig.model, rig.navigator);

    responder.updateState("/", "/bg/main_screen/");
    EXPECT_TRUE(rig.model.visible());
    // The rig's modal is opened, and further down closed, before the responder hears of the new
    // state, so that it finds the navigator already up to date.
    rig.openModal();
    responder.updateState("/", "/bg/main_screen/modal/");
    EXPECT_FALSE(rig.model.visible());
    responder.updateState("/", "/bg/main_screen/modal/");
    rig.closeModal();
    responder.updateState("/", "/bg/main_screen/");
    EXPECT_TRUE(rig.model.visible());
    // Four updates leave three entries: the second one under the same modal changes nothing.
    EXPECT_THAT(rig.takeJournal(), ElementsAre("visible", "hidden", "visible"));
}

} // namespace
} // namespace app
