#include "platform/runtime/MainLoop.h"

#include "platform/gpu/Skyframe.h"
#include "platform/native/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Letterbox.h"
#include "platform/runtime/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

namespace runtime {

namespace {
// A frame that took longer than this (a debugger stop, a suspended laptop) counts as this long,
// so animations step on instead of jumping.
constexpr double MAX_FRAME_MS = 100.0;
// The stage hears of activation after the application's own listeners.
constexpr int STAGE_BROADCAST_PRIORITY = std::numeric_limits<int>::min();
} // namespace

MainLoop::MainLoop(SdlWindow& window, Application& application, gpu::Skyframe& skyframe, Tick tick,
                   Drive drive)
    : _window(window), _application(application), _skyframe(skyframe), _tick(std::move(tick)),
      _drive(drive), _pictureWidth(skyframe.viewport().width),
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
    const double frequency = double(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    bool isRunning = true;
    while (isRunning) {
        const uint64_t now = SDL_GetPerformanceCounter();
        const double elapsed = std::min(MAX_FRAME_MS, double(now - last) * 1000.0 / frequency);
        last = now;
        isRunning = frame(elapsed);
        const double frameMs = 1000.0 / _application.frameRate();
        const double spent = double(SDL_GetPerformanceCounter() - now) * 1000.0 / frequency;
        // Presenting with vsync paces the loop; without it, wait out the rest of the frame.
        if (isRunning && spent < frameMs - 1.0) {
            SDL_Delay(uint32_t(frameMs - spent));
        }
    }
}

bool MainLoop::frame(double elapsedMs) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
    }
    _tick(elapsedMs);
    if (_drive == Drive::Loop) {
        _skyframe.nextFrame(elapsedMs / 1000.0);
    }
    SDL_RenderPresent(_window.renderer());
    return !_application.hasExited();
}

void MainLoop::handle(const SDL_Event& event) {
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
