/*
 * Drives the side menu through a rig with a manual clock, so a test states exactly how many
 * milliseconds have passed before it looks at the panel, the buttons or the counters. The usual
 * path is to enter the done state, let the half-second slide end, tap a button, then run time on
 * until the way out is over. The rig sets its transition counter back to zero after starting on
 * the painting screen, so 1 means that the entry has finished and 2 that the departure has as
 * well. Tests with several cases build a fresh rig for each, and each test skips where there is no
 * renderer.
 */
#include "app/view/components/CrossFaderVisual.h"
#include "tests/app/view/done/menu/DoneMenuRig.h"

#include "platform/gpu/MovieClip.h"
#include "platform/gputext/TextLabel.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

using testkit::DONE;
using testkit::MAIN;

TEST(DoneSideMenu, StandsAtTheTopRightWithItsColumnAboutTheMiddle) {
    testkit::DoneMenuRig rig;
    DONE_MENU_RIG_REQUIRE_RENDERER(rig);
    DoneSideMenu& view = *rig.view;
    EXPECT_DOUBLE_EQ(view.x(), 1920);
    EXPECT_DOUBLE_EQ(view.y(), 0);
    EXPECT_FALSE(view.visible());
    const gpu::Rectangle band = view.bg()->getBounds(view.panel().get());
    // The panel's origin is the stage's right edge, so the band lies wholly on the negative side
    // of it and ends at 0.
    EXPECT_NEAR(band.right(), 0, 1e-6);
    EXPECT_NEAR(band.width, DoneSideMenu::WIDTH, 1);
    EXPECT_NEAR(band.height, 1284, 1e-6);
    // The area's middle (1280 + 2 * 2 high, from -2) plus 25.
    const double middle = -2 + 1284 / 2.0 + 25;
    struct Row {
        const gpu::DisplayObject* button;
        double y;
    };
    // The middle works out as -2 + 642 + 25 = 665, which puts the four buttons at y 175, 505, 825
    // and 1105.
    for (const Row& row : {Row{view.backBtn().get(), -490}, Row{view.saveBtn().get(), -160},
                           Row{view.mossaBtn().get(), 160}, Row{view.tibbetBtn().get(), 440}}) {
        const gpu::Rectangle bounds = row.button->getBounds(view.panel().get());
        SCOPED_TRACE(row.y);
        EXPECT_DOUBLE_EQ(row.button->x(), -153);
        EXPECT_DOUBLE_EQ(row.button->y(), middle + row.y);
        EXPECT_GT(bounds.width, 0);
    }
    // The label sits over the up skin's lower edge.
    const LabelledArrowButton& back = *view.backBtn();
    // The rig's up skin is 160 high, so the label is expected at 80 - 10 = 70 below the button's
    // origin.
    EXPECT_DOUBLE_EQ(back.label()->y(), 160 / 2.0 - 10);
    EXPECT_EQ(back.label()->source(), "Back");
}

TEST(DoneSideMenu, EntryThemesAtOnceSlidesInAndDropsTheDoneStateFromTheHistory) {
    struct Case {
        const char* character;
        double progress;
    };
    for (const Case& c : {Case{"mossa", 0}, Case{"tibbet", 1}}) {
        SCOPED_TRACE(c.character);
        testkit::DoneMenuRig rig;
        DONE_MENU_RIG_REQUIRE_RENDERER(rig);
        // The character is chosen before the entry, because the colour is checked before any time
        // has run: 0 for mossa and 1 for tibbet, with no fade between them.
        rig.characters.selectCharacter(c.character);
        rig.enter();
        EXPECT_TRUE(rig.view->visible());
        EXPECT_EQ(rig.current(), DONE);
        EXPECT_DOUBLE_EQ(rig.view->bg()->progress(), c.progress);
        EXPECT_DOUBLE_EQ(rig.view->panel()->x(), DoneSideMenu::SLIDE_DISTANCE);
        // Both transitions in are complete at once.
        EXPECT_EQ(rig.numTransitionsFinished, 1);
        // A step back from the screen that follows never comes here.
        for (const navigation::State& entry : rig.history.entries()) {
            EXPECT_NE(entry.path(), DONE);
        }
        // Half of the 500 ms slide leaves (1 - 0.5)^5 = 1/32 of the distance still to go.
        rig.run(250);
        EXPECT_GT(rig.view->panel()->x(), 0);
        EXPECT_LT(rig.view->panel()->x(), 50); // a quintic ease-out is nearly there
        // 250 + 260 = 510 ms, just past the end of the slide.
        rig.run(260);
        EXPECT_DOUBLE_EQ(rig.view->panel()->x(), 0);
        EXPECT_DOUBLE_EQ(rig.view->bg()->progress(), c.progress);
    }
}

// Leaving runs the slide back from wherever it stands, and the transition out ends, once, when
// the menu is out: before the slide began, in the middle of it, or at rest.
TEST(DoneSideMenu, LeavingCompletesOnceTheMenuHasSlidOutWhenEverItIsAsked) {
    // The times cover a slide not yet begun, two points within it, and a panel long at rest.
    for (double leaveAtMs : {0.0, 100.0, 400.0, 1000.0}) {
        SCOPED_TRACE(leaveAtMs);
        testkit::DoneMenuRig rig;
        DONE_MENU_RIG_REQUIRE_RENDERER(rig);
        rig.enter();
        rig.run(leaveAtMs);
        const double from = rig.view->panel()->x();
        rig.navigator.request(MAIN);
        if (leaveAtMs == 0) {
            // Still at its start: out at once.
            EXPECT_FALSE(rig.view->visible());
            EXPECT_EQ(rig.numTransitionsFinished, 2);
            continue;
        }
        EXPECT_TRUE(rig.view->visible());
        EXPECT_EQ(rig.numTransitionsFinished, 1);
        rig.run(1);
        // Only the direction is checked: near rest the easing moves the panel by next to nothing
        // in one millisecond, so an equal position has to pass.
        EXPECT_GE(rig.view->panel()->x(), from);
        // Backwards over the time the slide had run, at most its full half-second.
        rig.run(std::min(leaveAtMs, 500.0) + 1);
        EXPECT_FALSE(rig.view->visible());
        EXPECT_EQ(rig.numTransitionsFinished, 2);
        EXPECT_DOUBLE_EQ(rig.view->panel()->x(), DoneSideMenu::SLIDE_DISTANCE);
        EXPECT_EQ(rig.numTransitionsFinished, 2);
        // A further second would bring to light a completion that is reported twice.
        rig.run(1000);
        EXPECT_EQ(rig.numTransitionsFinished, 2);
    }
}

TEST(DoneSideMenu, EveryOutroOfTheViewReportsOnceEvenUnbuiltOrAskedTwice) {
    testkit::DoneMenuRig rig;
    DONE_MENU_RIG_REQUIRE_RENDERER(rig);
    rig.enter();
    rig.run(200);
    int first = 0;
    int second = 0;
    rig.view->outro([&] { ++first; });
    rig.run(50);
    // The second request comes while the first is still sliding out. It must neither replace the
    // first callback nor make it run again, so both counters end at 1.
    rig.view->outro([&] { ++second; });
    rig.run(600);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    DoneSideMenu unbuilt(rig.gestures, *rig.skyframe, text::testkit::engine(), rig.clock);
    int reports = 0;
    // This view was never initialised and has nothing to slide. The callback has to run before
    // outro returns, since no time passes before the check, and a caller waiting for it would
    // otherwise hang.
    unbuilt.outro([&] { ++reports; });
    EXPECT_EQ(reports, 1);
}

TEST(DoneSideMenu, BackPlaysItsLineAndReturnsToPainting) {
    testkit::DoneMenuRig rig;
    DONE_MENU_RIG_REQUIRE_RENDERER(rig);
    rig.enter();
    // The tap aims at the button's bounds on the stage, so the slide has to be over first; 600 ms
    // outlasts its 500.
    rig.run(600);
    rig.tap(*rig.view->backBtn());
    rig.run(600);
    EXPECT_EQ(rig.numTransitionsFinished, 2);
    EXPECT_EQ(rig.sounds.timesOf("R_068").size(), 1u);
    EXPECT_EQ(rig.numSaves, 0);
}

TEST(DoneSideMenu, SaveGreysOutUntilTheNextVisitUnlessTheSaveFails) {
    struct Case {
        bool isSaveOk;
        bool isSaveOfferedAgain;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.isSaveOk);
        testkit::DoneMenuRig rig;
        DONE_MENU_RIG_REQUIRE_RENDERER(rig);
        rig.isSaveOk = c.isSaveOk;
        rig.enter();
        rig.run(600);
        LabelledArrowButton& save = *rig.view->saveBtn();
        rig.tap(save);
        // The rig answers the save request inside the tap itself, so the result has already been
        // handled here and no time needs to run.
        EXPECT_EQ(rig.numSaves, 1);
        EXPECT_EQ(rig.sounds.timesOf("R_067").size(), 1u);
        EXPECT_EQ(save.enabled(), c.isSaveOfferedAgain);
        EXPECT_EQ(save.touchable(), c.isSaveOfferedAgain);
        EXPECT_EQ(save.filter().has_value(), !c.isSaveOfferedAgain);
        EXPECT_TRUE(save.fader()->isShowingFrame1());
        // A greyed button swallows this tap and the count stays at 1; after a failed save the
        // button is live again and the count goes to 2.
        rig.tap(save);
        EXPECT_EQ(rig.numSaves, c.isSaveOfferedAgain ? 2 : 1);

        // The next visit offers Save again.
        rig.tap(*rig.view->backBtn());
        rig.run(600);
        // The reference taken on the first visit is used again, so the view has to keep its button
        // from one visit to the next. Save must be on again at the entry itself, before the slide
        // moves.
        rig.enter();
        EXPECT_TRUE(save.enabled());
        EXPECT_FALSE(save.filter().has_value());
    }
}

// A button switched off while a finger holds it down comes back up, not pressed.
TEST(DoneSideMenu, APressedButtonShowsItsUpSkinOnceSwitchedEitherWay) {
    testkit::DoneMenuRig rig;
    DONE_MENU_RIG_REQUIRE_RENDERER(rig);
    rig.enter();
    rig.run(600);
    LabelledArrowButton& save = *rig.view->saveBtn();
    const gpu::Rectangle bounds = save.getBounds(rig.stage.get());
    // The finger goes down and is never lifted, so the down skin (frame 2) stays until something
    // other than a release takes it away.
    rig.stage->pointerDown({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    EXPECT_TRUE(save.fader()->isShowingFrame2());
    rig.view->setSaveEnabled(false);
    EXPECT_TRUE(save.fader()->isShowingFrame1());
    rig.stage->pointerDown({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    EXPECT_TRUE(save.fader()->isShowingFrame1()); // untouchable
    rig.view->setSaveEnabled(true);
    EXPECT_TRUE(save.fader()->isShowingFrame1());
    // Zero progress means that the fader has arrived at the up skin and is not still fading
    // towards it.
    EXPECT_DOUBLE_EQ(save.fader()->progress(), 0);
}

// The character answers first; only then is the canvas cleared, the character chosen and the
// painting screen asked for, whichever character was chosen before.
TEST(DoneSideMenu, ACharacterButtonPlaysItsClipThenStartsANewPictureWithIt) {
    struct Case {
        const char* selected;
        bool isTibbet;
        const char* snort;
        const char* chosen;
    };
    // The cases are a change of character, the character already chosen, and a change the other
    // way. The middle one shows that choosing the same character again still starts a new picture.
    for (const Case& c : {Case{"tibbet", false, "button_mossa_snort", "mossa"},
                          Case{"mossa", false, "button_mossa_snort", "mossa"},
                          Case{"mossa", true, "button_tibbet_snort", "tibbet"}}) {
        SCOPED_TRACE(std::string(c.selected) + " then " + c.chosen);
        testkit::DoneMenuRig rig;
        DONE_MENU_RIG_REQUIRE_RENDERER(rig);
        rig.characters.selectCharacter(c.selected);
        // A finished stroke marks the canvas as modified. The case rests on that, so the ASSERT
        // ends the test if it does not hold.
        rig.canvasModel.onDrawEnded.dispatch(false);
        ASSERT_TRUE(rig.canvasModel.isModified());
        rig.enter();
        rig.run(600);
        // The two buttons have different types, and the conditional needs one common type to yield
        // a reference.
        donemenu::CharacterButton& button =
            c.isTibbet ? static_cast<donemenu::CharacterButton&>(*rig.view->tibbetBtn())
                       : static_cast<donemenu::CharacterButton&>(*rig.view->mossaBtn());
        rig.tap(button);
        EXPECT_EQ(rig.sounds.timesOf(c.snort).size(), 1u);
        EXPECT_FALSE(button.enabled());
        EXPECT_TRUE(button.character()->isPlaying());
        // At 24 frames a second 500 ms is frame 12 of 20, so the clip is still running: nothing
        // may be cleared yet, and only the entry counts as finished.
        rig.run(500);
        EXPECT_EQ(rig.numTransitionsFinished, 1);
        EXPECT_EQ(rig.numClears, 0);
        // The clip lasts 20 / 24 s, about 833 ms, and 500 + 400 = 900 ms is past its end.
        rig.run(400); // 20 frames at 24 a second
        EXPECT_EQ(rig.numClears, 1);
        EXPECT_EQ(rig.characters.selectedCharacterId(), c.chosen);
        EXPECT_TRUE(button.enabled());
        EXPECT_EQ(button.character()->currentFrame(), 0);
        // The clip is rewound and off the juggler, so it takes no more time and the next tap can
        // play it from its first frame.
        EXPECT_FALSE(rig.juggler.contains(button.character().get()));
        rig.run(600);
        EXPECT_EQ(rig.numTransitionsFinished, 2);
    }
}

} // namespace
} // namespace app
