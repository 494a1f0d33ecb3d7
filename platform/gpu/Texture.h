#pragma once
// A GPU texture, held by handle (TexturePtr). Views keep the handle, never the SDL texture, so
// the pixels behind a handle may change while every view that holds it goes on drawing:
// - the asset service releases a page when its group is unloaded (the handle then draws
//   nothing) and fills the same handle again when the group is loaded again;
// - after a lost renderer, RenderDevice makes every live texture again from the source it
//   keeps (a copy of the pixels, a bitmap it shares with its maker, a pixel source that reads
//   its file again, or the one solid colour) and runs the restore callbacks.
//
// Sizes are in texels; `scale` is texels per stage unit, so a 200-texel page at scale 2 is 100
// units wide. `generation` grows whenever what the handle shows changes (released, filled again,
// restored), which lets a cached drawing know that it is out of date.

#include "platform/base/Expected.h"
#include "platform/signals/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct SDL_Texture;

namespace native {
class BitmapData;
}

namespace gpu {

class RenderDevice;

// Gives a texture's pixels again after a lost renderer (a page read from a file reads it
// again): the bitmap, or why there is none.
using PixelSource = std::function<platform::Expected<std::shared_ptr<const native::BitmapData>>()>;

class Texture : public std::enable_shared_from_this<Texture> {
    struct Key {
        explicit Key() = default;
    };

public:
    // For RenderDevice only (through make_shared).
    Texture(Key, int width, int height, double scale);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    double scale() const { return _scale; }
    // The size in stage units.
    double unitWidth() const { return _width / _scale; }
    double unitHeight() const { return _height / _scale; }

    // Frees the GPU memory and the kept source. A released texture draws nothing until it is
    // filled again (RenderDevice::reload). A second call does nothing.
    void release();
    bool isReleased() const { return _sdl == nullptr; }

    uint64_t generation() const { return _generation; }

    // Dispatched with this texture once it has been made again after a lost renderer.
    signals::Signal<Texture&>& onRestored() { return _onRestored; }

    // The SDL texture to draw with, or null when released.
    SDL_Texture* sdlTexture() const { return _sdl; }

private:
    friend class RenderDevice;

    // Gives a texture's pixels again after a lost renderer (a page read from a file reads it
    // again): the bitmap, or why there is none.
    using PixelSource =
        std::function<platform::Expected<std::shared_ptr<const native::BitmapData>>()>;

    int _width;
    int _height;
    double _scale;
    SDL_Texture* _sdl = nullptr;
    uint64_t _generation = 0;
    // The source the texture is made from again: premultiplied ARGB pixels, row after row, a
    // kept bitmap, a pixel source, or (when `_isSolid`) one unpremultiplied ARGB colour.
    std::vector<uint32_t> _pixels;
    std::shared_ptr<const native::BitmapData> _keptBitmap;
    PixelSource _source;
    uint32_t _solidArgb = 0;
    bool _isSolid = false;
    signals::Signal<Texture&> _onRestored;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace gpu
