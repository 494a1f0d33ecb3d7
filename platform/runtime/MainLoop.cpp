#include "platform/runtime/MainLoop.h"

#include "platform/gpu/Skyframe.h"
#include "platform/native/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Letterbox.h"
#include "platform/runtime/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace runtime {

namespace {
// A frame that took longer than this (a debugger stop, a suspended laptop) counts as this long,
// so animations step on instead of jumping.
constexpr double MAX_FRAME_MS = 100.0;
// The stage hears of activation after the application's own listeners.
constexpr int STAGE_BROADCAST_PRIORITY = std::numeric_limits<int>::min();
// The longest single wait for an event (SDL takes an int of milliseconds); a longer one is
// waited out in turns.
constexpr int MAX_WAIT_MS = 60 * 60 * 1000;

// The window's pixels may be gone: drawn again even when nothing changed.
bool isPixelLoss(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) {
        return false;
    }
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
        return true;
    default:
        return false;
    }
}

double nowMs() {
    return double(SDL_GetPerformanceCounter()) * 1000.0 / double(SDL_GetPerformanceFrequency());
}
} // namespace

MainLoop::MainLoop(SdlWindow& window, Application& application, gpu::Skyframe& skyframe, Tick tick,
                   Due due, Drive drive)
    : _window(window), _application(application), _skyframe(skyframe), _tick(std::move(tick)),
      _due(std::move(due)), _drive(drive), _pictureWidth(skyframe.viewport().width),
      _pictureHeight(skyframe.viewport().height) {
    _application.onActivate().add(
        {this, 0}, [this] { _skyframe.nativeOverlay().stage().onActivate().dispatch(); },
        STAGE_BROADCAST_PRIORITY);
    _application.onDeactivate().add(
        {this, 0}, [this] { _skyframe.nativeOverlay().stage().onDeactivate().dispatch(); },
        STAGE_BROADCAST_PRIORITY);
}

MainLoop::~MainLoop() {
    _application.onActivate().remove({this, 0});
    _application.onDeactivate().remove({this, 0});
}

void MainLoop::run() {
    double last = nowMs();
    double slept = 0;
    bool isRunning = true;
    while (isRunning) {
        const double start = nowMs();
        // Sleeping while idle is time that passed on purpose; only the rest is capped.
        const double elapsed = std::min(MAX_FRAME_MS, std::max(0.0, start - last - slept)) + slept;
        last = start;
        isRunning = frame(elapsed);
        slept = isRunning ? waitForNextFrame(start) : 0;
    }
}

bool MainLoop::frame(double elapsedMs) {
    bool hadInput = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
        hadInput = true;
    }
    _tick(elapsedMs);
    if (_drive == Drive::Loop) {
        _skyframe.nextFrame(elapsedMs / 1000.0);
    }
    const bool drew = _skyframe.takeDrawn();
    if (drew) {
        SDL_RenderPresent(_window.renderer());
    }
    _wasQuiet = !hadInput && !drew;
    return !_application.hasExited();
}

double MainLoop::idleWaitMs(double frameMs) const {
    if (!_wasQuiet || !_due || _skyframe.juggler().isAnimating()) {
        return 0;
    }
    const double due = _due();
    return std::isnan(due) || due <= frameMs ? 0 : due;
}

double MainLoop::waitForNextFrame(double frameStartMs) {
    const double frameMs = 1000.0 / _application.frameRate();
    const double idleMs = idleWaitMs(frameMs);
    if (idleMs <= 0) {
        // Presenting with vsync paces the loop; without it, wait out the rest of the frame.
        const double spent = nowMs() - frameStartMs;
        if (spent < frameMs - 1.0) {
            SDL_Delay(uint32_t(frameMs - spent));
        }
        return 0;
    }
    const double before = nowMs();
    SDL_WaitEventTimeout(nullptr, int(std::ceil(std::min(idleMs, double(MAX_WAIT_MS)))));
    return nowMs() - before;
}

void MainLoop::handle(const SDL_Event& event) {
    if (isPixelLoss(event)) {
        _skyframe.invalidate();
    }
    if (_skyframe.handleEvent(event) || _application.handle(event)) {
        return;
    }
    // Window points to drawable pixels, which the framework maps to stage units.
    const double toPixels = double(_window.pixelWidth()) / double(std::max(1, _window.width()));
    auto toStage = [&](int x, int y) {
        return _skyframe.viewportToStage({x * toPixels, y * toPixels});
    };
    switch (event.type) {
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            fitViewport();
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            _skyframe.pointerDown(toStage(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            _skyframe.pointerUp(toStage(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        _skyframe.pointerMove(toStage(event.motion.x, event.motion.y));
        break;
    default:
        break;
    }
}

// The stage keeps the geometry of the start; a resized window shows the whole picture, scaled
// and letterboxed.
void MainLoop::fitViewport() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_window.renderer(), &width, &height) != 0) {
        return;
    }
    _skyframe.setViewport(letterbox(width, height, _pictureWidth, _pictureHeight));
}

} // namespace runtime
