#pragma once
// The one main loop of the desktop build. Each frame it takes the window's events (the pointer
// goes to the stage; focus, quit and keys to the application, whose activation and deactivation
// the stage hears too), advances the one clock by the time that passed, then renders the native
// stage's dirty rectangles and presents them over a white background. It runs until the
// application exits, at the application's frame rate.
//
// The loop is the only place that reads the wall clock; `frame` takes the elapsed time as an
// argument, so a test runs the same loop on a manual clock.

#include <functional>

union SDL_Event;

namespace native {
class OverlayRenderer;
class Stage;
} // namespace native

namespace runtime {

class Application;
class OverlayPresenter;
class SdlWindow;

class MainLoop {
public:
    using Tick = std::function<void(double elapsedMs)>;

    // `tick` advances the clock by a frame's time; it is expected to end with the stage's
    // frame (Stage::enterFrame).
    MainLoop(SdlWindow& window, Application& application, native::Stage& stage,
             native::OverlayRenderer& renderer, OverlayPresenter& presenter, Tick tick);
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // Runs frames until the application exits (closing the window exits it).
    void run();
    // One frame; false once the application has exited.
    bool frame(double elapsedMs);

private:
    void handle(const SDL_Event& event);

    SdlWindow& _window;
    Application& _application;
    native::Stage& _stage;
    native::OverlayRenderer& _renderer;
    OverlayPresenter& _presenter;
    Tick _tick;
};

} // namespace runtime
