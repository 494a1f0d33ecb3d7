#include "platform/runtime/MainLoop.h"

#include "platform/native/OverlayRenderer.h"
#include "platform/native/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/OverlayPresenter.h"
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

MainLoop::MainLoop(SdlWindow& window, Application& application, native::Stage& stage,
                   native::OverlayRenderer& renderer, OverlayPresenter& presenter, Tick tick)
    : _window(window), _application(application), _stage(stage), _renderer(renderer),
      _presenter(presenter), _tick(std::move(tick)) {
    _application.onActivate().add({this, 0}, [this] { _stage.onActivate().dispatch(); },
                                  STAGE_BROADCAST_PRIORITY);
    _application.onDeactivate().add({this, 0}, [this] { _stage.onDeactivate().dispatch(); },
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
    const auto& redrawn = _renderer.render();
    _presenter.upload(_renderer.buffer(), redrawn);
    SDL_SetRenderDrawColor(_window.renderer(), 255, 255, 255, 255);
    SDL_RenderClear(_window.renderer());
    _presenter.draw();
    SDL_RenderPresent(_window.renderer());
    return !_application.hasExited();
}

void MainLoop::handle(const SDL_Event& event) {
    if (_application.handle(event)) {
        return;
    }
    // Window points to stage units: points to drawable pixels, then pixels to stage units.
    const double toPixels = double(_window.pixelWidth()) / double(std::max(1, _window.width()));
    const double toStage = toPixels / _renderer.scale();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            _stage.pointerDown(event.button.x * toStage, event.button.y * toStage);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            _stage.pointerUp(event.button.x * toStage, event.button.y * toStage);
        }
        break;
    case SDL_MOUSEMOTION:
        _stage.pointerMove(event.motion.x * toStage, event.motion.y * toStage);
        break;
    default:
        break;
    }
}

} // namespace runtime
