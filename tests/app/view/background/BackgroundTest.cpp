/*
 * Renders the stage's background into a small headless window and checks that it is hidden at
 * first, as large as the whole stage, and white at the corners and the centre once it has been
 * entered.
 */
#include "app/view/background/BackgroundMediator.h"

#include "app/model/ResolutionModel.h"
#include "platform/gpu/Skyframe.h"
#include "tests/platform/gpu/HeadlessWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace app {
namespace {

TEST(Background, IsOneWhiteImageOverTheWholeStageHiddenUntilEntered) {
    gpu::testkit::HeadlessWindow window(96, 64);
    if (!window.isReady()) {
        GTEST_SKIP() << "no software renderer: " << window.error();
    }
    gpu::Skyframe skyframe(window.renderer(), {0, 0, 96, 64});
    ResolutionModel resolution;
    // 96 x 64 and 1920 x 1280 are both 3:2, so the scale is 0.05 in either direction and the stage
    // fills the window without bars, which lets the corner pixels be checked as well.
    resolution.init({0, 0, 96, 64}, 1920, 1280, ResolutionModel::SCALE_SHOW_ALL);
    skyframe.stage().setSize(int(resolution.stageArea().width), int(resolution.stageArea().height));
    skyframe.initialize();
    skyframe.start();
    auto view = std::make_shared<Background>(skyframe.device());
    skyframe.stage().addChild(view);
    BackgroundMediator mediator(view, resolution);
    mediator.initialize();

    EXPECT_FALSE(view->visible());
    ASSERT_NE(view->image(), nullptr);
    EXPECT_DOUBLE_EQ(view->x(), 0);
    EXPECT_DOUBLE_EQ(view->y(), 0);
    EXPECT_DOUBLE_EQ(view->image()->width(), 1920);
    EXPECT_DOUBLE_EQ(view->image()->height(), 1280);

    mediator.transitionIn([] {});
    // The target is cleared to red first, so a pixel the background fails to cover would differ
    // from the expected white.
    SDL_SetRenderDrawColor(window.renderer(), 255, 0, 0, 255);
    SDL_RenderClear(window.renderer());
    skyframe.render();
    const auto frame = window.readFrame();
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{95, 0}, std::pair{0, 63},
                               std::pair{95, 63}, std::pair{48, 32}}) {
        SCOPED_TRACE(x * 100 + y);
        EXPECT_EQ(frame->getPixel32(x, y), 0xFFFFFFFFu);
    }
}

} // namespace
} // namespace app
