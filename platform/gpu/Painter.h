#pragma once
// Draws the GPU display tree with SDL_Renderer, in every frame where something changed:
// 1. clears the render target with the stage colour and maps stage units into the viewport (or,
//    drawing only a frame's changed area, clears and clips to that area);
// 2. walks the tree depth first, skipping what is hidden or at alpha 0, composing transforms
//    and alpha on the way down;
// 3. gathers textured and coloured quads into a batch, sent with one SDL_RenderGeometry per run
//    of the same texture; tint and alpha travel in the vertex colours; a quad that stays a
//    rectangle on the target has its edges rounded to whole pixels, so abutting quads never
//    leave a seam between them;
// 4. clips a sprite's children with a scissor rectangle, and sends no quad that lies wholly
//    outside the current clip (the viewport at the least); on SDL's software renderer, blends a
//    scaled axis-aligned quad in from a copy stretched as the renderer stretches it under the
//    sprites' clip (ScaledCopies), so drawing only a changed area leaves its pixels as a whole
//    frame makes them;
// 5. draws a cached object (flattened or filtered) from its texture, rendering that texture
//    first when it is out of date: into a render target, read back, filtered on the CPU when
//    there is a filter, and kept as an ordinary texture that survives a lost renderer.
//
// Buffers are kept from frame to frame, so a warm frame allocates nothing. The painter keeps the
// textures a stage drew from, so Skyframe can tell whether an unchanged tree needs drawing again.

#include "platform/gpu/Geometry.h"
#include "platform/gpu/RenderCache.h"
#include "platform/gpu/ScaledCopies.h"
#include "platform/gpu/SolidFill.h"
#include "platform/gpu/Texture.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

namespace gpu {

class DisplayObject;
class RenderDevice;
class Stage;

class Painter {
public:
    explicit Painter(RenderDevice& device);

    // For content that makes its texture when it is first painted (a text label).
    RenderDevice& device() const { return _device; }

    // Draws the stage into the current render target, its units stretched over `viewport`
    // (pixels of the target).
    void paintStage(const Stage& stage, const IntRect& viewport);
    // The same inside `area` (pixels of the target) only, over what the target holds: the
    // pixels there come out as paintStage makes them. Objects whose `shownArea` misses the area
    // are skipped, so the shown areas must be those of this frame (ChangedArea). The textures
    // drawn add to those of the last paintStage.
    void paintStageArea(const Stage& stage, const IntRect& viewport, const IntRect& area);
    // Stage units to the pixels of `viewport`.
    static Matrix toViewport(const Stage& stage, const IntRect& viewport);
    // The largest side a cache is rendered at.
    int maxCacheSide() const;

    // Draws one object (and its subtree) with `parentToTarget` from its parent's coordinates to
    // the target's pixels, at its parent's `parentAlpha`.
    void paint(const DisplayObject& object, const Matrix& parentToTarget, double parentAlpha);

    // For paintContent: a rectangle `texels` of `texture` over `local` (object coordinates).
    void drawTexture(const TexturePtr& texture, const IntRect& texels, const Rectangle& local,
                     const Matrix& toTarget, uint32_t rgb, double alpha);
    void drawColor(const Rectangle& local, const Matrix& toTarget, uint32_t rgb, double alpha);

    // Sends what is batched.
    void flush();
    // Forgets the scaled copies and the fill tile (their pixels are gone with a lost renderer).
    void dropRendererCopies();

    // Whether a texture that the last paintStage drew from changed since (filled again,
    // restored or released), so the same tree would now look different.
    bool haveStageTexturesChanged() const;

    // Heard for each draw asked of a released texture, which shows nothing: a view still on
    // show with a page whose group was unloaded. A check for tests; nothing listens otherwise.
    signals::Signal<const Texture&>& onReleasedTextureDrawn() { return _onReleasedTextureDrawn; }

private:
    void paintViewport(const Stage& stage, const IntRect& viewport);
    void fillOpaque(const IntRect& area, uint32_t rgb);
    void paintUncached(const DisplayObject& object, const Matrix& toTarget, double alpha);
    void paintCached(const DisplayObject& object, const Matrix& toTarget, double alpha);
    void renderCache(const DisplayObject& object, RenderCache& cache, double pixelsPerUnit);
    void addQuad(SDL_Texture* texture, const Rectangle& local, const Matrix& toTarget,
                 SDL_Color color, const Rectangle& uv);
    void record(const TexturePtr& texture);
    void record(const std::vector<RenderCache::Dependency>& dependencies);
    // `own`: the clip of the sprites around, without the changed area.
    void setClip(const std::optional<IntRect>& own);
    void applyClip();
    void sendBatch();
    void sendQuads(size_t first, size_t count);
    bool isScaledBlit(size_t quad, SDL_Rect& texels, SDL_Rect& place) const;
    void drawScaledCopy(SDL_Color color, const SDL_Rect& texels, const SDL_Rect& place);

    RenderDevice& _device;
    SDL_Renderer* _renderer;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    SDL_Texture* _batchTexture = nullptr;
    // The texture whose SDL texture the batch draws from.
    TexturePtr _batchSource;
    // On SDL's software renderer only: scaled quads drawn from copies at their size.
    std::unique_ptr<ScaledCopies> _scaledCopies;
    // On SDL's software renderer only: the opaque fills of the stage's colour and the letterbox.
    std::unique_ptr<SolidFill> _solidFill;
    // The clip the renderer has: the clip of the sprites around (`_ownClip`, what a whole
    // frame clips to) inside the changed area being drawn.
    std::optional<IntRect> _clip;
    std::optional<IntRect> _ownClip;
    // The window area a paintStageArea draws, outside of which objects are skipped.
    std::optional<IntRect> _passArea;
    // The dependency lists of the caches being rendered, innermost last.
    std::vector<std::vector<RenderCache::Dependency>*> _recording;
    // Every texture drawn from since the last paintStage, with the generation it had.
    std::vector<RenderCache::Dependency> _stageTextures;
    std::vector<uint32_t> _readback;
    double _stagePixelsPerUnit = 1;
    signals::Signal<const Texture&> _onReleasedTextureDrawn;
};

} // namespace gpu
