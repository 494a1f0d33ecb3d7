#pragma once
// The desktop window: an SDL window with its renderer. Under SDL_VIDEODRIVER=dummy it is the
// same window without a display, drawn by SDL's software renderer, so headless runs and tests
// take the same road as a real one.
//
// The renderer is a hardware one when there is one. A GL that runs on the CPU (llvmpipe, as
// on a machine without a GPU) loses to SDL's software renderer presenting straight to the
// window: several times the CPU per frame and 50 MB more memory at 1152 x 768 (bench/README.md),
// so then the window takes the software renderer. A renderer named by SDL_RENDER_DRIVER is
// taken as it is.

#include "platform/base/Expected.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace runtime {

class SdlWindow {
    // Only open can name it, so only open makes windows.
    struct Token {
        explicit Token() = default;
    };

public:
    // The window, or why SDL's video cannot start or no window or renderer can be made.
    static platform::Expected<std::unique_ptr<SdlWindow>> open(const std::string& title, int width,
                                                               int height);
    SdlWindow(Token, SDL_Window* window, SDL_Renderer* renderer);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return _window; }
    SDL_Renderer* renderer() const { return _renderer; }
    // The window's size in logical points, and in pixels of its drawable.
    int width() const;
    int height() const;
    int pixelWidth() const;
    int pixelHeight() const;
    bool isSoftwareRenderer() const { return _isSoftware; }

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _isSoftware = false;
};

} // namespace runtime
