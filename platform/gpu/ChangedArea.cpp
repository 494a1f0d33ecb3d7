/*
 * Walks the display tree from the stage's children down, passing a matrix and a clip to each level
 * and handing covered pixel areas back up. An object that counts as changed adds its old and new
 * areas to the region. The walk also writes to the tree: it replaces each visited object's shown
 * area and clears its changed flag, so a second walk no longer sees the same changes. It belongs
 * before the caches are rendered, because it predicts from their present state which ones will be
 * made again.
 */
#include "platform/gpu/ChangedArea.h"

#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/RenderCache.h"
#include "platform/gpu/Stage.h"

#include <algorithm>
#include <cmath>

namespace gpu {
namespace {

// Pixels added around each area: the rasteriser rounds edges to whole pixels.
constexpr int PAD = 1;

// The whole pixels, padded, that `local` covers through `toTarget`, inside `clip`. Bounds that
// are not finite cover the whole clip.
IntRect coveredIn(const Rectangle& local, const Matrix& toTarget, const IntRect& clip) {
    if (local.isEmpty()) {
        return {};
    }
    const Rectangle r = toTarget.transformBounds(local);
    // An infinite or NaN bound cannot be turned into whole pixels, so too much is redrawn rather
    // than too little.
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
        !std::isfinite(r.height)) {
        return clip;
    }
    // Clipping comes before rounding, so the conversion to integers sees only values within the
    // clip, however large the bounds are.
    const Rectangle inside = r.intersection(clip.toRectangle());
    if (inside.isEmpty()) {
        return {};
    }
    // For example, a span from 10.2 to 19.5 covers pixels 10 to 20 and is padded to 9 to 21. The
    // last intersection keeps the padding from leaving the clip.
    const IntRect covered = IntRect::covering(inside);
    return IntRect{covered.x - PAD, covered.y - PAD, covered.width + 2 * PAD,
                   covered.height + 2 * PAD}
        .intersection(clip);
}

// The clip the Painter sets for a container's children: its clip rectangle's pixels, rounded
// the way the Painter rounds them.
IntRect childClip(const DisplayObjectContainer& container, const Matrix& toTarget,
                  const IntRect& clip) {
    const std::optional<Rectangle>& clipRect = container.clipRect();
    if (!clipRect) {
        return clip;
    }
    const Rectangle r = toTarget.transformBounds(*clipRect);
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.right()) ||
        !std::isfinite(r.bottom())) {
        return clip;
    }
    const Rectangle inside = r.intersection(clip.toRectangle());
    if (inside.isEmpty()) {
        return {};
    }
    return IntRect::nearest(inside).intersection(clip);
}

} // namespace

ChangedArea::ChangedArea(const Matrix& toViewport, const IntRect& clip, double stagePixelsPerUnit,
                         int maxCacheSide)
    : _toViewport(toViewport), _clip(clip), _stagePixelsPerUnit(stagePixelsPerUnit),
      _maxCacheSide(maxCacheSide) {}

void ChangedArea::collect(const Stage& stage, native::DirtyRegion& out) const {
    for (const DisplayObjectPtr& child : stage.children()) {
        visit(*child, _toViewport, _clip, out);
    }
}

IntRect ChangedArea::visit(const DisplayObject& object, const Matrix& parentToTarget,
                           const IntRect& clip, native::DirtyRegion& out) const {
    // Read before it is replaced below: these are the pixels the object has to be erased from.
    const IntRect old = object.shownArea();
    bool isChanged = object.hasChangedLook();
    IntRect area;
    // A hidden or transparent object keeps an empty area, so hiding one adds just its old pixels.
    // Its children are not visited and keep their old areas and flags until it shows again.
    if (object.visible() && object.alpha() > 0) {
        const Matrix toTarget = object.transformationMatrix().then(parentToTarget);
        if (object.isCached()) {
            bool isRendered = false;
            area = cachedArea(object, toTarget, clip, isRendered);
            // A cache made again counts as a change of this object even if only something inside
            // it changed.
            isChanged = isChanged || isRendered;
            // The children's own areas and changes are kept up too; the cache covers them.
            visitChildren(object, toTarget, clip, out);
        } else if (object.asContainer() != nullptr) {
            area = visitChildren(object, toTarget, clip, out);
        } else {
            area = coveredIn(object.localBounds(), toTarget, clip);
        }
    }
    // Stored for unchanged objects too. When a parent moves, its children are not flagged, but
    // their pixels move with it and must be right for a later change.
    object.setShownArea(area);
    object.clearChangedLook();
    if (isChanged) {
        out.add(old);
        out.add(area);
    }
    return area;
}

// Returns the union of the children's areas, so a container that moved or faded covers its whole
// subtree without its children being flagged. An object that is no container gives an empty area.
IntRect ChangedArea::visitChildren(const DisplayObject& object, const Matrix& toTarget,
                                   const IntRect& clip, native::DirtyRegion& out) const {
    const DisplayObjectContainer* container = object.asContainer();
    if (container == nullptr) {
        return {};
    }
    const IntRect inner = childClip(*container, toTarget, clip);
    IntRect area;
    for (const DisplayObjectPtr& child : container->children()) {
        area = area.unite(visit(*child, toTarget, inner, out));
    }
    return area;
}

IntRect ChangedArea::cachedArea(const DisplayObject& object, const Matrix& toTarget,
                                const IntRect& clip, bool& isRendered) const {
    // The resolution never drops below the stage's: with the stage at 2 pixels per unit, an object
    // shrunk to 1 still asks for 2.
    const double wanted = std::max(pixelsPerUnitOf(toTarget), _stagePixelsPerUnit);
    const RenderCache* cache = object.cacheOrNull();
    isRendered = cache == nullptr || cache->needsRender(wanted);
    // A texture that is kept covers the rectangle recorded with it, which may differ from the
    // bounds. After a failed render the bounds themselves count.
    if (!isRendered) {
        return cache->hasFailed ? coveredIn(object.localBounds(), toTarget, clip)
                                : coveredIn(cache->localRect, toTarget, clip);
    }
    // The texture is made again: it covers the bounds rounded out to its own pixels.
    const Rectangle bounds = object.localBounds();
    const double k = cacheScale(bounds, wanted, _maxCacheSide);
    // Written as a negation so that NaN is caught as well as zero and negative scales.
    if (!(k > 0) || !std::isfinite(k)) {
        return coveredIn(bounds, toTarget, clip);
    }
    // One texture pixel in the object's units. At a scale of 2 it is 0.5, so bounds 100 wide
    // become 101.
    const double pad = 1.0 / k;
    return coveredIn(
        {bounds.x - pad, bounds.y - pad, bounds.width + 2 * pad, bounds.height + 2 * pad}, toTarget,
        clip);
}

} // namespace gpu
