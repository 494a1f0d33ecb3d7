#pragma once
// The whole app for the frame benchmarks, headless, launched as main launches it: a 1152 x 768
// window (SDL_VIDEODRIVER=dummy unless the environment says otherwise) with the software
// renderer, the runtime's application object, the main loop driven by the clock's ticks on a
// manual clock, over the build's application folder, with the user's folders (home, data,
// desktop) in a scratch folder of its own. Input goes in as SDL events at window
// coordinates, through the main loop, as a user's would.

#include "app/App.h"

#include "platform/native/Geometry.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/MainLoop.h"
#include "platform/runtime/SdlWindow.h"
#include "platform/tween/Clock.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace navigation {
class StateMap;
}

namespace bench {

class AppScene {
public:
    static constexpr int WIDTH = 1152;
    static constexpr int HEIGHT = 768;
    // The design stage the app lays itself out on, which the window shows whole.
    static constexpr double STAGE_WIDTH = 1920;
    static constexpr double STAGE_HEIGHT = 1280;

    // Opens the window and launches the app over `applicationFolder`; throws when no window
    // opens.
    explicit AppScene(std::filesystem::path applicationFolder);
    ~AppScene();
    AppScene(const AppScene&) = delete;
    AppScene& operator=(const AppScene&) = delete;

    // Boots through the splash and the intro to home, taps the lead character and waits out the
    // painting screen's first visit; false (with the state reached) when it does not get there.
    bool walkToPainting(std::string& reached);

    // One frame of the main loop: the events, the clock's tick (which draws and presents).
    void frame();
    double frameMs() const { return _frameMs; }
    // Frames for `ms` of the clock.
    void run(double ms);
    // Frames until the condition holds, at most `maxMs` of the clock; whether it came to hold.
    bool runUntil(const std::function<bool()>& condition, double maxMs);

    // Input at window coordinates, taken in by the next frame.
    void press(native::Point p) { mouse(SDL_MOUSEBUTTONDOWN, p); }
    void move(native::Point p) { mouse(SDL_MOUSEMOTION, p); }
    void release(native::Point p) { mouse(SDL_MOUSEBUTTONUP, p); }

    // A point of the design stage in window coordinates.
    static native::Point toWindow(native::Point stage) {
        return {stage.x * WIDTH / STAGE_WIDTH, stage.y * HEIGHT / STAGE_HEIGHT};
    }

    navigation::StateMap& stateMap();
    // A hash of the window's picture as last presented.
    uint64_t pictureHash() const;
    // The share of the window's pixels that the last frame drew (0 when it drew nothing).
    double drawnShare() const;

private:
    std::string state();
    void mouse(Uint32 type, native::Point p);

    std::filesystem::path _home;
    tween::Clock _clock;
    std::unique_ptr<runtime::SdlWindow> _window;
    std::unique_ptr<runtime::Application> _application;
    std::unique_ptr<app::App> _app;
    std::unique_ptr<runtime::MainLoop> _loop;
    double _frameMs = 1000.0 / 30;
};

} // namespace bench
