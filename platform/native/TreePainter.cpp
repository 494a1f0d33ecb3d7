/*
 * Walks a display tree depth first and blends each object's own content, then its children's, into
 * the target bitmap. The entry call fixes the clip, the smoothing and the mapping from the stage
 * to the target, which the recursion then reads while matrices, colour transforms and clips narrow
 * from parent to child. For each object's content it chooses between blending bitmap rows straight
 * into the pixels and drawing with Cairo, in one go or tile by tile. Both routes write the same
 * surface, so the direct one flushes Cairo first and reports the changed rectangle afterwards.
 */
#include "platform/native/TreePainter.h"

#include "platform/native/Bitmap.h"
#include "platform/native/DisplayObjectContainer.h"
#include "platform/native/DisplayTree.h"
#include "platform/native/PixelKernels.h"
#include "platform/native/Shape.h"
#include "platform/native/Sprite.h"

#include <cairo.h>

#include <cmath>

namespace native {

namespace {

// Content may paint this many target pixels beyond its bounds: anti-aliasing and the reach of
// bitmap filters. The overlay's damage has the same margin.
constexpr int CONTENT_MARGIN = 2;

// Halves round up for negative values too, so 2.5 gives 3 and -2.5 gives -2.
int roundToInt(double v) {
    return int(std::floor(v + 0.5));
}

// A mask clips to whole pixels: its edges rounded to the nearest pixel boundary.
IntRect roundedRect(const Rectangle& r) {
    if (r.isEmpty()) {
        return {};
    }
    // The edges are rounded, not the size: x 0.4 with width 1.2 has edges 0.4 and 1.6, which
    // become 0 and 2, so the width is 2 where rounding 1.2 would give 1.
    const int l = roundToInt(r.x), t = roundToInt(r.y);
    return {l, t, roundToInt(r.right()) - l, roundToInt(r.bottom()) - t};
}

IntRect grown(const IntRect& r, int by) {
    // An empty rectangle must stay empty; growing it would give it an area and defeat the culling.
    return r.isEmpty() ? r : IntRect{r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

bool isDrawable(const Matrix& m) {
    // A matrix without an inverse puts a Cairo context into an error state. An infinite or NaN
    // scale term makes the determinant non-finite, so only the translation needs its own test.
    const double det = m.a * m.d - m.b * m.c;
    return det != 0 && std::isfinite(det) && std::isfinite(m.tx) && std::isfinite(m.ty);
}

bool isWholeNumber(double v) {
    // The limit keeps the later casts of the translation to int in range.
    return std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e9;
}

} // namespace

ColorTransform composedColorTransform(const DisplayObject& object, const ColorTransform& parent) {
    // Scaling both terms applies the group alpha to the finished alpha: multiplier 1 and offset 40
    // at group alpha 0.5 become 0.5 and 20.
    ColorTransform own = object.colorTransform();
    own.alphaMultiplier *= object.groupAlpha();
    own.alphaOffset *= object.groupAlpha();
    return own.then(parent);
}

TreePainter::TreePainter(BitmapData& target, int tileSize) : _target(target), _tileSize(tileSize) {}

TreePainter::~TreePainter() {
    if (_cr != nullptr) {
        cairo_destroy(_cr);
    }
}

cairo_t* TreePainter::context() {
    // Cairo errors are sticky: a failed context ignores all further drawing, so it is replaced
    // here.
    if (_cr != nullptr && cairo_status(_cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(_cr);
        _cr = nullptr;
    }
    if (_cr == nullptr && _target.surface() != nullptr) {
        _cr = cairo_create(_target.surface());
    }
    return _cr;
}

void TreePainter::paint(const DisplayObject& root, const Matrix& rootMatrix,
                        const ColorTransform& colorTransform, const IntRect& clip, bool smoothing,
                        bool honourRoot) {
    // Everything below paints inside this rectangle, which keeps the direct pixel writes within
    // the target.
    const IntRect c = clip.intersection(_target.rect());
    if (c.isEmpty() || _target.isDisposed()) {
        return;
    }
    _smoothing = smoothing;
    // Masks elsewhere in the tree are placed through the stage (the root of the tree).
    _stageToTarget = root.concatenatedMatrix().inverted().then(rootMatrix);
    const ColorTransform ct =
        honourRoot ? composedColorTransform(root, colorTransform) : colorTransform;
    paintObject(root, rootMatrix, ct, c, honourRoot);
}

void TreePainter::paintObject(const DisplayObject& object, const Matrix& m,
                              const ColorTransform& ct, IntRect clip, bool honourSelf) {
    if (honourSelf) {
        // Returning here skips the children as well.
        if (!object.visible() || object.isMask()) {
            return;
        }
        if (object.mask()) {
            // The clip is this call's own copy, so the mask narrows the object and its descendants
            // but not its siblings.
            clip = clip.intersection(roundedRect(tree::maskBounds(*object.mask(), _stageToTarget)));
        }
    }
    if (clip.isEmpty()) {
        return;
    }
    const Rectangle painted = object.paintedBounds();
    // Failing this test drops only the object's own content; the children are still visited.
    if (!painted.isEmpty() && isDrawable(m)) {
        const IntRect area =
            grown(IntRect::covering(m.transformBounds(painted)), CONTENT_MARGIN).intersection(clip);
        if (!area.isEmpty()) {
            paintContent(object, m, ct, area, clip);
        }
    }
    if (const DisplayObjectContainer* c = tree::asContainer(object)) {
        for (const auto& child : c->children()) {
            paintObject(*child, child->matrix().then(m), composedColorTransform(*child, ct), clip,
                        true);
        }
    }
}

void TreePainter::paintContent(const DisplayObject& object, const Matrix& m,
                               const ColorTransform& ct, const IntRect& area, const IntRect& clip) {
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        if (isPaintedByRows(*bitmap, m, ct)) {
            paintBitmapByRows(*bitmap, m, ct, area);
            return;
        }
    }
    if (_tileSize <= 0 || paintsIndependentOfClip(object, m, ct)) {
        paintWithCairo(object, m, ct, area);
        return;
    }
    // Each tile the content touches is painted whole (inside the clip), so that where the
    // content's bounds lie never changes the extents of a Cairo operation.
    const int t = _tileSize;
    // Rounds down to a multiple of t for negatives too: with t = 64, 70 gives 64 and -1 gives -64,
    // where plain division would give 0.
    auto down = [t](int v) { return (v >= 0 ? v / t : -((-v + t - 1) / t)) * t; };
    for (int ty = down(area.y); ty < area.bottom(); ty += t) {
        for (int tx = down(area.x); tx < area.right(); tx += t) {
            const IntRect tile = IntRect{tx, ty, t, t}.intersection(clip);
            if (!tile.isEmpty()) {
                paintWithCairo(object, m, ct, tile);
            }
        }
    }
}

void TreePainter::paintWithCairo(const DisplayObject& object, const Matrix& m,
                                 const ColorTransform& ct, const IntRect& clip) {
    cairo_t* cr = context();
    if (cr == nullptr) {
        return;
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    // Set under the identity matrix, so the clip is in target pixels; it stays put when the
    // object's matrix is installed.
    cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
    cairo_clip(cr);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
    object.renderContent({cr, ct, _smoothing});
    cairo_restore(cr);
}

bool TreePainter::paintsIndependentOfClip(const DisplayObject& object, const Matrix& m,
                                          const ColorTransform& ct) {
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        return isPaintedByRows(*bitmap, m, ct);
    }
    if (const auto* shape = dynamic_cast<const Shape*>(&object)) {
        return shape->graphics().paintsIndependentOfClip(m, ct);
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        return sprite->graphics().paintsIndependentOfClip(m, ct);
    }
    return false;
}

bool TreePainter::isPaintedByRows(const Bitmap& bitmap, const Matrix& m, const ColorTransform& ct) {
    if (!ct.isAlphaOnly() || ct.alphaMultiplier > 1 || !bitmap.bitmapData()) {
        return false;
    }
    // Tested after snapping, as a fractional translation may become whole.
    const Matrix s = Bitmap::snap(m, bitmap.pixelSnapping());
    return s.isTranslationOnly() && isWholeNumber(s.tx) && isWholeNumber(s.ty);
}

void TreePainter::paintBitmapByRows(const Bitmap& bitmap, const Matrix& m, const ColorTransform& ct,
                                    const IntRect& clip) {
    const Matrix s = Bitmap::snap(m, bitmap.pixelSnapping());
    const BitmapData& source = *bitmap.bitmapData();
    // Relies on isPaintedByRows having ruled out multipliers above 1, so alpha lies in 0..255; 0.5
    // gives 128.
    const int alpha = roundToInt(std::max(ct.alphaMultiplier, 0.0) * 255);
    const int dx = int(s.tx), dy = int(s.ty);
    const IntRect content = source.contentBounds();
    const IntRect r =
        IntRect{content.x + dx, content.y + dy, content.width, content.height}.intersection(clip);
    if (alpha == 0 || r.isEmpty()) {
        return;
    }
    cairo_surface_flush(_target.surface());
    const std::size_t dstStride = std::size_t(_target.width()),
                      srcStride = std::size_t(source.width());
    uint32_t* dst = _target.pixels() + std::size_t(r.y) * dstStride + std::size_t(r.x);
    // Steps back from target to source pixels: with dx = 10, target column 12 reads source column
    // 2.
    const uint32_t* src =
        source.pixels() + std::size_t(r.y - dy) * srcStride + std::size_t(r.x - dx);
    for (int y = 0; y < r.height; ++y, dst += dstStride, src += srcStride) {
        kernels::blendOverRow(dst, src, r.width, uint32_t(alpha));
    }
    cairo_surface_mark_dirty_rectangle(_target.surface(), r.x, r.y, r.width, r.height);
}

} // namespace native
