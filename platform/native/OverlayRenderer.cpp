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

} // namespace

OverlayRenderer::OverlayRenderer(Stage& stage, int pixelWidth, int pixelHeight, double scale)
    : _stage(stage), _scale(scale), _buffer(std::make_unique<BitmapData>(pixelWidth, pixelHeight, true, 0)),
      _painter(std::make_unique<TreePainter>(*_buffer, TILE_SIZE)) {}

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
    const IntRect r = IntRect::covering(scaled).intersection(_buffer->rect());
    if (r.isEmpty()) {
        return;
    }
    auto down = [](int v) { return v / TILE_SIZE * TILE_SIZE; };   // v >= 0 here
    const int l = down(std::max(r.x - DAMAGE_MARGIN, 0)), t = down(std::max(r.y - DAMAGE_MARGIN, 0));
    const int rr = down(r.right() + DAMAGE_MARGIN + TILE_SIZE - 1), b = down(r.bottom() + DAMAGE_MARGIN + TILE_SIZE - 1);
    _region.add(IntRect{l, t, rr - l, b - t}.intersection(_buffer->rect()));
}

void OverlayRenderer::collectDamage(DisplayObject& object, const Matrix& toStage, bool isParentDirty,
                                    bool isParentShown, const Rectangle* clip) {
    const bool isDirty = isParentDirty || object.isTransformDirty();
    object.clearTransformDirty();
    const bool isShown = isParentShown && object.visible() && !object.isMask();
    Rectangle maskClip;
    if (isShown && object.mask()) {
        maskClip = tree::maskBounds(*object.mask(), Matrix{});
        if (clip != nullptr) {
            maskClip = maskClip.intersection(*clip);
        }
        clip = &maskClip;
    }
    auto clipped = [clip](const Rectangle& r) { return clip != nullptr ? r.intersection(*clip) : r; };

    const Rectangle now = isShown ? clipped(toStage.transformBounds(object.paintedBounds())) : Rectangle{};
    const Rectangle local = object.takeContentDamage();
    auto* bitmap = dynamic_cast<Bitmap*>(&object);
    IntRect pixelsChanged;
    if (bitmap != nullptr && bitmap->bitmapData()) {
        const BitmapData& data = *bitmap->bitmapData();
        pixelsChanged = data.changedSince(bitmap->renderedVersion);
        bitmap->renderedVersion = data.version();
    }

    if (isDirty) {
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
            collectDamage(*child, child->matrix().then(toStage), isDirty, isShown, clip);
        }
    }
}

const std::vector<IntRect>& OverlayRenderer::render() {
    _redrawn.clear();
    _region.clear();
    for (const Rectangle& r : _stage.takeDamage()) {
        addStageDamage(r);
    }
    collectDamage(_stage, _stage.matrix(), false, true, nullptr);
    if (_isFullRedraw) {
        _region.clear();
        _region.add(_buffer->rect());
        _isFullRedraw = false;
    }
    const Matrix stageToBuffer = _stage.matrix().then(Matrix::scaling(_scale, _scale));
    const std::size_t stride = std::size_t(_buffer->width());
    for (const IntRect& r : _region.rects()) {
        cairo_surface_flush(_buffer->surface());
        for (int y = r.y; y < r.bottom(); ++y) {
            kernels::fillRow(_buffer->pixels() + std::size_t(y) * stride + std::size_t(r.x), 0, r.width);
        }
        cairo_surface_mark_dirty_rectangle(_buffer->surface(), r.x, r.y, r.width, r.height);
        _painter->paint(_stage, stageToBuffer, ColorTransform{}, r, true, true);
        _buffer->markChanged(r);
        _redrawn.push_back(r);
    }
    return _redrawn;
}

} // namespace native
