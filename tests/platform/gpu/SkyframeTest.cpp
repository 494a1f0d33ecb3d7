#include "SceneFixture.h"

#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gpu {
namespace {

struct Ticker : IAnimatable {
    void advanceTime(double seconds) override { total += seconds; }
    double total = 0;
};

TEST(Skyframe, ReportsContextRootAndStageContextOnceOnItsFirstFrame) {
    testkit::HeadlessWindow window(16, 16);
    ASSERT_TRUE(window.isReady()) << window.error();
    auto made = std::make_shared<Sprite>();
    Skyframe skyframe(window.renderer(), {0, 0, 16, 16}, [&] { return made; });
    std::vector<std::string> log;
    skyframe.onContextCreated().add(signals::ListenerKey(&log, 0),
                                    [&] { log.push_back("context"); });
    skyframe.onRootCreated().add(signals::ListenerKey(&log, 1), [&] {
        log.push_back(skyframe.root() == made ? "root" : "wrong root");
    });
    skyframe.stage().onContextCreated().add(signals::ListenerKey(&log, 2),
                                            [&] { log.push_back("stage"); });
    EXPECT_EQ(skyframe.root(), nullptr);

    skyframe.nextFrame(0.016);
    skyframe.nextFrame(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"context", "root", "stage"}));
    EXPECT_EQ(skyframe.stage().getChildAt(0), made);
    EXPECT_NE(skyframe.driverDescription().find("Software"), std::string::npos);
}

// Stopped, the clock stands and the GPU tree is not drawn; started, both go.
TEST(Skyframe, RunsTheClockAndDrawsOnlyWhileStarted) {
    testkit::HeadlessWindow window(16, 16);
    ASSERT_TRUE(window.isReady()) << window.error();
    Skyframe skyframe(window.renderer(), {0, 0, 16, 16});
    skyframe.stage().setColor(0x000000);
    auto ticker = std::make_shared<Ticker>();
    skyframe.juggler().add(ticker);
    skyframe.nextFrame(0.5);
    skyframe.stage().addChild(std::make_shared<Quad>(16, 16, 0xFFFFFF));
    skyframe.nextFrame(0.5);
    EXPECT_EQ(ticker->total, 0);
    EXPECT_EQ(window.readFrame()->getPixel32(8, 8), 0xFF000000u);

    skyframe.start();
    skyframe.nextFrame(0.5);
    EXPECT_EQ(ticker->total, 0.5);
    EXPECT_EQ(window.readFrame()->getPixel32(8, 8), 0xFFFFFFFFu);
    skyframe.stop();
    skyframe.nextFrame(0.5);
    EXPECT_EQ(ticker->total, 0.5);
}

uint32_t centre(testkit::Scene& scene) {
    return scene.frame()->getPixel32(8, 8) & 0xFFFFFF;
}

// A cached drawing never shows a stale picture: a change deep inside a flattened or filtered
// sprite shows in the next frame, and so does taking the filter away.
TEST(RenderCache, FollowsChangesInsideTheCachedSprite) {
    testkit::Scene scene(16, 16);
    ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto quad = std::make_shared<Quad>(16, 16, 0xFF0000);
    inner->addChild(quad);
    outer->addChild(inner);
    outer->flatten();
    scene.skyframe->stage().addChild(outer);
    EXPECT_EQ(centre(scene), 0xFF0000u);

    quad->setColor(0x0000FF);
    EXPECT_EQ(centre(scene), 0x0000FFu);
    inner->setVisible(false);
    EXPECT_EQ(centre(scene), 0xFFFFFFu);
    inner->setVisible(true);
    outer->setFilter(ColorMatrix::saturation(-1));
    EXPECT_EQ(centre(scene), 0x1D1D1Du);
    outer->setFilter(std::nullopt);
    EXPECT_EQ(centre(scene), 0x0000FFu);
    outer->unflatten();
    quad->setColor(0x00FF00);
    EXPECT_EQ(centre(scene), 0x00FF00u);
}

} // namespace
} // namespace gpu
