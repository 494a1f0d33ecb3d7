#include "app/view/CanvasReplacerMediator.h"

#include "app/signals/drawer/lower/LowerDrawerTransition.h"
#include "tests/app/model/canvas/CanvasRig.h"
#include "tests/platform/gpu/HeadlessWindow.h"

#include "platform/gpu/RenderDevice.h"
#include "platform/gpu/Stage.h"
#include "platform/native/BitmapData.h"

#include <gtest/gtest.h>

#include <memory>

namespace app {
namespace {

// The replacer over a 164 x 164 area on the software renderer.
class CanvasReplacerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.isReady()) << window.error();
        mediator.initialize();
    }
    void touch(gpu::TouchPhase phase) {
        gpu::TouchEvent event;
        event.phase = phase;
        event.target = view.get();
        event.currentTarget = view.get();
        view->onTouch().dispatch(event);
    }

    gpu::testkit::HeadlessWindow window{64, 64};
    gpu::RenderDevice device{window.renderer()};
    tween::Clock clock;
    testkit::CanvasRig canvasRig{580, 160};
    // The model reads it too: it shows the canvas over the open drawer only for a touch here.
    LowerDrawerTransition& lowerDrawerTransition = canvasRig.lowerDrawerTransition;
    std::shared_ptr<CanvasReplacer> view = std::make_shared<CanvasReplacer>(device);
    CanvasReplacerMediator mediator{view, canvasRig.model, lowerDrawerTransition,
                                    canvasRig.navigator, clock};
};

TEST_F(CanvasReplacerTest, CoversTheAreaWithATransparentPlaceholderAndThenEachSnapshot) {
    const auto& image = view->image();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->texture().page()->width(), 41);
    EXPECT_DOUBLE_EQ(image->scaleX(), 4);
    const auto placeholder = image->texture().page();

    canvasRig.snapshotUpdated.dispatch(native::BitmapData::create(40, 40, true, 0xFF00FF00));
    EXPECT_TRUE(placeholder->isReleased());
    EXPECT_EQ(image->texture().page()->width(), 40);
    EXPECT_DOUBLE_EQ(image->localBounds().width, 40);

    // A released bitmap gives no texture: the picture there stays.
    auto released = native::BitmapData::create(8, 8, true, 0);
    released->dispose();
    const auto shown = image->texture().page();
    canvasRig.snapshotUpdated.dispatch(released);
    EXPECT_EQ(image->texture().page(), shown);
    EXPECT_FALSE(shown->isReleased());
}

TEST_F(CanvasReplacerTest, ShowsAtOnceWhenTheCanvasHidesAndGoesATenthOfASecondAfterItShows) {
    canvasRig.model.show();
    canvasRig.model.hide();
    EXPECT_DOUBLE_EQ(view->alpha(), 1);
    canvasRig.model.show();
    clock.tick(99);
    EXPECT_DOUBLE_EQ(view->alpha(), 1);
    clock.tick(1);
    EXPECT_DOUBLE_EQ(view->alpha(), 0);
}

TEST_F(CanvasReplacerTest, AFingerDownBringsTheCanvasBackOnlyWithTheDrawerFullyOpen) {
    canvasRig.model.show();
    canvasRig.model.hide();
    canvasRig.takeJournal();
    lowerDrawerTransition.dispatch(LowerDrawerTransition::OPEN);
    touch(gpu::TouchPhase::Began);
    EXPECT_FALSE(canvasRig.model.visible());

    lowerDrawerTransition.dispatch(LowerDrawerTransition::OPEN_COMPLETE);
    touch(gpu::TouchPhase::Moved);
    EXPECT_FALSE(canvasRig.model.visible());
    touch(gpu::TouchPhase::Began);
    EXPECT_TRUE(canvasRig.model.visible());
    EXPECT_EQ(canvasRig.takeJournal(), (std::vector<std::string>{"visible", "attach"}));
    // Shown, the canvas takes the touches itself.
    touch(gpu::TouchPhase::Began);
    EXPECT_TRUE(canvasRig.takeJournal().empty());
}

// A finger on the picture while the screens change must not bring the canvas in: the replacer
// takes touches again only once the transition into the painting state has finished.
TEST_F(CanvasReplacerTest, TakesNoTouchesDuringItsIntro) {
    gpu::Stage stage(200, 200);
    stage.addChild(view);
    mediator.transitionIn([] {});
    canvasRig.model.show();
    lowerDrawerTransition.dispatch(LowerDrawerTransition::OPEN_COMPLETE);
    canvasRig.model.hide();
    canvasRig.takeJournal();

    EXPECT_FALSE(stage.pointerDown({40, 40}));
    stage.pointerUp({40, 40});
    EXPECT_FALSE(canvasRig.model.visible());
    EXPECT_TRUE(canvasRig.takeJournal().empty());

    canvasRig.navigator.onTransitionFinished.dispatch();
    EXPECT_TRUE(stage.pointerDown({40, 40}));
    EXPECT_TRUE(canvasRig.model.visible());
    EXPECT_EQ(canvasRig.takeJournal(), (std::vector<std::string>{"visible", "attach"}));
}

} // namespace
} // namespace app
