/*
 * Redraws only the changed parts of the overlay buffer. Each render drains the stage's pending
 * damage, then collectDamage walks the tree, adding changes to _damage and Cairo-painted areas to
 * _cairoContent. Once the walk is complete, rectangles are widened to the tile grid where needed,
 * merged in _region and listed in _redrawn, which is cleared and painted one rectangle at a time.
 * The walk also consumes the objects' change flags and stores the bounds that the next render
 * compares against.
 */
#include "platform/native/OverlayRenderer.h"

#include "platform/native/Bitmap.h"
#include "platform/native/DisplayTree.h"
#include "platform/native/PixelKernels.h"
#include "platform/native/TreePainter.h"

#include <cairo.h>

#include <algorithm>

namespace native {

namespace {

// Damage in buffer pixels reaches this far beyond the geometry: anti-aliasing, filtering and
// the rounding of snapped bitmaps.
constexpr int DAMAGE_MARGIN = 2;

IntRect grown(const IntRect& r, int by) {
    // An empty rectangle must stay empty: grown by 2, a 0 by 0 one would become 4 by 4 and cause a
    // redraw for nothing.
    return r.isEmpty() ? r : IntRect{r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

} // namespace

// The painter draws into *_buffer, so _buffer has to stay declared before _painter. Both the
// painter and snappedToTiles use TILE_SIZE, which keeps their grids the same.
OverlayRenderer::OverlayRenderer(Stage& stage, int pixelWidth, int pixelHeight, double scale)
    : _stage(stage), _scale(scale),
      _buffer(std::make_unique<BitmapData>(pixelWidth, pixelHeight, true, 0)),
      _painter(std::make_unique<TreePainter>(*_buffer, TILE_SIZE)) {}

// Defined here because the header only forward-declares TreePainter, and unique_ptr needs the
// complete type to delete it.
OverlayRenderer::~OverlayRenderer() = default;

void OverlayRenderer::invalidateAll() {
    _isFullRedraw = true;
}

void OverlayRenderer::addStageDamage(const Rectangle& stageRect) {
    if (stageRect.isEmpty()) {
        return;
    }
    const Rectangle scaled{stageRect.x * _scale, stageRect.y * _scale, stageRect.width * _scale,
                           stageRect.height * _scale};
    // At scale 2, a stage rectangle at (10, 10) of 5 by 5 becomes (20, 20) of 10 by 10, then (18,
    // 18) of 14 by 14. Cutting it to the buffer also keeps coordinates non-negative, which
    // snappedToTiles relies on.
    const IntRect r = grown(IntRect::covering(scaled), DAMAGE_MARGIN).intersection(_buffer->rect());
    if (!r.isEmpty()) {
        _damage.push_back(r);
    }
}

bool OverlayRenderer::touchesCairoContent(const IntRect& r) const {
    return std::any_of(_cairoContent.begin(), _cairoContent.end(),
                       [&r](const IntRect& c) { return !c.intersection(r).isEmpty(); });
}

IntRect OverlayRenderer::snappedToTiles(const IntRect& r) const {
    auto down = [](int v) { return v / TILE_SIZE * TILE_SIZE; }; // v >= 0 here
    const int l = down(r.x), t = down(r.y);
    // Far edges round up: x 70 to 80 becomes 64 to 128. The intersection then trims tiles that
    // hang over the buffer's edge.
    const int rr = down(r.right() + TILE_SIZE - 1), b = down(r.bottom() + TILE_SIZE - 1);
    return IntRect{l, t, rr - l, b - t}.intersection(_buffer->rect());
}

void OverlayRenderer::collectDamage(DisplayObject& object, const Matrix& toStage,
                                    const Matrix& toBuffer, const ColorTransform& ct,
                                    bool isParentDirty, bool isParentShown, const Rectangle* clip) {
    // A moved parent moves its whole subtree, so dirtiness is passed down. Hidden objects are
    // walked too, which keeps their flags and stored bounds current.
    const bool isDirty = isParentDirty || object.isTransformDirty();
    object.clearTransformDirty();
    const bool isShown = isParentShown && object.visible() && !object.isMask();
    Rectangle maskClip;
    if (isShown && object.mask()) {
        maskClip = tree::maskBounds(*object.mask(), Matrix{});
        if (clip != nullptr) {
            maskClip = maskClip.intersection(*clip);
        }
        // Points at a local of this call, which outlives the recursion into the children below.
        clip = &maskClip;
    }
    auto clipped = [clip](const Rectangle& r) {
        return clip != nullptr ? r.intersection(*clip) : r;
    };

    const Rectangle painted = object.paintedBounds();
    // Empty for a hidden object, so hiding one damages only the place it was last drawn.
    const Rectangle now = isShown ? clipped(toStage.transformBounds(painted)) : Rectangle{};
    if (isShown && !painted.isEmpty() &&
        !TreePainter::paintsIndependentOfClip(object, toBuffer, ct)) {
        const IntRect area =
            grown(IntRect::covering(toBuffer.transformBounds(painted)), DAMAGE_MARGIN);
        if (!area.isEmpty()) {
            _cairoContent.push_back(area);
        }
    }
    const Rectangle local = object.takeContentDamage();
    auto* bitmap = dynamic_cast<Bitmap*>(&object);
    IntRect pixelsChanged;
    if (bitmap != nullptr && bitmap->bitmapData()) {
        const BitmapData& data = *bitmap->bitmapData();
        pixelsChanged = data.changedSince(bitmap->renderedVersion);
        // Updated only after changedSince has compared against the old version; the other order
        // would lose the change.
        bitmap->renderedVersion = data.version();
    }

    if (isDirty) {
        // The old place has to be erased and the new one painted.
        addStageDamage(object.renderedStageBounds);
        addStageDamage(now);
    } else if (isShown) {
        addStageDamage(clipped(toStage.transformBounds(local)));
        if (!pixelsChanged.isEmpty()) {
            addStageDamage(clipped(toStage.transformBounds(pixelsChanged.toRectangle())));
        }
        // Bounds that moved with nothing in the object to explain it: a clip changed.
        if (local.isEmpty() && pixelsChanged.isEmpty() && !(now == object.renderedStageBounds)) {
            addStageDamage(object.renderedStageBounds);
            addStageDamage(now);
        }
    }
    object.renderedStageBounds = now;

    if (const DisplayObjectContainer* c = tree::asContainer(object)) {
        for (const auto& child : c->children()) {
            collectDamage(*child, child->matrix().then(toStage), child->matrix().then(toBuffer),
                          composedColorTransform(*child, ct), isDirty, isShown, clip);
        }
    }
}

const std::vector<IntRect>& OverlayRenderer::render() {
    _redrawn.clear();
    _region.clear();
    _damage.clear();
    _cairoContent.clear();
    for (const Rectangle& r : _stage.takeDamage()) {
        addStageDamage(r);
    }
    const Matrix stageToBuffer = _stage.matrix().then(Matrix::scaling(_scale, _scale));
    collectDamage(_stage, _stage.matrix(), stageToBuffer,
                  composedColorTransform(_stage, ColorTransform{}), false, true, nullptr);
    // Has to wait for the whole walk, since an object visited late may still add Cairo content
    // under earlier damage.
    for (const IntRect& r : _damage) {
        _region.add(touchesCairoContent(r) ? snappedToTiles(r) : r);
    }
    // Replaces the region only after the walk, so flags and bounds are still brought up to date
    // and the next render does not report the same changes again.
    if (_isFullRedraw) {
        _region.clear();
        _region.add(_buffer->rect());
        _isFullRedraw = false;
    }
    // A merge may have stretched a rectangle over Cairo content off the grid.
    for (const IntRect& merged : _region.rects()) {
        _redrawn.push_back(touchesCairoContent(merged) ? snappedToTiles(merged) : merged);
    }
    const std::size_t stride = std::size_t(_buffer->width());
    for (const IntRect& r : _redrawn) {
        // Cairo requires a flush before its pixels are written directly and a dirty mark
        // afterwards.
        cairo_surface_flush(_buffer->surface());
        for (int y = r.y; y < r.bottom(); ++y) {
            // Cleared to transparent first, because source-over painting would otherwise blend
            // onto the previous frame's pixels.
            kernels::fillRow(_buffer->pixels() + std::size_t(y) * stride + std::size_t(r.x), 0,
                             r.width);
        }
        cairo_surface_mark_dirty_rectangle(_buffer->surface(), r.x, r.y, r.width, r.height);
        _painter->paint(_stage, stageToBuffer, ColorTransform{}, r, true, true);
        _buffer->markChanged(r);
    }
    return _redrawn;
}

} // namespace native
