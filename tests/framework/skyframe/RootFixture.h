#pragma once
// A headless app root for tests: SDL's dummy video with its software renderer, the runtime's
// application object, a manual clock, a native stage and a captured log. `launch` makes a root
// of the test's boot classes on a device of the given capabilities; `frame` ticks the clock by
// one frame, which drives the GPU layer.

#include "tests/framework/LogCapture.h"

#include "framework/basis/Device.h"
#include "framework/skyframe/AppClasses.h"
#include "framework/skyframe/SkyframeAppRoot.h"
#include "platform/native/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Capabilities.h"
#include "platform/tween/Clock.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace framework::testkit {

class SoftwareWindow {
public:
    SoftwareWindow(int width, int height) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return;
        }
        _isVideoUp = true;
        _window = SDL_CreateWindow("root test", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        if (_window != nullptr) {
            _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    ~SoftwareWindow() {
        if (_renderer != nullptr) {
            SDL_DestroyRenderer(_renderer);
        }
        if (_window != nullptr) {
            SDL_DestroyWindow(_window);
        }
        if (_isVideoUp) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    SoftwareWindow(const SoftwareWindow&) = delete;
    SoftwareWindow& operator=(const SoftwareWindow&) = delete;

    SDL_Renderer* renderer() const { return _renderer; }

private:
    bool _isVideoUp = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

// The desktop build on Linux; its screen is the stage.
inline runtime::Capabilities desktopCapabilities() {
    runtime::Capabilities facts;
    facts.os = "Linux 6.1";
    facts.version = "LNX 1.0";
    return facts;
}

inline runtime::Capabilities mobileCapabilities(const std::string& platform, double width,
                                                double height) {
    runtime::Capabilities facts;
    facts.os = platform == "IOS" ? "iPhone OS 7.0" : "Linux 3.4";
    facts.version = platform + " 1.0";
    facts.screenResolutionX = width;
    facts.screenResolutionY = height;
    return facts;
}

constexpr int STAGE_WIDTH = 64;
constexpr int STAGE_HEIGHT = 48;
constexpr double FRAME_MS = 16;

class RootFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(window.renderer(), nullptr) << SDL_GetError(); }

    AppRuntime appRuntime(runtime::File applicationFolder = {}) {
        return AppRuntime{window.renderer(), application, clock, stage,
                          std::move(applicationFolder)};
    }

    static AppClasses onDevice(AppClasses classes, runtime::Capabilities facts) {
        classes.makeDevice = [facts] {
            return std::make_unique<Device>([facts] { return facts; });
        };
        return classes;
    }

    void frame() { clock.tick(FRAME_MS); }

    SoftwareWindow window{STAGE_WIDTH, STAGE_HEIGHT};
    runtime::Application application;
    tween::Clock clock;
    std::shared_ptr<native::Stage> stage =
        std::make_shared<native::Stage>(STAGE_WIDTH, STAGE_HEIGHT);
    LogCapture logs;
};

} // namespace framework::testkit
