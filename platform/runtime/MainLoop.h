#pragma once
// The one main loop of the desktop build. Each frame it takes the window's events (renderer
// resets to the display framework, the pointer to its stages; focus, quit and keys to the
// application, whose activation and deactivation the native stage hears too), advances the one
// clock by the time that passed, then advances the display framework, which draws the GPU tree
// with the native layer over it when something changed, and presents the frame it drew. It
// runs until the application exits, at the application's frame rate while anything moves.
//
// A frame that took no input and drew nothing is quiet. After a quiet frame, when the GPU
// clock holds nothing and the schedule (`Due`, the clock's msUntilDue) has nothing due within a
// frame, the loop sleeps until the next event or until the schedule's time comes, so an idle
// window costs nothing. Without a schedule it never sleeps longer than a frame.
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
    // Milliseconds until the clock next needs a frame (infinity: nothing scheduled).
    using Due = std::function<double()>;

    // Who advances the display framework each frame: the loop itself after the tick, or the
    // tick (an app root that draws on the clock's frames).
    enum class Drive { Loop, Tick };

    // `tick` advances the clock by a frame's time; it is expected to end with the native
    // `tick` advances the clock by a frame's time; it is expected to end with the native
    // stage's frame (native::Stage::enterFrame). `due` tells when the clock has work next
    // (tween::Clock::msUntilDue, with whatever else the app animates on its own). The
    // framework must draw into the window's renderer; its viewport at this point is the picture
    // that a resized window letterboxes.
    MainLoop(SdlWindow& window, Application& application, gpu::Skyframe& skyframe, Tick tick,
             Due due = {}, Drive drive = Drive::Loop);
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // Runs frames until the application exits (closing the window exits it).
    void run();
    // One frame; false once the application has exited.
    bool frame(double elapsedMs);
    // Whether the last frame took no input and drew nothing.
    bool wasQuiet() const { return _wasQuiet; }
    // How long the loop may sleep after the last frame waiting for an event, in ms: 0 after a
    // frame that was not quiet or while something is due within `frameMs`.
    double idleWaitMs(double frameMs) const;

private:
    void handle(const SDL_Event& event);
    void fitViewport();
    // Sleeps out the rest of a frame, or until an event or the schedule when idle; returns the
    // milliseconds it slept while idle.
    double waitForNextFrame(double frameStartMs);

    SdlWindow& _window;
    Application& _application;
    gpu::Skyframe& _skyframe;
    Tick _tick;
    Due _due;
    Drive _drive;
    int _pictureWidth;
    int _pictureHeight;
    bool _wasQuiet = false;
};

} // namespace runtime
