// The confirm-art modal's mediator on its entries: the art id taken from the state, the
// pictures and the theme set before the rise, an unknown id logged, and the two choices.

#include "app/view/surface/confirmart/ArtBtn.h"
#include "app/view/surface/confirmart/LiveImage.h"
#include "platform/native/Bitmap.h"
#include "tests/app/view/surface/confirmart/ConfirmArtRig.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using testkit::ConfirmArtRig;

TEST(ConfirmArtModalMediator, StandsTheViewOnTheCanvasAreaAndHidesIt) {
    ConfirmArtRig rig;
    EXPECT_FALSE(rig.view->visible());
    EXPECT_DOUBLE_EQ(rig.view->x(), rig.canvas.model.position().x);
    EXPECT_DOUBLE_EQ(rig.view->y(), rig.canvas.model.position().y);
    EXPECT_DOUBLE_EQ(rig.view->targetButton()->x(), rig.canvas.model.area().width / 2 + 300);
}

// The art id is the state's last segment; a background is cropped to the box, a drawing is
// shown whole; the picture is the complete one at half size; the theme is the character's.
TEST(ConfirmArtModalMediator, SetsTheButtonsFromTheStatesArtIdAndRisesInTheCharactersTheme) {
    struct Case {
        const char* artId;
        const char* url;
        const char* mode;
        const char* character;
        uint32_t border;
    };
    for (const Case& c :
         {Case{"art_icon0005", testkit::BACKGROUND_URL.c_str(), "noBorder", "tibbet", 0x43AECE},
          Case{"art_icon0001", testkit::DRAWING_URL.c_str(), "showAll", "mossa", 0xF35D9C}}) {
        SCOPED_TRACE(c.artId);
        ConfirmArtRig rig;
        rig.characters.selectCharacter(c.character);
        rig.enter(c.artId);
        EXPECT_EQ(rig.mediator->targetId(), c.artId);
        EXPECT_TRUE(rig.view->visible());
        const ArtBtn& target = *rig.view->targetButton();
        ASSERT_NE(target.liveImage(), nullptr);
        EXPECT_EQ(target.liveImage()->url(), c.url);
        EXPECT_EQ(target.liveImage()->scaleMode(), c.mode);
        EXPECT_EQ(target.borderColour(), c.border);
        EXPECT_EQ(rig.view->currentButton()->borderColour(), c.border);
        ASSERT_NE(rig.view->currentButton()->picture(), nullptr);
        EXPECT_EQ(rig.canvas.canvas.scales.back(), ConfirmArtModalMediator::SNAPSHOT_SCALE);

        rig.clock.tick(600);
        EXPECT_EQ(rig.introsReported, 0);
        rig.clock.tick(100);
        EXPECT_EQ(rig.introsReported, 1);
        EXPECT_EQ(rig.logs.count("CRITICAL"), 0);
    }
}

// An id the registry does not know: one critical line, the buttons keep the last visit's
// pictures, the modal still rises, and the right button selects that id (which loads nothing).
TEST(ConfirmArtModalMediator, LogsAnUnknownArtIdAndKeepsTheLastPictures) {
    ConfirmArtRig rig;
    rig.enter(testkit::BACKGROUND_ID);
    rig.clock.tick(1000);
    rig.mediator->transitionOut([] {});
    rig.clock.tick(1000);
    const auto picture = rig.view->currentButton()->picture()->bitmapData();
    const int snapshots = int(rig.canvas.canvas.scales.size());

    rig.enter("art_icon0099");
    EXPECT_EQ(rig.logs.count("CRITICAL"), 1);
    EXPECT_EQ(
        rig.logs.countContaining("State last segment didn't yield a valid ArtVo: art_icon0099"), 1);
    EXPECT_EQ(rig.view->targetButton()->liveImage()->url(), testkit::BACKGROUND_URL);
    EXPECT_EQ(rig.view->currentButton()->picture()->bitmapData(), picture);
    EXPECT_EQ(int(rig.canvas.canvas.scales.size()), snapshots);
    rig.clock.tick(1000);
    EXPECT_EQ(rig.introsReported, 2);
    rig.tap(*rig.view->targetButton());
    EXPECT_EQ(rig.selections, (std::vector<std::string>{"art_icon0099"}));
    EXPECT_EQ(rig.current(), testkit::PAINTING);
}

TEST(ConfirmArtModalMediator, TheRightButtonSelectsTheArtThenClosesAndTheLeftOnlyCloses) {
    struct Case {
        bool isTarget;
        std::vector<std::string> selections;
    };
    for (const Case& c : {Case{true, {testkit::DRAWING_ID}}, Case{false, {}}}) {
        SCOPED_TRACE(c.isTarget);
        ConfirmArtRig rig;
        rig.enter(testkit::DRAWING_ID);
        rig.clock.tick(1000);
        ASSERT_EQ(rig.current(), ConfirmArtRig::modalPath(testkit::DRAWING_ID));
        // The selection comes first, while the modal state is still up.
        std::string stateAtSelection;
        rig.artSelectionChanged.add(signals::ListenerKey(&stateAtSelection, 0),
                                    [&](const std::string&) { stateAtSelection = rig.current(); });
        rig.tap(c.isTarget ? *rig.view->targetButton() : *rig.view->currentButton());
        EXPECT_EQ(rig.selections, c.selections);
        EXPECT_EQ(rig.current(), testkit::PAINTING);
        if (c.isTarget) {
            EXPECT_EQ(stateAtSelection, ConfirmArtRig::modalPath(testkit::DRAWING_ID));
        }
    }
}

// Selecting the art already selected still selects it, so the canvas is cleared again.
TEST(ConfirmArtModalMediator, SelectsTheArtAlreadySelectedAgain) {
    ConfirmArtRig rig;
    rig.art.select(testkit::BACKGROUND_ID);
    rig.enter(testkit::BACKGROUND_ID);
    rig.clock.tick(1000);
    rig.tap(*rig.view->targetButton());
    EXPECT_EQ(rig.selections,
              (std::vector<std::string>{testkit::BACKGROUND_ID, testkit::BACKGROUND_ID}));
}

TEST(ConfirmArtModalMediator, TheLeaveCompletesWhenTheButtonsHaveSunkAlsoDuringTheRise) {
    for (const double leaveAtMs : {0.0, 300.0, 1000.0}) {
        SCOPED_TRACE(leaveAtMs);
        ConfirmArtRig rig;
        rig.enter(testkit::DRAWING_ID);
        rig.clock.tick(leaveAtMs);
        int outros = 0;
        rig.mediator->transitionOut([&] { ++outros; });
        rig.clock.tick(700);
        EXPECT_EQ(outros, 1);
        EXPECT_FALSE(rig.view->visible());
        rig.clock.tick(1000);
        EXPECT_EQ(outros, 1);
        EXPECT_EQ(rig.introsReported, leaveAtMs >= 700 ? 1 : 0);
    }
}

} // namespace
} // namespace app
