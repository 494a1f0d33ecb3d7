/*
 * Walks a display tree in drawing order and paints it into a target bitmap, with row kernels for
 * upright bitmaps and the target's own draw for the rest. paint recurses through containers,
 * composing matrices and colour transforms on the way down, and paintBitmap returns false to hand
 * a bitmap back to draw. All of them obey _clip, which paint narrows for a masked child and
 * restores before the next sibling. Axis turns content bounds into output bounds beforehand, so
 * the row loops need no bounds checks.
 */
#include "sketchwell/SnapshotPainter.h"

#include "platform/native/DisplayObjectContainer.h"
#include "platform/native/DisplayTree.h"
#include "platform/native/PixelKernels.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace sketchwell {

using native::Bitmap;
using native::BitmapData;
using native::ColorTransform;
using native::DisplayObject;
using native::IntRect;
using native::Matrix;

namespace {

// One whole source pixel in 16.16 fixed point, 65536.
constexpr int64_t ONE = int64_t(1) << 16;
// Beyond this a 16.16 position could overflow on the way.
constexpr double MAX_FIXED = double(int64_t(1) << 46);

// Halves go up for negative values too: 2.5 gives 3 and -0.5 gives 0.
int roundToInt(double v) {
    return int(std::floor(v + 0.5));
}

// Rounds the quotient up for either sign of a, with b positive: 7 / 4 gives 2, and -7 / 4 gives -1
// because integer division truncates towards zero.
int64_t ceilDiv(int64_t a, int64_t b) {
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// A mask clips to whole pixels: its edges rounded to the nearest pixel boundary.
IntRect roundedRect(const native::Rectangle& r) {
    if (r.isEmpty()) {
        return {};
    }
    // Both edges are rounded, not the width: x 0.4 with width 1.2 ends at 1.6, so it covers pixels
    // 0 and 1.
    const int l = roundToInt(r.x), t = roundToInt(r.y);
    return {l, t, roundToInt(r.right()) - l, roundToInt(r.bottom()) - t};
}

// Nearest sampling along one axis of a bitmap shown at `scale` and `offset` (target = source *
// scale + offset): output pixel i shows source pixel (first + i * step - 1) >> 16, in 16.16
// fixed point. The - 1 gives a centre on a pixel edge the pixel before it, as the renderer does.
struct Axis {
    int64_t first = 0;
    int64_t step = 0;

    static bool make(double scale, double offset, Axis& axis) {
        // At scale 0.25 and offset 0, first is 131072 and step 262144; pixel 0 then samples 131071
        // >> 16 = 1 and pixel 1 samples 5.
        const double first = (0.5 - offset) / scale * double(ONE);
        const double step = double(ONE) / scale;
        // The comparisons are negated so that NaN fails them as well. A step of at least 1 also
        // keeps the division in firstAtOrAfter away from zero.
        if (!(std::abs(first) < MAX_FIXED) || !(step >= 1 && step < double(ONE) * 65536)) {
            return false;
        }
        axis = {std::llround(first), std::llround(step)};
        return true;
    }
    int64_t position(int64_t i) const { return first + i * step - 1; }
    int64_t source(int64_t i) const { return position(i) >> 16; }
    // The first output pixel whose sample is at or past source pixel `s`.
    int64_t firstAtOrAfter(int64_t s) const { return ceilDiv(s * ONE + 1 - first, step); }
};

} // namespace

// Cutting the clip to the target here is what keeps the raw row writes in paintBitmap inside the
// pixel buffer; later changes to _clip only narrow it or put it back.
SnapshotPainter::SnapshotPainter(BitmapData& target, const IntRect& clip,
                                 const Matrix& stageToTarget)
    : _target(target), _clip(clip.intersection(target.rect())), _stageToTarget(stageToTarget) {}

ColorTransform SnapshotPainter::composed(const DisplayObject& object,
                                         const ColorTransform& parent) {
    ColorTransform own = object.colorTransform();
    // The group alpha scales multiplier and offset alike, as it applies to the resulting alpha:
    // 0.5 and 20 under a group alpha of 0.5 become 0.25 and 10.
    own.alphaMultiplier *= object.groupAlpha();
    own.alphaOffset *= object.groupAlpha();
    return own.then(parent);
}

void SnapshotPainter::paint(const DisplayObject& object, const Matrix& m,
                            const ColorTransform& colorTransform) {
    // Also ends the recursion for a child whose mask leaves nothing of the clip.
    if (_clip.isEmpty()) {
        return;
    }
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        if (!paintBitmap(*bitmap, m, colorTransform)) {
            draw(object, m, colorTransform);
        }
        return;
    }
    const native::DisplayObjectContainer* container = native::tree::asContainer(object);
    // Own drawing lies below the children: the whole subtree goes to the renderer then.
    if (container == nullptr || !object.paintedBounds().isEmpty()) {
        draw(object, m, colorTransform);
        return;
    }
    for (const auto& child : container->children()) {
        // A mask only narrows the clip of the object it belongs to; it is not painted itself.
        if (!child->visible() || child->isMask() || child.get() == _leftOut) {
            continue;
        }
        // The clip is shared by the whole recursion, so it must be put back after each child or
        // one child's mask would cut its later siblings.
        const IntRect outer = _clip;
        if (child->mask()) {
            _clip = _clip.intersection(
                roundedRect(native::tree::maskBounds(*child->mask(), _stageToTarget)));
        }
        paint(*child, child->matrix().then(m), composed(*child, colorTransform));
        _clip = outer;
    }
}

void SnapshotPainter::draw(const DisplayObject& object, const Matrix& m,
                           const ColorTransform& colorTransform) {
    const native::Rectangle clip = _clip.toRectangle();
    _target.draw(object, &m, &colorTransform, &clip, false);
}

bool SnapshotPainter::paintBitmap(const Bitmap& bitmap, const Matrix& m,
                                  const ColorTransform& colorTransform) {
    // A multiplier above 1 would give the kernels an alpha above 255.
    if (!colorTransform.isAlphaOnly() || colorTransform.alphaMultiplier > 1) {
        return false;
    }
    const Matrix s = Bitmap::snap(m, bitmap.pixelSnapping());
    Axis across, down;
    // Off-diagonal terms mean rotation or skew. The negated tests turn away flips, zero scales and
    // NaN.
    if (s.b != 0 || s.c != 0 || !(s.a > 0) || !(s.d > 0) || !Axis::make(s.a, s.tx, across) ||
        !Axis::make(s.d, s.ty, down)) {
        return false;
    }
    // Nothing to show counts as painted: true keeps paint from calling draw as well.
    if (!bitmap.bitmapData() || bitmap.bitmapData()->isDisposed()) {
        return true;
    }
    const BitmapData& source = *bitmap.bitmapData();
    const IntRect content = source.contentBounds();
    // A multiplier of 0.5 gives 128; one below about 0.002 rounds to 0 and paints nothing.
    const int alpha = roundToInt(std::max(colorTransform.alphaMultiplier, 0.0) * 255);
    if (content.isEmpty() || alpha == 0) {
        return true;
    }
    // The output pixels whose samples fall inside the content, inside the clip.
    const int64_t left = std::max<int64_t>(across.firstAtOrAfter(content.x), _clip.x);
    // The first pixel sampling at or past the content's right edge is the exclusive end. At a
    // quarter scale, content columns 0 to 7 give (8 * 65536 + 1 - 131072) / 262144, rounded up to
    // 2, so pixels 0 and 1 are painted.
    const int64_t right = std::min<int64_t>(across.firstAtOrAfter(content.right()), _clip.right());
    const int64_t top = std::max<int64_t>(down.firstAtOrAfter(content.y), _clip.y);
    const int64_t bottom = std::min<int64_t>(down.firstAtOrAfter(content.bottom()), _clip.bottom());
    if (left >= right || top >= bottom) {
        return true;
    }
    const IntRect out{int(left), int(top), int(right - left), int(bottom - top)};
    // Cairo must finish pending drawing before the pixels are changed behind its back, and be told
    // of the change afterwards.
    cairo_surface_flush(_target.surface());
    const std::size_t targetStride = std::size_t(_target.width()),
                      sourceStride = std::size_t(source.width());
    const int64_t x0 = across.position(left);
    for (int y = out.y; y < out.bottom(); ++y) {
        uint32_t* dst = _target.pixels() + std::size_t(y) * targetStride + std::size_t(out.x);
        const uint32_t* srcRow = source.pixels() + std::size_t(down.source(y)) * sourceStride;
        const uint32_t* sampled = srcRow + (x0 >> 16);
        // With a whole-pixel step the fraction of the position stays the same along the row, so
        // these kernels can start from a plain pointer. Other steps need the row start and the
        // full position x0.
        if (across.step == ONE) {
            native::kernels::blendOverRow(dst, sampled, out.width, uint32_t(alpha));
        } else if (across.step == 4 * ONE) {
            native::kernels::blendOverEveryFourthRow(dst, sampled, out.width, uint32_t(alpha));
        } else {
            native::kernels::blendOverScaledRow(dst, srcRow, out.width, x0, across.step,
                                                uint32_t(alpha));
        }
    }
    cairo_surface_mark_dirty_rectangle(_target.surface(), out.x, out.y, out.width, out.height);
    _target.markChanged(out);
    return true;
}

} // namespace sketchwell
