#pragma once
// The window pixels a frame must draw again, worked out from the GPU tree before the frame is
// drawn. Skyframe calls it once a frame that draws; the Painter then redraws only those pixels.
//
// The walk follows the Painter's: the stage's children in the stage's mapping into the viewport,
// hidden or transparent subtrees skipped, clip rectangles intersected on the way down. For each
// shown object it works out the window pixels its subtree may cover (its bounds, rounded out and
// padded a pixel for the rasteriser's rounding, inside the clips) and keeps them as the object's
// `shownArea`. An object whose look changed, or a cached object whose texture will be rendered
// again, adds both its old and its new area to the changed area; everything else only refreshes
// its own. Objects that left the tree handed their areas to the stage already.

#include "platform/gpu/Geometry.h"
#include "platform/native/DirtyRegion.h"

namespace gpu {

class DisplayObject;
class Stage;

class ChangedArea {
public:
    // `toViewport` maps stage units to window pixels; `clip` is the viewport; `stagePixelsPerUnit`
    // and `maxCacheSide` are what the Painter renders caches with.
    ChangedArea(const Matrix& toViewport, const IntRect& clip, double stagePixelsPerUnit,
                int maxCacheSide);

    // Refreshes the shown area of every object on show, and adds the changed pixels to `out`.
    void collect(const Stage& stage, native::DirtyRegion& out) const;

private:
    IntRect visit(const DisplayObject& object, const Matrix& parentToTarget, const IntRect& clip,
                  native::DirtyRegion& out) const;
    IntRect visitChildren(const DisplayObject& object, const Matrix& toTarget, const IntRect& clip,
                          native::DirtyRegion& out) const;
    // The area of a cached object; `isRendered` says whether its texture will be made again.
    IntRect cachedArea(const DisplayObject& object, const Matrix& toTarget, const IntRect& clip,
                       bool& isRendered) const;

    Matrix _toViewport;
    IntRect _clip;
    double _stagePixelsPerUnit;
    int _maxCacheSide;
};

} // namespace gpu
