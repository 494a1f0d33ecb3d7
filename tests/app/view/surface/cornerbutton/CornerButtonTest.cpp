/*
 * Checks which of two corner buttons, settings or close, is shown for a navigation state, how one
 * is swapped for the other, and when they accept taps. A tap changes the navigator's state, but
 * the tests hand the new path to the mediator themselves through `update`, and only then does the
 * view start a swap. The swap runs on tweens that advance when the manual clock is ticked. Tests
 * therefore follow the order request or tap, `update`, then `settle` or an exact tick. The
 * character signal changes the look of the buttons independently of which one is shown.
 */
#include "app/view/surface/cornerbutton/CornerButtonMediator.h"

#include "app/assets/clips/ui/BgFC.h"
#include "app/assets/clips/ui/CloseFC.h"
#include "app/assets/clips/ui/SettingsFC.h"
#include "app/model/ResolutionModel.h"
#include "app/signals/model/CharacterSelectionChanged.h"
#include "app/view/surface/cornerbutton/CloseButton.h"
#include "app/view/surface/cornerbutton/SettingsButton.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/NativeInputAdapter.h"
#include "platform/native/Stage.h"
#include "platform/navigation/StateBinding.h"
#include "platform/navigation/StateHistory.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/tween/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace app {
namespace {

constexpr double STAGE_WIDTH = 1920;
constexpr double STAGE_HEIGHT = 1280;
const std::string HOME = "/bg/home_screen/";
const std::string MAIN = "/bg/main_screen/";
const std::string HELP = "/bg/help_screen/";
const std::string SETTINGS = "/modal/bg/settings/";

// The settings modal as a dynamic state, with no objects.
class SettingsBinding : public navigation::StateBinding {
public:
    // Marking the binding dynamic lets the navigator lay this state over the current screen
    // instead of replacing it; that is what `isDynamic` and `removeDynamic` are about in the
    // tests.
    SettingsBinding() : StateBinding({navigation::State(SETTINGS)}, false) { markDynamic(); }

protected:
    navigation::StateRoles make() override { return {}; }
};

// The corner button and its mediator on a 1920 x 1280 stage with touches, a navigator started
// on the home screen that can lay the settings modal over it, its history, and a manual clock.
class CornerButtonTest : public ::testing::Test {
protected:
    // The bindings are handed over before the navigator starts. The modal can then be requested
    // over the home screen by any test.
    CornerButtonTest() {
        gestures.setInputAdapter(std::make_unique<gestures::NativeInputAdapter>(nativeStage));
        resolution.init({0, 0, STAGE_WIDTH, STAGE_HEIGHT}, int(STAGE_WIDTH), int(STAGE_HEIGHT),
                        ResolutionModel::SCALE_SHOW_ALL);
        bindings.push_back(std::make_unique<SettingsBinding>());
        navigator.setBindings(&bindings);
        navigator.start(HOME);
    }
    // The navigator was given a plain pointer to `bindings`. It lets go of the list here, while
    // every member is still alive.
    ~CornerButtonTest() override { navigator.setBindings(nullptr); }

    // The view goes on the stage first, so that taps can reach it. The mediator is then set up and
    // entered, but no state has been passed on yet, which is why neither button is active at the
    // start of a test.
    void SetUp() override {
        nativeStage->addChild(view);
        mediator.initialize();
        mediator.transitionIn([] {});
    }
    // Takes the place of the navigator's notice to the mediator. A request alone leaves the
    // buttons as they are until this is called with the path.
    void update(const std::string& full) { mediator.updateState("", full); }
    // Lets every swap run to its end.
    void settle() { clock.tick(1000); }
    // The button's position is relative to the view, so both are added to get the stage point.
    void tap(const CornerButton::Button& button) {
        const native::Point at{view->x() + button.x(), view->y() + button.y()};
        gestures.pointerDown(at);
        gestures.pointerUp(at);
    }
    // Shown and hidden are the two ends of a swap. A button in the middle of one is neither, so a
    // failed `isShown` does not mean that it is hidden.
    bool isShown(const CornerButton::Button& button) const {
        return button.visible() && button.alpha() == 1 && button.scaleX() == 1 &&
               button.scaleY() == 1;
    }
    bool isHidden(const CornerButton::Button& button) const {
        return !button.visible() && button.alpha() == 0 &&
               button.scaleX() == CornerButton::HIDDEN_SCALE;
    }
    std::string currentPath() const { return navigator.currentState().path(); }

    // Members are built from top to bottom, and the later ones take the earlier ones: the gestures
    // need the clock, the history needs the navigator, and the mediator needs nearly everything.
    // It stays last, so it is also the first to be destroyed.
    tween::Clock clock;
    std::shared_ptr<native::Stage> nativeStage =
        std::make_shared<native::Stage>(int(STAGE_WIDTH), int(STAGE_HEIGHT));
    gestures::GestureManager gestures{clock};
    ResolutionModel resolution;
    navigation::StateBindingList bindings;
    navigation::StateNavigator navigator;
    navigation::StateHistory history{navigator};
    CharacterSelectionChanged characterSelectionChanged;
    std::shared_ptr<CornerButton> view = std::make_shared<CornerButton>(gestures, clock.tweens());
    CornerButtonMediator mediator{view, resolution, characterSelectionChanged, navigator, history};
};

TEST_F(CornerButtonTest, StartsWithBothButtonsHiddenInTheirCornersAndNoneActive) {
    EXPECT_DOUBLE_EQ(view->x(), 0);
    EXPECT_DOUBLE_EQ(view->y(), 0);
    // Both buttons already stand in place while hidden, so a swap only has to change scale, alpha
    // and visibility.
    const auto& settings = *view->settingsButton();
    const auto& close = *view->closeButton();
    EXPECT_EQ(view->activeButton(), nullptr);
    EXPECT_TRUE(isHidden(settings));
    EXPECT_TRUE(isHidden(close));
    EXPECT_DOUBLE_EQ(settings.x(), 140);
    EXPECT_DOUBLE_EQ(settings.y(), 120);
    // The area reaches 2 units past the screen, so close stands 138 units from its right edge.
    EXPECT_DOUBLE_EQ(STAGE_WIDTH - close.x(), 138);
    EXPECT_DOUBLE_EQ(close.y(), 120);
    EXPECT_TRUE(settings.fader()->isShowingFrame1());
    EXPECT_TRUE(close.fader()->isShowingFrame1());
}

TEST_F(CornerButtonTest, EachLookIsTheBackgroundUnderTheIconBothAtTheLooksFrame) {
    // The icon argument is a null pointer that is never read; only its type counts, as the class
    // the upper child must have. A failed ASSERT leaves this lambda, not the whole test, so the
    // other button is still checked.
    auto check = [](const CornerButton::Button& button, const auto* icon) {
        for (int frame : {1, 2}) {
            SCOPED_TRACE(frame);
            const auto& look = frame == 1 ? button.fader()->frame1() : button.fader()->frame2();
            const auto* sprite = dynamic_cast<const native::Sprite*>(look.get());
            ASSERT_NE(sprite, nullptr);
            ASSERT_EQ(sprite->numChildren(), 2);
            const auto* background = dynamic_cast<const BgFC*>(sprite->getChildAt(0).get());
            const auto* front = dynamic_cast<decltype(icon)>(sprite->getChildAt(1).get());
            ASSERT_NE(background, nullptr);
            ASSERT_NE(front, nullptr);
            EXPECT_EQ(background->currentFrame(), frame);
            EXPECT_EQ(front->currentFrame(), frame);
        }
    };
    check(*view->settingsButton(), static_cast<const SettingsFC*>(nullptr));
    check(*view->closeButton(), static_cast<const CloseFC*>(nullptr));
}

TEST_F(CornerButtonTest, EachStatePicksItsButtonAndOthersChangeNothing) {
    struct Case {
        std::string full;
        bool isModal;
        std::string expected; // "settings", "close" or "" for what was there before
    };
    // Each state is entered from both buttons, since a state that keeps the present button can
    // only be told from one that picks it by trying both. The modal path drops the first slash of
    // `SETTINGS`, giving "/bg/home_screen/modal/bg/settings/".
    for (const auto& [full, isModal, expected] :
         {Case{HOME, false, "settings"}, Case{MAIN, false, "settings"}, Case{HELP, false, "close"},
          Case{"/bg/done_screen/", false, ""}, Case{HOME + SETTINGS.substr(1), true, "close"}}) {
        SCOPED_TRACE(full);
        for (const auto& before : {std::string("settings"), std::string("close")}) {
            // The modal case leaves its modal open, so it is removed before the next starting
            // point is set.
            navigator.removeDynamic();
            update(before == "settings" ? HOME : HELP);
            if (isModal) {
                // The navigator has to hold the modal too, so that its state agrees with the path
                // passed on below.
                navigator.request(SETTINGS);
                ASSERT_TRUE(navigator.isDynamic());
            }
            update(full);
            settle();
            const std::string shown = expected.empty() ? before : expected;
            const std::shared_ptr<CornerButton::Button> active =
                shown == "settings" ? std::shared_ptr<CornerButton::Button>(view->settingsButton())
                                    : std::shared_ptr<CornerButton::Button>(view->closeButton());
            EXPECT_EQ(view->activeButton(), active);
            EXPECT_TRUE(isShown(*view->activeButton()));
        }
    }
}

TEST_F(CornerButtonTest, ASwapShrinksTheOldButtonOverHalfASecondAndGrowsTheNewOneAFifthLater) {
    update(HOME);
    settle();
    const auto& settings = *view->settingsButton();
    const auto& close = *view->closeButton();
    navigator.request(SETTINGS);
    // The close button becomes the active one at once, before any of the swap has run.
    update(currentPath());
    EXPECT_EQ(view->activeButton(), view->closeButton());

    // The ticks stand 1 ms before and after each limit: at 199 the new button still waits, at 201
    // it is there, at 499 the old one is still visible, and at 501 it is gone.
    clock.tick(199);
    EXPECT_TRUE(settings.visible());
    EXPECT_LT(settings.alpha(), 1);
    EXPECT_FALSE(close.visible());
    clock.tick(2);
    EXPECT_TRUE(close.visible());
    clock.tick(298); // 499 ms
    EXPECT_TRUE(settings.visible());
    clock.tick(2);
    EXPECT_TRUE(isHidden(settings));
    EXPECT_FALSE(isShown(close));
    clock.tick(199); // 700 ms: the new button's half second ends
    EXPECT_TRUE(isShown(close));

    // Closing the modal brings settings back the same way.
    history.back();
    EXPECT_FALSE(navigator.isDynamic());
    update(currentPath());
    clock.tick(201);
    EXPECT_TRUE(settings.visible());
    clock.tick(500);
    EXPECT_TRUE(isHidden(close));
    EXPECT_TRUE(isShown(settings));
}

TEST_F(CornerButtonTest, TwoQuickUpdatesForTheSameButtonAnimateItOnce) {
    update(HOME);
    settle();
    update(HELP);
    // The close button started at 200 ms, so it is 200 ms into its half second when the same state
    // is passed on again.
    clock.tick(400); // close is growing in
    const double alphaThen = view->closeButton()->alpha();
    update(HELP);
    clock.tick(1);
    EXPECT_GE(view->closeButton()->alpha(), alphaThen - 0.05); // not restarted from 0
    // This reaches 700 ms, the end of the first swap. One started afresh at 400 ms would still be
    // running.
    clock.tick(299);
    EXPECT_TRUE(isShown(*view->closeButton()));
    EXPECT_TRUE(isHidden(*view->settingsButton()));
}

TEST_F(CornerButtonTest, ASwapBackBeforeTheFirstHasEndedTakesItOver) {
    update(HOME);
    settle();
    update(HELP);
    // At 100 ms the settings button is shrinking and the close button still waits for its start at
    // 200. The swap back has to call off that waiting start as well, or the close button would
    // appear later beside the settings button.
    clock.tick(100);
    update(HOME);
    settle();
    EXPECT_TRUE(isShown(*view->settingsButton()));
    EXPECT_TRUE(isHidden(*view->closeButton()));
}

// The character id picks the look: "tibbet" leads to the second frame and "mossa" to the first,
// while an id that is neither changes nothing. A hidden button needs no fade, so it stands at its
// new look without a tick.
TEST_F(CornerButtonTest, TheThemeFadesTheShownButtonOverASecondAndSwitchesTheOtherAtOnce) {
    update(HELP);
    settle();
    const auto& settings = *view->settingsButton()->fader();
    const auto& close = *view->closeButton()->fader();

    characterSelectionChanged.dispatch("tibbet");
    EXPECT_DOUBLE_EQ(settings.progress(), 1);
    EXPECT_LT(close.progress(), 1);
    clock.tick(500);
    EXPECT_GT(close.progress(), 0);
    EXPECT_LT(close.progress(), 1);
    clock.tick(500);
    EXPECT_DOUBLE_EQ(close.progress(), 1);

    // The unknown id comes while both buttons show the second frame, so any reaction to it would
    // be seen.
    characterSelectionChanged.dispatch("somebody");
    clock.tick(1000);
    EXPECT_TRUE(settings.isShowingFrame2());
    EXPECT_TRUE(close.isShowingFrame2());

    characterSelectionChanged.dispatch("mossa");
    EXPECT_DOUBLE_EQ(settings.progress(), 0);
    clock.tick(1000);
    EXPECT_DOUBLE_EQ(close.progress(), 0);
}

TEST_F(CornerButtonTest, TapsRequestTheSettingsModalAndStepBack) {
    update(HOME);
    settle();
    tap(*view->settingsButton());
    ASSERT_TRUE(navigator.isDynamic());
    EXPECT_TRUE(navigator.currentState().contains(SETTINGS));

    // The tap has only opened the modal in the navigator. Without this step the settings button
    // would stay and there would be no close button to tap.
    update(currentPath());
    settle();
    tap(*view->closeButton());
    EXPECT_FALSE(navigator.isDynamic());
    EXPECT_EQ(currentPath(), HOME);
}

// A child taps close twice: the second tap lands on the close button as it fades out, and
// must not step back a second time (from home, to a screen already left).
TEST_F(CornerButtonTest, AButtonTakesNoTapFromTheStartOfItsFadeOutUntilItIsActiveAgain) {
    // Puts a screen behind home in the history. A wrong second step back would then land on the
    // intro and be noticed.
    navigator.request("/bg/intro/");
    navigator.request(HOME);
    update(HOME);
    settle();
    tap(*view->settingsButton());
    update(currentPath());
    settle();

    tap(*view->closeButton());
    ASSERT_EQ(currentPath(), HOME);
    update(currentPath());
    clock.tick(100);
    // Were the button already invisible, the next tap would miss it for that reason and prove
    // nothing about the fade.
    ASSERT_TRUE(view->closeButton()->visible()); // still fading out
    tap(*view->closeButton());
    EXPECT_EQ(currentPath(), HOME);
    // Now 250 ms into the swap, the settings button has been growing for 50 ms. Being active is
    // enough to take a tap; it need not be at full size.
    clock.tick(150);
    tap(*view->settingsButton()); // growing in, the active button
    ASSERT_TRUE(navigator.isDynamic());

    update(currentPath());
    settle();
    tap(*view->closeButton()); // active again
    EXPECT_EQ(currentPath(), HOME);
}

// The settings button is fully shown here and still refuses the tap, so being visible is not the
// only condition. On the home screen no such wait applies.
TEST_F(CornerButtonTest, TakesNoTapWhileThePaintingScreenIsEntering) {
    update(MAIN);
    settle();
    tap(*view->settingsButton());
    EXPECT_FALSE(navigator.isDynamic());

    // Dispatched by hand, as the navigator does at the end of a transition; it opens the buttons
    // to touches.
    navigator.onTransitionFinished.dispatch();
    tap(*view->settingsButton());
    EXPECT_TRUE(navigator.isDynamic());
}

TEST_F(CornerButtonTest, StaysShownWhenLeftUntilTheTransitionHasFinished) {
    update(MAIN);
    settle();
    bool isOutroReported = false;
    mediator.transitionOut([&] { isOutroReported = true; });
    // The outro reports inside the call, so the navigator is not kept waiting, while the view
    // itself stays until the transition has ended.
    EXPECT_TRUE(isOutroReported);
    EXPECT_TRUE(view->visible());
    navigator.onTransitionFinished.dispatch();
    EXPECT_FALSE(view->visible());
    // Touches are back on once the view is hidden, so a block left from the entry cannot last into
    // the next one.
    EXPECT_TRUE(view->mouseChildren());
    // The active button is kept across the hide.
    EXPECT_EQ(view->activeButton(), view->settingsButton());
}

} // namespace
} // namespace app
