#include "platform/runtime/SdlWindow.h"

#include "platform/gpu/DriverDescription.h"

#include <SDL.h>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace runtime {
namespace {

// Whether the renderer is a GL one drawn on the CPU (llvmpipe and the like). Measured at
// 1152 x 768 under a virtual display, such a GL costs several times the CPU of SDL's software
// renderer presenting straight to the window, and brings its whole compiler into the process.
bool isGlOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::string_view(info.name).substr(0, 6) != "opengl") {
        return false;
    }
    return gpu::describeDriver(renderer).find("Software") != std::string::npos;
}

// Whether the machine has a GPU device at all. Without one, GL could only be a CPU
// rasteriser, and even trying it would load that rasteriser, its compiler and its threads into
// the process for good, so the software renderer is taken straight away.
bool hasGpuDevice() {
    std::error_code error;
    for (const char* path : {"/dev/dri", "/dev/nvidia0"}) {
        if (std::filesystem::exists(path, error)) {
            return true;
        }
    }
    return false;
}

} // namespace

platform::Expected<std::unique_ptr<SdlWindow>> SdlWindow::open(const std::string& title, int width,
                                                               int height) {
    // SDL's software renderer presents with the window system's own framebuffer; left to
    // itself SDL would upload each frame into a GL texture and draw it through GL again. An
    // environment setting still wins.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return platform::Error(std::string("SDL video could not start: ") + SDL_GetError());
    }
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        platform::Error error(std::string("SDL window could not be made: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return error;
    }
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool isChosen = chosen != nullptr && chosen[0] != '\0';
    SDL_Renderer* renderer =
        isChosen || hasGpuDevice()
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (renderer != nullptr && !isChosen && isGlOnTheCpu(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        platform::Error error(std::string("SDL renderer could not be made: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return error;
    }
    return std::make_unique<SdlWindow>(Token{}, window, renderer);
}

SdlWindow::SdlWindow(Token, SDL_Window* window, SDL_Renderer* renderer)
    : _window(window), _renderer(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    _isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Reverse order of creation: the renderer belongs to the window, and both need the video
// subsystem.
SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlWindow::width() const {
    int w = 0;
    SDL_GetWindowSize(_window, &w, nullptr);
    return w;
}

int SdlWindow::height() const {
    int h = 0;
    SDL_GetWindowSize(_window, nullptr, &h);
    return h;
}

// Asked of the renderer, since on a high-density display the output can be larger than the window:
// 800 points may be 1600 pixels.
int SdlWindow::pixelWidth() const {
    int w = 0;
    SDL_GetRendererOutputSize(_renderer, &w, nullptr);
    return w;
}

int SdlWindow::pixelHeight() const {
    int h = 0;
    SDL_GetRendererOutputSize(_renderer, nullptr, &h);
    return h;
}

} // namespace runtime
