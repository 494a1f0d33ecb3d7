#pragma once
// A window with its renderer for GPU-layer tests: SDL's dummy video driver and its software
// renderer by default, so tests draw real frames without a display. Frames are read back as
// opaque native bitmaps.

#include "platform/native/BitmapData.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace gpu::testkit {

class HeadlessWindow {
public:
    HeadlessWindow(int width, int height, const char* videoDriver = "dummy",
                   const char* renderDriver = "software");
    ~HeadlessWindow();
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

    // False (with `error`) when the driver is not available here.
    bool isReady() const { return _renderer != nullptr; }
    const std::string& error() const { return _error; }
    SDL_Renderer* renderer() const { return _renderer; }
    int width() const { return _width; }
    int height() const { return _height; }

    // The current frame of the window's render target.
    std::shared_ptr<native::BitmapData> readFrame() const;

private:
    int _width;
    int _height;
    bool _isVideoUp = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::string _error;
};

// A bitmap of one unpremultiplied ARGB colour.
std::shared_ptr<native::BitmapData> solidBitmap(int width, int height, uint32_t argb);

} // namespace gpu::testkit
