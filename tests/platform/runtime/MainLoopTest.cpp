#include "platform/runtime/MainLoop.h"
#include "platform/runtime/Letterbox.h"

#include "platform/gpu/Quad.h"
#include "platform/gpu/Skyframe.h"
#include "platform/gpu/Sprite.h"
#include "platform/native/Sprite.h"
#include "platform/native/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The window, or an exception that fails the test when SDL cannot make one.
std::unique_ptr<runtime::SdlWindow> openWindow(int size) {
    auto opened = runtime::SdlWindow::open("test", size, size);
    if (!opened.isOk()) {
        throw std::runtime_error(opened.error().message());
    }
    return std::move(opened).value();
}

// A window on SDL's software renderer with the display framework on it: a white GPU quad over
// a black GPU stage (so white can only come from the quad), a native stage of `stageSize`
// units holding a half-transparent red square over its left half, and a loop whose clock runs
// the native stage's frame.
struct LoopFixture {
    explicit LoopFixture(int windowSize, int stageSize)
        : ownedWindow(openWindow(windowSize)), window(*ownedWindow),
          nativeStage(std::make_shared<native::Stage>(stageSize, stageSize)),
          skyframe(
              window.renderer(), {0, 0, windowSize, windowSize},
              [this, stageSize] { return makeRoot(stageSize); }, nativeStage),
          loop(
              window, application, skyframe, [this](double) { nativeStage->enterFrame(); },
              [this] { return dueMs; }) {
        skyframe.stage().setSize(stageSize, stageSize);
        skyframe.stage().setColor(0x000000);
        skyframe.start();
        square->graphics().beginFill(0xFF0000, 0.5);
        square->graphics().drawRect(0, 0, stageSize / 2.0, stageSize);
        nativeStage->addChild(square);
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    gpu::DisplayObjectPtr makeRoot(int stageSize) {
        auto root = std::make_shared<gpu::Sprite>();
        root->addChild(background = std::make_shared<gpu::Quad>(stageSize, stageSize, 0xFFFFFF));
        return root;
    }

    // Reads one pixel of the window's render target as 0xAARRGGBB.
    uint32_t readPixel(int x, int y) const {
        uint32_t pixel = 0;
        const SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(window.renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return pixel;
    }

    // Chosen before the window makes its renderer.
    struct SoftwareRenderer {
        SoftwareRenderer() { SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software"); }
    } softwareRenderer;
    std::unique_ptr<runtime::SdlWindow> ownedWindow;
    runtime::SdlWindow& window;
    runtime::Application application;
    std::shared_ptr<native::Stage> nativeStage;
    std::shared_ptr<native::Sprite> square = std::make_shared<native::Sprite>();
    std::shared_ptr<gpu::Quad> background;
    gpu::Skyframe skyframe;
    double dueMs = std::numeric_limits<double>::infinity();
    runtime::MainLoop loop;
};

int channel(uint32_t argb, int shift) {
    return int((argb >> shift) & 0xFF);
}

SDL_Event mouseEvent(uint32_t type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL's software renderer refuses the premultiplied blend mode, so the native layer's pixels
// must be un-premultiplied on their way up, or half-transparent paint comes out too dark.
TEST(MainLoop, ShowsHalfTransparentNativePaintOverTheGpuBackground) {
    LoopFixture f(32, 32);

    ASSERT_TRUE(f.loop.frame(16.0));

    const uint32_t painted = f.readPixel(4, 4);
    EXPECT_NEAR(channel(painted, 16), 255, 3);
    EXPECT_NEAR(channel(painted, 8), 127, 3);
    EXPECT_NEAR(channel(painted, 0), 127, 3);
    EXPECT_EQ(f.readPixel(24, 4) & 0xFFFFFFu, 0xFFFFFFu);
}

// Window pixels become stage units (here two pixels a unit); a press on native paint stays on
// the native layer, a press beside it reaches the GPU tree, and that touch ends there too.
TEST(MainLoop, RoutesThePointerInStageUnitsNativeLayerFirst) {
    LoopFixture f(32, 16);
    std::vector<std::string> log;
    f.square->onMouseDown().add({&log, 0},
                                [&](const native::MouseEvent&) { log.push_back("native down"); });
    ASSERT_TRUE(f.loop.frame(16.0));
    f.background->onTouch().add({&log, 1}, [&](const gpu::TouchEvent& e) {
        const std::string at =
            std::to_string(int(e.stagePoint.x)) + "," + std::to_string(int(e.stagePoint.y));
        log.push_back("gpu " + std::string(gpu::toString(e.phase)) + " " + at);
    });

    for (auto event : {mouseEvent(SDL_MOUSEBUTTONDOWN, 6, 6), mouseEvent(SDL_MOUSEBUTTONUP, 6, 6),
                       mouseEvent(SDL_MOUSEBUTTONDOWN, 24, 4), mouseEvent(SDL_MOUSEMOTION, 26, 8),
                       mouseEvent(SDL_MOUSEBUTTONUP, 26, 8)}) {
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    ASSERT_TRUE(f.loop.frame(16.0));

    EXPECT_EQ(log, (std::vector<std::string>{"native down", "gpu began 12,2", "gpu moved 13,4",
                                             "gpu ended 13,4"}));
    EXPECT_EQ(f.nativeStage->pointer(), (native::Point{13, 4}));
}

struct Animated : gpu::IAnimatable {
    void advanceTime(double) override {}
};

// After a frame with no input and nothing drawn the loop may sleep until the clock's next work;
// a frame that drew or took input, work due within a frame, a clip on the GPU clock, or no
// schedule at all keep it to the frame rate.
TEST(MainLoop, SleepsOnlyAfterAQuietFrameUntilTheClockHasWork) {
    constexpr double FRAME_MS = 1000.0 / 60;
    constexpr double NEVER = std::numeric_limits<double>::infinity();
    LoopFixture f(32, 32);
    ASSERT_TRUE(f.loop.frame(16.0));
    EXPECT_FALSE(f.loop.wasQuiet());
    EXPECT_EQ(f.loop.idleWaitMs(FRAME_MS), 0.0);

    f.loop.frame(16.0);
    EXPECT_TRUE(f.loop.wasQuiet());
    EXPECT_EQ(f.loop.idleWaitMs(FRAME_MS), NEVER);
    f.dueMs = 500;
    EXPECT_EQ(f.loop.idleWaitMs(FRAME_MS), 500.0);
    f.dueMs = 10;
    EXPECT_EQ(f.loop.idleWaitMs(FRAME_MS), 0.0);
    f.dueMs = NEVER;
    auto clip = std::make_shared<Animated>();
    f.skyframe.juggler().add(clip);
    EXPECT_EQ(f.loop.idleWaitMs(FRAME_MS), 0.0);
    f.skyframe.juggler().remove(clip.get());
    runtime::MainLoop unscheduled(f.window, f.application, f.skyframe, [](double) {});
    unscheduled.frame(16.0);
    EXPECT_TRUE(unscheduled.wasQuiet());
    EXPECT_EQ(unscheduled.idleWaitMs(FRAME_MS), 0.0);

    SDL_Event move = mouseEvent(SDL_MOUSEMOTION, 3, 3);
    ASSERT_EQ(SDL_PushEvent(&move), 1);
    f.loop.frame(16.0);
    EXPECT_FALSE(f.loop.wasQuiet());
    f.loop.frame(16.0);
    EXPECT_TRUE(f.loop.wasQuiet());
    f.square->setX(1);
    f.loop.frame(16.0);
    EXPECT_FALSE(f.loop.wasQuiet());
}

} // namespace

TEST(Letterbox, FitsThePictureWholeAndCentredInAnyWindow) {
    struct Case {
        int outW, outH;
        gpu::IntRect expected;
    };
    const Case cases[] = {
        {1152, 768, {0, 0, 1152, 768}},    // the start
        {2304, 1536, {0, 0, 2304, 1536}},  // maximised at the same aspect
        {1920, 768, {384, 0, 1152, 768}},  // wider: bars left and right
        {1152, 1000, {0, 116, 1152, 768}}, // taller: bars above and below
        {0, 768, {0, 0, 0, 768}},          // a window with no area is left alone
    };
    for (const Case& c : cases) {
        const gpu::IntRect r = runtime::letterbox(c.outW, c.outH, 1152, 768);
        EXPECT_EQ(r.x, c.expected.x) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.y, c.expected.y) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.width, c.expected.width) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.height, c.expected.height) << c.outW << "x" << c.outH;
    }
}
