/*
 * Checks the drawer handle at the right edge of the painting screen: where it stands, who gets a
 * tap on it, the colour of its line and when it is hidden. The lower drawer's position and the
 * selected character arrive as signals, and the mediator turns them into moves and tints of the
 * view. A tap goes the other way, from the gesture manager through the view to the click signal.
 * Tints and the delayed hide run on the manual clock. The native and GPU stages share one gesture
 * manager, so the tests can see what a tap does to both layers.
 */
#include "app/view/surface/handle/DrawerHandlesMediator.h"

#include "app/assets/clips/ui/Curveline01FC.h"
#include "app/assets/clips/ui/HandleFC.h"
#include "app/model/ResolutionModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/signals/drawer/lower/DrawerHandleClick.h"
#include "app/signals/drawer/lower/LowerDrawerSetX.h"
#include "app/signals/model/CharacterSelectionChanged.h"
#include "app/view/surface/components/SuperSimpleButton.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/GpuTouchHitTester.h"
#include "platform/gestures/NativeInputAdapter.h"
#include "platform/gpu/Stage.h"
#include "platform/native/Stage.h"
#include "platform/navigation/StateBinding.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/tween/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace app {
namespace {

constexpr double STAGE_WIDTH = 1920;
constexpr double STAGE_HEIGHT = 1280;

// "/modal/" as a dynamic state, with no objects.
class ModalBinding : public navigation::StateBinding {
public:
    // Marked dynamic, so a request for it lays the modal over the painting state and `isDynamic`
    // becomes true.
    ModalBinding() : StateBinding({navigation::State("/modal/")}, false) { markDynamic(); }

protected:
    navigation::StateRoles make() override { return {}; }
};

// The handle and its mediator on a 1920 x 1280 stage, both layers wired to one gesture manager
// as the app wires them, a navigator in the painting state that can lay a modal over it, and a
// manual clock.
class DrawerHandlesTest : public ::testing::Test {
protected:
    // The bindings go in before the navigator starts in the painting state, so that the modal can
    // be requested later.
    DrawerHandlesTest() {
        gestures.setInputAdapter(std::make_unique<gestures::NativeInputAdapter>(nativeStage));
        gestures.addHitTester(std::make_unique<gestures::GpuTouchHitTester>(gpuStage), -1);
        resolution.init({0, 0, STAGE_WIDTH, STAGE_HEIGHT}, int(STAGE_WIDTH), int(STAGE_HEIGHT),
                        ResolutionModel::SCALE_SHOW_ALL);
        bindings.push_back(std::make_unique<ModalBinding>());
        navigator.setBindings(&bindings);
        navigator.start("/bg/main_screen/");
        // The GPU stage's flag is noted while the click is being dispatched. Read after the tap it
        // would be true again, so this is the one place where the blocked state can be seen. The
        // list's length also counts the clicks.
        drawerHandleClick.add(signals::ListenerKey(this, 0),
                              [this] { gpuTouchableOnClick.push_back(gpuStage->touchable()); });
    }
    // The navigator was given a plain pointer to `bindings` and drops it here, before any member
    // is destroyed.
    ~DrawerHandlesTest() override { navigator.setBindings(nullptr); }

    // The mediator is set up but not entered, so a test can look at the handle while it is still
    // hidden. Tests that need it on screen call `enter`.
    void SetUp() override {
        nativeStage->addChild(view);
        mediator.initialize();
    }
    // Takes stage units, so callers work out the point from `handleStageX` after the drawer has
    // moved.
    void tap(double x, double y) {
        gestures.pointerDown({x, y});
        gestures.pointerUp({x, y});
    }
    void enter() {
        mediator.transitionIn([] {});
    }
    // The tint lives in the line's colour transform, so it is read from there and not from what is
    // drawn.
    uint32_t lineColour() const { return view->line()->colorTransform().color(); }
    // Where the handle's clip stands, in stage units.
    double handleStageX() const { return view->x() + DrawerHandles::HANDLE_X; }

    // Each member is built from those above it: the view takes the gestures, the clock's tweens
    // and the GPU stage, and the mediator takes the view. The mediator stays last, which also
    // makes it the first to be destroyed.
    tween::Clock clock;
    std::shared_ptr<native::Stage> nativeStage =
        std::make_shared<native::Stage>(int(STAGE_WIDTH), int(STAGE_HEIGHT));
    std::shared_ptr<gpu::Stage> gpuStage =
        std::make_shared<gpu::Stage>(int(STAGE_WIDTH), int(STAGE_HEIGHT));
    gestures::GestureManager gestures{clock};
    ResolutionModel resolution;
    navigation::StateBindingList bindings;
    navigation::StateNavigator navigator;
    LowerDrawerSetX lowerDrawerSetX;
    CharacterSelectionChanged characterSelectionChanged;
    CharacterModel characters{characterSelectionChanged};
    DrawerHandleClick drawerHandleClick;
    std::vector<bool> gpuTouchableOnClick;
    std::shared_ptr<DrawerHandles> view =
        std::make_shared<DrawerHandles>(gestures, clock.tweens(), gpuStage);
    DrawerHandlesMediator mediator{view,
                                   resolution,
                                   lowerDrawerSetX,
                                   characters,
                                   characterSelectionChanged,
                                   drawerHandleClick,
                                   navigator,
                                   clock};
};

TEST_F(DrawerHandlesTest, StartsHiddenAtTheTopRightCornerWithTheLineOverTheHandle) {
    EXPECT_FALSE(view->visible());
    EXPECT_DOUBLE_EQ(view->x(), STAGE_WIDTH);
    EXPECT_DOUBLE_EQ(view->y(), 0);
    // The order of the children is the order of drawing: the line is second and so lies over the
    // handle.
    ASSERT_EQ(view->numChildren(), 2);
    EXPECT_EQ(view->getChildAt(0), view->handleButton());
    EXPECT_EQ(view->getChildAt(1), view->line());
    // The line spans the visible area, margins included, centred on the handle.
    const double areaHeight = resolution.getAdjustedStageArea("right", "top").height;
    EXPECT_DOUBLE_EQ(view->line()->scaleY(), areaHeight / Curveline01FC::NATURAL_HEIGHT);
    // The middle is rounded down to a whole unit, so an odd area height does not leave the line on
    // a half one.
    EXPECT_DOUBLE_EQ(view->line()->y(), std::floor(areaHeight / 2));
    EXPECT_TRUE(view->line()->cacheAsBitmap());
    EXPECT_TRUE(view->handleButton()->cacheAsBitmap());
}

TEST_F(DrawerHandlesTest, FollowsTheLowerDrawerAlsoWhileHidden) {
    // The handle's distance from the right edge is 340 minus the drawer's position: -80 gives 420
    // and -360 gives 700. The values go out, back and to 0, so the place has to come from the
    // latest value alone and not add up.
    for (const auto& [drawerX, fromRightEdge] : {std::pair{-80.0, 420.0}, std::pair{-360.0, 700.0},
                                                 std::pair{-200.0, 540.0}, std::pair{0.0, 340.0}}) {
        SCOPED_TRACE(drawerX);
        // The mediator has not been entered, yet the move happens at once and without a tick. The
        // handle is therefore in the right place when it is shown.
        lowerDrawerSetX.dispatch(drawerX);
        EXPECT_DOUBLE_EQ(STAGE_WIDTH - handleStageX(), fromRightEdge);
        EXPECT_DOUBLE_EQ(view->y(), 0);
    }
}

TEST_F(DrawerHandlesTest, EachTapDispatchesTheClickOnceWithTheGpuStageUntouchable) {
    enter();
    lowerDrawerSetX.dispatch(-80);
    const double y = STAGE_HEIGHT / 2;
    // With the drawer at -80 the handle's clip stands at 1500, so both taps land at 1460, on the
    // handle at half the stage's height.
    tap(handleStageX() - 40, y);
    tap(handleStageX() - 40, y);
    EXPECT_EQ(gpuTouchableOnClick, (std::vector<bool>{false, false}));
    // The block lasts only for the click; afterwards the GPU layer can be touched again.
    EXPECT_TRUE(gpuStage->touchable());
    // The handle moved with the drawer, and so does its tap target.
    lowerDrawerSetX.dispatch(-360);
    tap(handleStageX() - 40, y);
    EXPECT_EQ(gpuTouchableOnClick.size(), 3u);
    // Beside the handle nothing happens.
    tap(handleStageX() - 200, y);
    EXPECT_EQ(gpuTouchableOnClick.size(), 3u);
}

TEST_F(DrawerHandlesTest, ATouchOnTheLineFallsThroughToWhatLiesBeneath) {
    // A button under the whole overlay, behind the handle.
    auto beneath = std::make_shared<components::surface::SuperSimpleButton>(gestures);
    // The button has no shape of its own, so a filled rectangle over the whole stage gives the
    // touches something to hit.
    beneath->graphics().beginFill(0xFF0000);
    beneath->graphics().drawRect(0, 0, STAGE_WIDTH, STAGE_HEIGHT);
    beneath->graphics().endFill();
    // Index 0 puts it below the view added in `SetUp`, so it gets only the taps the view lets
    // through.
    nativeStage->addChildAt(beneath, 0);
    int beneathTaps = 0;
    beneath->onTrigger().add(signals::ListenerKey(this, 1), [&](auto&) { ++beneathTaps; });
    enter();
    lowerDrawerSetX.dispatch(-80);

    // The line runs down the full height but takes no touches: at y 100 the button beneath gets
    // the tap and the drawer gets no click.
    tap(handleStageX(), 100); // on the line, far from the handle
    EXPECT_EQ(beneathTaps, 1);
    EXPECT_TRUE(gpuTouchableOnClick.empty());
    // Where the line lies over the handle's end, the handle takes the tap.
    tap(handleStageX() - HandleFC::INSET - 2, STAGE_HEIGHT / 2);
    EXPECT_EQ(beneathTaps, 1);
    EXPECT_EQ(gpuTouchableOnClick.size(), 1u);
}

TEST_F(DrawerHandlesTest, EntersWithTheSelectedCharactersColourAndTintsToANewOneOverTheGivenTime) {
    characters.selectCharacter("tibbet");
    // Entering sets the colour of the character selected before, without a tick.
    enter();
    EXPECT_TRUE(view->visible());
    EXPECT_EQ(lineColour(), DrawerHandles::BLUE);

    characters.selectCharacter("mossa");
    // A change while on screen starts a tint of 300 ms. Nothing shows before the first tick,
    // halfway at 150 ms the colour is neither of the two, and after another 150 it is the new one.
    EXPECT_EQ(lineColour(), DrawerHandles::BLUE);
    clock.tick(150);
    EXPECT_NE(lineColour(), DrawerHandles::BLUE);
    EXPECT_NE(lineColour(), DrawerHandles::PINK);
    clock.tick(150);
    EXPECT_EQ(lineColour(), DrawerHandles::PINK);

    // A change halfway is taken over by the next, which ends on its own colour.
    view->goBlue(0.3);
    clock.tick(100);
    // The blue tint has 200 ms left here. Two tints running together would fight over the line, so
    // the pink one has to end it.
    view->goPink(0.3);
    clock.tick(300);
    EXPECT_EQ(lineColour(), DrawerHandles::PINK);
    // A time of 0 sets the colour inside the call, with no tick needed.
    view->goBlue(0);
    EXPECT_EQ(lineColour(), DrawerHandles::BLUE);
}

TEST_F(DrawerHandlesTest, IgnoresCharacterChangesOnceThePaintingStateIsLeft) {
    enter();
    // No character has been selected in this test, and the line is pink on entry.
    EXPECT_EQ(lineColour(), DrawerHandles::PINK);
    mediator.transitionOut([] {});
    EXPECT_TRUE(view->visible()); // until the navigator has finished the transition
    navigator.onTransitionFinished.dispatch();
    EXPECT_FALSE(view->visible());
    // The mediator stops listening once it is left, so the line keeps its old colour even after
    // time for a whole tint has passed.
    characters.selectCharacter("tibbet");
    clock.tick(500);
    EXPECT_EQ(lineColour(), DrawerHandles::PINK);
}

TEST_F(DrawerHandlesTest, AModalHidesTheHandleATenthOfASecondLaterAndItsQuickRemovalKeepsItShown) {
    enter();
    navigator.request("/modal/");
    ASSERT_TRUE(navigator.isDynamic());
    // Both paths are empty here and below, so whether to hide or show has to be read from the
    // navigator's dynamic state.
    mediator.updateState("", "");
    clock.tick(99);
    EXPECT_TRUE(view->visible());
    clock.tick(1);
    EXPECT_FALSE(view->visible());

    navigator.removeDynamic();
    mediator.updateState("", "");
    // Hiding waits 100 ms, but showing again does not: the handle is back without a tick.
    EXPECT_TRUE(view->visible());

    navigator.request("/modal/");
    mediator.updateState("", "");
    // The modal goes when half of the delay has passed. The hide already set has to be called off,
    // or it would come 50 ms later with no modal in sight.
    clock.tick(50);
    navigator.removeDynamic();
    mediator.updateState("", "");
    clock.tick(500);
    EXPECT_TRUE(view->visible());
}

TEST_F(DrawerHandlesTest, APendingHideDiesWithTheMediator) {
    // The view is held out here so that it outlives the mediator and can still be looked at. The
    // fixture's own mediator hears the same signals but drives another view.
    auto other = std::make_shared<DrawerHandles>(gestures, clock.tweens(), gpuStage);
    {
        DrawerHandlesMediator shortLived{other,
                                         resolution,
                                         lowerDrawerSetX,
                                         characters,
                                         characterSelectionChanged,
                                         drawerHandleClick,
                                         navigator,
                                         clock};
        shortLived.initialize();
        shortLived.transitionIn([] {});
        navigator.request("/modal/");
        shortLived.updateState("", "");
    }
    // The hide was due 100 ms after the modal came, and by then the mediator is gone. A delayed
    // call that outlived it would run on a destroyed object.
    clock.tick(200);
    EXPECT_TRUE(other->visible());
    // The drawer's signal must have lost its listener too: the view stays at 1920, where it was
    // first placed.
    lowerDrawerSetX.dispatch(-80);
    EXPECT_DOUBLE_EQ(other->x(), STAGE_WIDTH);
}

} // namespace
} // namespace app
