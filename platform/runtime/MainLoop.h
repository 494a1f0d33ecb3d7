#pragma once
// The one main loop of the desktop build. Each frame it takes the window's events (renderer
// resets to the display framework, the pointer to its stages; focus, quit and keys to the
// application, whose activation and deactivation the native stage hears too), advances the one
// clock by the time that passed, then advances the display framework, which draws the GPU tree
// with the native layer over it, and presents the frame. It runs until the application exits,
// at the application's frame rate.
//
// The loop is the only place that reads the wall clock; `frame` takes the elapsed time as an
// argument, so a test runs the same loop on a manual clock.

#include <functional>

union SDL_Event;

namespace gpu {
class Skyframe;
} // namespace gpu

namespace runtime {

class Application;
class SdlWindow;

class MainLoop {
public:
    using Tick = std::function<void(double elapsedMs)>;

    // Who advances the display framework each frame: the loop itself after the tick, or the
    // tick (an app root that draws on the clock's frames).
    enum class Drive { Loop, Tick };

    // `tick` advances the clock by a frame's time; it is expected to end with the native
    // stage's frame (native::Stage::enterFrame). The framework must draw into the window's
    // renderer; its viewport at this point is the picture that a resized window letterboxes.
    MainLoop(SdlWindow& window, Application& application, gpu::Skyframe& skyframe, Tick tick,
             Drive drive = Drive::Loop);
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // Runs frames until the application exits (closing the window exits it).
    void run();
    // One frame; false once the application has exited.
    bool frame(double elapsedMs);

private:
    void handle(const SDL_Event& event);
    void fitViewport();

    SdlWindow& _window;
    Application& _application;
    gpu::Skyframe& _skyframe;
    Tick _tick;
    Drive _drive;
    int _pictureWidth;
    int _pictureHeight;
};

} // namespace runtime
