#pragma once
// The native display list over the whole GPU layer, in the same stage units: the native stage,
// the overlay renderer that redraws its dirty rectangles into one viewport-sized buffer, and
// one streaming texture into which only those rectangles are uploaded. Skyframe draws it last,
// over the viewport, so native content at stage point p lies over GPU content at p.
//
// The buffer's pixels are premultiplied. Where the renderer takes the premultiplied blend (the
// GL renderers) they are uploaded as they are; SDL's software renderer refuses custom blend
// modes, so there each rectangle is un-premultiplied on its way up and drawn with the ordinary
// alpha blend. After a lost renderer the texture is made again and the whole buffer redrawn.
// A texture that cannot be made leaves the native layer unshown until the next layout or
// restore, and the error sink hears why.

#include "platform/gpu/Geometry.h"

#include <memory>
#include <vector>

struct SDL_Texture;

namespace native {
class DirtyRegion;
class DisplayObject;
class OverlayRenderer;
class Stage;
} // namespace native

namespace gpu {

class RenderDevice;

class NativeOverlayContainer {
public:
    NativeOverlayContainer(RenderDevice& device, std::shared_ptr<native::Stage> stage);
    ~NativeOverlayContainer();
    NativeOverlayContainer(const NativeOverlayContainer&) = delete;
    NativeOverlayContainer& operator=(const NativeOverlayContainer&) = delete;

    native::Stage& stage() const { return *_stage; }
    const std::shared_ptr<native::Stage>& sharedStage() const { return _stage; }

    // Lays the overlay over `viewport` (pixels) for a GPU stage of that size in units; the
    // native stage takes the same size. Does nothing when nothing changed.
    void setLayout(const IntRect& viewport, int stageWidth, int stageHeight);
    const IntRect& viewport() const { return _viewport; }
    // Buffer pixels per stage unit.
    double scale() const;

    // Redraws and uploads what changed; returns whether anything did (a layout or a restore
    // counts as a change). When given `changed`, the window pixels that changed are added to it
    // (the whole viewport after a layout or a restore).
    bool update(native::DirtyRegion* changed = nullptr);
    // Draws the overlay over the viewport.
    void draw();
    // Draws the part of the overlay inside `area` (window pixels) only.
    void drawArea(const IntRect& area);
    // Both: what changed, then the overlay.
    void render();
    // The topmost native object that takes the pointer at a stage point, or null.
    native::DisplayObject* hitTest(Point stagePoint) const;

    bool isPremultipliedBlend() const { return _isPremultipliedBlend; }

private:
    void makeTexture();
    void restore();

    RenderDevice& _device;
    std::shared_ptr<native::Stage> _stage;
    std::unique_ptr<native::OverlayRenderer> _renderer;
    SDL_Texture* _texture = nullptr;
    IntRect _viewport;
    int _stageWidth = 0;
    int _stageHeight = 0;
    bool _isPremultipliedBlend = false;
    // Made again, so the next update counts as a change even with nothing to redraw.
    bool _isFresh = false;
    std::vector<uint32_t> _scratch;
};

} // namespace gpu
