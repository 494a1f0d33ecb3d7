/*
 * Turns SDL events and direct calls into the application's signals, and checks the frame rate and
 * scale mode before keeping them. Window events go through the same methods that other code may
 * call directly, so both routes share the guards against repeated signals. A key press is
 * translated, offered to the listeners and only then given its default action, which may end in
 * the exit.
 */
#include "platform/runtime/Application.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace runtime {

namespace {

constexpr std::array<std::string_view, 4> SCALE_MODES{"noScale", "showAll", "exactFit", "noBorder"};

bool isVideoUp() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

Application::Application(Profile profile) : _profile(profile), _frameRate(displayFrameRate()) {
    // SDL keeps the screen awake by default once its video starts; the app wants the system's
    // usual idle behaviour until it asks otherwise. The hint covers a video start after this.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    setSystemIdleMode(SystemIdleMode::Normal);
}

void Application::setFrameRate(double framesPerSecond) {
    // NaN has to be refused before the clamp: it compares false with both bounds and would come
    // out unchanged. Other values are brought into range, so 0 becomes 1 and 5000 becomes 1000.
    if (std::isnan(framesPerSecond)) {
        throw std::invalid_argument("frame rate is not a number");
    }
    _frameRate = std::clamp(framesPerSecond, MIN_FRAME_RATE, MAX_FRAME_RATE);
}

double Application::displayFrameRate() const {
    if (!isVideoUp()) {
        return FALLBACK_FRAME_RATE;
    }
    SDL_DisplayMode mode{};
    // SDL gives a refresh rate of 0 when it is unspecified. Display 0 is the one asked, whichever
    // display the window is on.
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0 || mode.refresh_rate <= 0) {
        return FALLBACK_FRAME_RATE;
    }
    return double(mode.refresh_rate);
}

void Application::setScaleMode(std::string mode) {
    if (std::find(SCALE_MODES.begin(), SCALE_MODES.end(), mode) == SCALE_MODES.end()) {
        throw std::invalid_argument("unknown stage scale mode: " + mode);
    }
    _scaleMode = std::move(mode);
}

void Application::activate() {
    if (_isActive) {
        return;
    }
    // Set before the dispatch, so that listeners read the new state and a nested call stops at the
    // guard above.
    _isActive = true;
    _onActivate.dispatch();
}

void Application::deactivate() {
    if (!_isActive) {
        return;
    }
    _isActive = false;
    _onDeactivate.dispatch();
}

std::uint32_t Application::keyCodeFor(std::int32_t sdlKey) const {
    // Under the Android profile Escape counts as the BACK key, so it can leave the app; under any
    // other profile each key keeps its SDL code.
    if (_profile == Profile::Android) {
        switch (sdlKey) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Keyboard::BACK;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return Keyboard::MENU;
        case SDLK_AC_SEARCH:
            return Keyboard::SEARCH;
        default:
            break;
        }
    }
    return std::uint32_t(sdlKey);
}

void Application::keyDown(std::int32_t sdlKey) {
    KeyboardEvent event(keyCodeFor(sdlKey));
    // Listeners get this same event by reference, which is how the check below learns that one of
    // them prevented the default.
    _onKeyDown.dispatch(event);
    // A phone's BACK key leaves the app unless the app takes it.
    if (event.keyCode == Keyboard::BACK && !event.isDefaultPrevented()) {
        exit();
    }
}

void Application::exit() {
    if (_hasExited) {
        return;
    }
    // Set first, so a listener that calls exit again does not start a second dispatch.
    _hasExited = true;
    _onExiting.dispatch();
}

void Application::setSystemIdleMode(SystemIdleMode mode) {
    _idleMode = mode;
    if (mode == SystemIdleMode::KeepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool Application::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            activate();
            return true;
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            deactivate();
            return true;
        }
        return false;
    case SDL_QUIT:
        exit();
        return true;
    case SDL_KEYDOWN:
        // A held key is one press: its repeats count as handled but reach no listener.
        if (event.key.repeat == 0) {
            keyDown(event.key.keysym.sym);
        }
        return true;
    default:
        return false;
    }
}

} // namespace runtime
