#pragma once
// Shows the native layer's overlay buffer in the window: the rectangles that the overlay
// renderer redrew are uploaded into one streaming texture, which is drawn over everything else
// each frame.
//
// The buffer's pixels are premultiplied. Where the renderer takes a custom blend mode (the GL
// renderers) they are uploaded as they are and drawn with ONE, ONE_MINUS_SRC_ALPHA; SDL's
// software renderer refuses custom blend modes, so there each rectangle is un-premultiplied on
// its way up and drawn with the ordinary alpha blend.

#include "platform/native/BitmapData.h"

#include <cstdint>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace runtime {

class OverlayPresenter {
public:
    // Throws std::runtime_error when the texture cannot be made.
    OverlayPresenter(SDL_Renderer* renderer, int pixelWidth, int pixelHeight);
    ~OverlayPresenter();
    OverlayPresenter(const OverlayPresenter&) = delete;
    OverlayPresenter& operator=(const OverlayPresenter&) = delete;

    // Copies these rectangles of the buffer (same size as the texture) into the texture.
    void upload(const native::BitmapData& buffer, std::span<const native::IntRect> rects);
    // Draws the texture over the whole render target.
    void draw();

    bool isPremultipliedBlend() const { return _isPremultipliedBlend; }

private:
    SDL_Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    int _width;
    int _height;
    bool _isPremultipliedBlend = false;
    std::vector<uint32_t> _scratch;
};

// Straight (unpremultiplied) ARGB from premultiplied ARGB, for `count` pixels.
void unpremultiplyRow(uint32_t* dst, const uint32_t* src, int count);

} // namespace runtime
