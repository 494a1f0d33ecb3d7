/*
 * Brings up SDL video, a hidden window and its renderer in that order, and stops at the first
 * failure with SDL's message kept for the caller. The destructor undoes in reverse whatever was
 * reached, so a half-built object can be destroyed like a complete one.
 */
#include "HeadlessWindow.h"

namespace gpu::testkit {

HeadlessWindow::HeadlessWindow(int width, int height, const char* videoDriver,
                               const char* renderDriver)
    : _width(width), _height(height) {
    // SDL reads these hints when it starts video and creates the renderer, so they are set first.
    // Override priority makes them win over environment variables of the same name.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver, SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, renderDriver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _error = SDL_GetError();
        return;
    }
    // Set only after a successful start, so the destructor's quit pairs with exactly one init.
    _isVideoUp = true;
    // The prefix test also matches names such as opengles2.
    const Uint32 flags = std::string(renderDriver).rfind("opengl", 0) == 0 ? SDL_WINDOW_OPENGL : 0;
    _window = SDL_CreateWindow("gpu test", 0, 0, width, height, SDL_WINDOW_HIDDEN | flags);
    if (_window == nullptr) {
        _error = SDL_GetError();
        return;
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (_renderer == nullptr) {
        _error = SDL_GetError();
    }
}

HeadlessWindow::~HeadlessWindow() {
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    if (_isVideoUp) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

std::shared_ptr<native::BitmapData> HeadlessWindow::readFrame() const {
    auto frame = native::BitmapData::create(_width, _height, false, 0xFF000000);
    SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels(), _width * 4);
    uint32_t* p = frame->pixels();
    // Forces alpha to 255 whatever the target held, so that frames differ by colour alone.
    for (size_t i = 0; i < size_t(_width) * size_t(_height); ++i) {
        p[i] |= 0xFF000000u;
    }
    frame->markChanged(frame->rect());
    return frame;
}

std::shared_ptr<native::BitmapData> solidBitmap(int width, int height, uint32_t argb) {
    auto bitmap = native::BitmapData::create(width, height, true, 0);
    bitmap->fillRect(bitmap->rect(), argb);
    return bitmap;
}

} // namespace gpu::testkit
