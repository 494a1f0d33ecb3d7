#include "platform/runtime/MainLoop.h"

#include "platform/native/OverlayRenderer.h"
#include "platform/native/Stage.h"
#include "platform/runtime/OverlayPresenter.h"
#include "platform/runtime/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

namespace runtime {

namespace {
// A frame that took longer than this (a debugger stop, a suspended laptop) counts as this long,
// so animations step on instead of jumping.
constexpr double MAX_FRAME_MS = 100.0;
constexpr double FRAME_MS = 1000.0 / 60.0;
} // namespace

MainLoop::MainLoop(SdlWindow& window, native::Stage& stage, native::OverlayRenderer& renderer,
                   OverlayPresenter& presenter, Tick tick)
    : _window(window), _stage(stage), _renderer(renderer), _presenter(presenter),
      _tick(std::move(tick)) {}

void MainLoop::run() {
    const double frequency = double(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    bool isRunning = true;
    while (isRunning) {
        const uint64_t now = SDL_GetPerformanceCounter();
        const double elapsed = std::min(MAX_FRAME_MS, double(now - last) * 1000.0 / frequency);
        last = now;
        isRunning = frame(elapsed);
        const double spent = double(SDL_GetPerformanceCounter() - now) * 1000.0 / frequency;
        // Presenting with vsync paces the loop; without it, wait out the rest of the frame.
        if (spent < FRAME_MS - 1.0) {
            SDL_Delay(uint32_t(FRAME_MS - spent));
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
    return !_isQuitting;
}

void MainLoop::handle(const SDL_Event& event) {
    // Window points to stage units: points to drawable pixels, then pixels to stage units.
    const double toPixels = double(_window.pixelWidth()) / double(std::max(1, _window.width()));
    const double toStage = toPixels / _renderer.scale();
    switch (event.type) {
    case SDL_QUIT:
        _isQuitting = true;
        break;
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
    case SDL_KEYDOWN:
        if (event.key.repeat == 0) {
            _onKeyDown.dispatch(event.key.keysym.sym);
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
