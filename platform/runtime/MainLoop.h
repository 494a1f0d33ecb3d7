#pragma once
// The one main loop of the desktop build. Each frame it takes the window's events (quit, the
// pointer), advances the one clock by the time that passed, then renders the native stage's
// dirty rectangles and presents them over a white background.
//
// The loop is the only place that reads the wall clock; `frame` takes the elapsed time as an
// argument, so a test runs the same loop on a manual clock.

#include "platform/signals/Signal.h"

#include <cstdint>
#include <functional>

union SDL_Event;

namespace native {
class OverlayRenderer;
class Stage;
} // namespace native

namespace runtime {

class OverlayPresenter;
class SdlWindow;

class MainLoop {
public:
    using Tick = std::function<void(double elapsedMs)>;

    // `tick` advances the clock by a frame's time; it is expected to end with the stage's
    // frame (Stage::enterFrame).
    MainLoop(SdlWindow& window, native::Stage& stage, native::OverlayRenderer& renderer,
             OverlayPresenter& presenter, Tick tick);

    // Runs frames until the window is closed.
    void run();
    // One frame; false once quitting was asked for.
    bool frame(double elapsedMs);

    // A key went down: its SDL key code.
    signals::Signal<int32_t>& onKeyDown() { return _onKeyDown; }

private:
    void handle(const SDL_Event& event);

    SdlWindow& _window;
    native::Stage& _stage;
    native::OverlayRenderer& _renderer;
    OverlayPresenter& _presenter;
    Tick _tick;
    bool _isQuitting = false;
    signals::Signal<int32_t> _onKeyDown;
};

} // namespace runtime
