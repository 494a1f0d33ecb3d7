/*
 * Steps Skyframe with nextFrame and checks what comes out: signals collected in a log, seconds
 * summed by a ticker, pixels read back from the window, and the flag nextFrame returns. The first
 * two tests build a Skyframe themselves and so begin with it stopped; the others take the started
 * one from testkit::Scene. A change to the display tree shows only after another frame, so each
 * pixel check follows a nextFrame or a Scene::frame call.
 */
#include "SceneFixture.h"

#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/native/Shape.h"
#include "platform/native/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gpu {
namespace {

// Sums the seconds it is handed, so one number tells both whether the juggler ran and how much
// time it passed on.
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

    // start() is never called here: the first nextFrame alone makes the root and sends the
    // signals, even while stopped. The second call is there to catch a repeat, which would
    // lengthen the log.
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
    // Covers the whole stage in white, so the black pixel read below can only mean that the
    // stopped frame left the GPU tree out.
    skyframe.stage().addChild(std::make_shared<Quad>(16, 16, 0xFFFFFF));
    skyframe.nextFrame(0.5);
    EXPECT_EQ(ticker->total, 0);
    EXPECT_EQ(window.readFrame()->getPixel32(8, 8), 0xFF000000u);

    skyframe.start();
    skyframe.nextFrame(0.5);
    // The total is 0.5, not 1.5: the two frames passed while stopped are not made up for on
    // starting.
    EXPECT_EQ(ticker->total, 0.5);
    EXPECT_EQ(window.readFrame()->getPixel32(8, 8), 0xFFFFFFFFu);
    skyframe.stop();
    skyframe.nextFrame(0.5);
    EXPECT_EQ(ticker->total, 0.5);
}

// Renders a new frame on each call, so changes made since the last call are in the colour it
// returns. The mask drops alpha, which leaves plain 0xRRGGBB to compare.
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
    // Hiding the only content leaves the stage's own colour, white here because the test never
    // sets it.
    inner->setVisible(false);
    EXPECT_EQ(centre(scene), 0xFFFFFFu);
    inner->setVisible(true);
    outer->setFilter(ColorMatrix::saturation(-1));
    // Blue without saturation turns into a grey of its brightness: about 0.114 × 255 = 29, or 0x1D
    // in each channel.
    EXPECT_EQ(centre(scene), 0x1D1D1Du);
    // The sprite is still flattened, so this must bring back the blue picture and not a cached
    // grey one.
    outer->setFilter(std::nullopt);
    EXPECT_EQ(centre(scene), 0x0000FFu);
    outer->unflatten();
    quad->setColor(0x00FF00);
    EXPECT_EQ(centre(scene), 0x00FF00u);
}

// A frame in which nothing changed leaves the window's pixels alone (here painted black behind
// the framework's back) and says so; each kind of change draws the next frame again, once.
TEST(Skyframe, DrawsOnlyFramesInWhichSomethingChanged) {
    testkit::Scene scene(16, 16);
    ASSERT_TRUE(scene.window.isReady()) << scene.window.error();
    Skyframe& skyframe = *scene.skyframe;
    // Whole frames, so one pixel tells whether a frame was drawn.
    skyframe.setRedrawsChangedArea(false);
    auto quad = std::make_shared<Quad>(4, 4, 0xFF0000);
    skyframe.stage().addChild(quad);
    native::BitmapData white(2, 2, false, 0xFFFFFFFF);
    TexturePtr texture = skyframe.device().createTexture(white).value();
    auto image = std::make_shared<Image>(texture);
    image->setPosition(8, 8);
    skyframe.stage().addChild(image);
    auto shape = std::make_shared<native::Shape>();
    skyframe.nativeOverlay().stage().addChild(shape);
    SDL_Renderer* renderer = scene.window.renderer();
    auto paintBlack = [&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    };
    // The cases run in order on one scene and build on each other: the quad is moved, then hidden,
    // then removed, and removing it counts as a change although it was already hidden. The reload
    // passes the same white pixels again, so the refill itself counts, not a difference in colour.
    // The stop comes last because the GPU tree is no longer drawn after it.
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"a moved quad", [&] { quad->setX(2); }},
        {"a hidden quad", [&] { quad->setVisible(false); }},
        {"a removed child", [&] { skyframe.stage().removeChild(*quad); }},
        {"the stage colour", [&] { skyframe.stage().setColor(0x00FF00); }},
        {"a texture filled again",
         [&] { ASSERT_TRUE(skyframe.device().reload(*texture, white, 1).isOk()); }},
        {"native paint",
         [&] {
             shape->graphics().beginFill(0x0000FF);
             shape->graphics().drawRect(0, 0, 2, 2);
         }},
        {"lost pixels", [&] { skyframe.invalidate(); }},
        {"a stop", [&] { skyframe.stop(); }},
    };
    // Uses up the changes made while building the scene, so that the first case starts from a
    // frame with nothing pending.
    EXPECT_TRUE(skyframe.nextFrame(0.016));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        paintBlack();
        EXPECT_FALSE(skyframe.nextFrame(0.016));
        // No object covers (12, 12): the quad stays in the top rows, the image fills 8 to 9 and
        // the native square 0 to 1. The pixel therefore stays black until a whole frame is painted
        // over it.
        EXPECT_EQ(scene.window.readFrame()->getPixel32(12, 12), 0xFF000000u);

        c.make();
        EXPECT_TRUE(skyframe.nextFrame(0.016));
        EXPECT_NE(scene.window.readFrame()->getPixel32(12, 12), 0xFF000000u);
        EXPECT_FALSE(skyframe.nextFrame(0.016));
    }
}

} // namespace
} // namespace gpu
