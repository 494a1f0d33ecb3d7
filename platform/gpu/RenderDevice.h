#pragma once
// The GPU context over one SDL_Renderer: it makes textures, keeps a weak list of them, and
// makes every live one again when the renderer reports that it lost them
// (SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET): first the textures, then each texture's
// onRestored, then onRestored of the device. It also says how the renderer blends and what
// draws (the driver description).
//
// Texture pixels come in premultiplied (native bitmaps are). Where the renderer takes a custom
// blend mode (the GL renderers) they are uploaded as they are and drawn with ONE,
// ONE_MINUS_SRC_ALPHA; SDL's software renderer refuses custom blend modes, so there they are
// un-premultiplied on upload and drawn with the ordinary alpha blend. `vertexColor` gives the
// tint and alpha in the form that the texture's blend expects.
//
// The device does not own the renderer and must be destroyed before it; textures that outlive
// the device read as released. A texture that cannot be made again after a lost renderer stays
// released, and the error sink hears why.

#include "platform/base/Expected.h"
#include "platform/gpu/Texture.h"
#include "platform/signals/Signal.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace native {
class BitmapData;
}

namespace gpu {

// The texture (never null), or why it could not be made.
using TextureResult = platform::Expected<TexturePtr>;

class RenderDevice {
public:
    explicit RenderDevice(SDL_Renderer* renderer);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* renderer() const { return _renderer; }

    // Each fails (a released or empty bitmap, a size beyond `maxTextureSize`, a renderer
    // error) with the reason.
    // The bitmap's pixels are copied: the texture never depends on the bitmap afterwards.
    TextureResult createTexture(const native::BitmapData& bitmap, double scale = 1.0);
    // `premultiplied`: width × height premultiplied ARGB pixels, row after row.
    TextureResult createTexture(std::span<const uint32_t> premultiplied, int width, int height,
                                double scale = 1.0);
    // Every texel the one unpremultiplied ARGB colour.
    TextureResult createSolidTexture(int width, int height, uint32_t argb, double scale = 1.0);
    // The bitmap is shared, not copied, and the texture is made again from it after a lost
    // renderer: for a picture whose maker keeps the bitmap anyway (the art background keeps
    // its own), which saves a second copy of it. The texture shows the bitmap as it was when
    // made; after a later change, and a lost renderer, it would show the change, so a maker that
    // draws into the bitmap again makes a new texture. Should the bitmap be released while the
    // texture lives, a lost renderer leaves the texture released.
    TextureResult createTextureKeeping(std::shared_ptr<const native::BitmapData> bitmap,
                                       double scale = 1.0);
    // The bitmap's pixels are uploaded and not kept: after a lost renderer `source` gives them
    // again (an atlas page reads its file again), which saves a copy of a picture that lives in
    // a file anyway. A source that fails, or gives another size, leaves the texture released,
    // and the error sink hears why.
    TextureResult createTextureWithSource(const native::BitmapData& bitmap, PixelSource source,
                                          double scale = 1.0);

    // Fills an existing handle again (a reloaded asset group), with the bitmap's size, from a
    // copy of its pixels or, given a `source`, as createTextureWithSource does. When it cannot,
    // the handle is left released.
    platform::Status reload(Texture& texture, const native::BitmapData& bitmap, double scale,
                            PixelSource source = {});

    // Handles the renderer's reset events; returns whether the event was one of them.
    bool handleEvent(const SDL_Event& event);
    // Makes every live texture again from its source, then runs the restore callbacks. A
    // texture whose source is gone (a kept bitmap released meanwhile, a file that cannot be
    // read) is left released, and the reason goes to the error sink.
    void restore();
    // After every restore, once all textures are back.
    signals::Signal<>& onRestored() { return _onRestored; }

    const std::string& driverDescription() const { return _driverDescription; }
    bool isSoftware() const { return _driverDescription.find("Software") != std::string::npos; }
    // SDL's own software renderer (not a GL renderer on a CPU rasteriser). It draws into the
    // window's surface, so what was drawn stays there after a present (a GL renderer leaves its
    // back buffer undefined after a swap), and it carries out an axis-aligned textured quad as a
    // surface blit, which a clip rectangle makes resample differently when the quad is scaled.
    bool isSoftwareRenderer() const { return _isSoftwareRenderer; }
    bool isPremultipliedBlend() const { return _isPremultipliedBlend; }
    SDL_BlendMode textureBlendMode() const { return _textureBlendMode; }
    // The largest texture side the renderer takes.
    int maxTextureSize() const { return _maxTextureSize; }

    // The vertex colour that tints a texture by `rgb` (0xRRGGBB) at `alpha` (0..1).
    SDL_Color vertexColor(uint32_t rgb, double alpha) const;

private:
    platform::Status checkSize(int width, int height) const;
    TexturePtr make(int width, int height, double scale);
    // `pixels`, when given, stand in for the texture's kept source.
    platform::Status upload(Texture& texture, const uint32_t* pixels = nullptr);
    platform::Status remake(Texture& texture);
    void uploadSource(const Texture& texture, SDL_Texture* sdl, const uint32_t* pixels);
    void uploadRows(SDL_Texture* sdl, const uint32_t* premultiplied, int width, int height);

    SDL_Renderer* _renderer;
    std::vector<std::weak_ptr<Texture>> _textures;
    size_t _sweepAt = 64;
    std::vector<uint32_t> _scratch;
    std::string _driverDescription;
    bool _isPremultipliedBlend = false;
    bool _isSoftwareRenderer = false;
    SDL_BlendMode _textureBlendMode = SDL_BLENDMODE_BLEND;
    int _maxTextureSize = 4096;
    signals::Signal<> _onRestored;
};

} // namespace gpu
