#pragma once
// Paints the drawing surface's display tree into a snapshot bitmap at any scale, without
// smoothing, with the pixels BitmapData::draw of the whole tree would give. The surface calls
// it from `createSnapshot`, once per snapshot.
//
// A snapshot is nearly all layer bitmaps, mostly empty or solid. Those (any bitmap view shown
// unrotated through an alpha-only colour transform) are sampled straight from their pixels by
// the row kernels, over only their content bounds mapped to the snapshot, and only the source
// rows and columns that output pixels sample are read. Anything else (live content, a bitmap
// shown rotated or tinted, a container with its own drawing) goes through BitmapData::draw,
// object by object in drawing order, so the picture composes exactly as the tree shows.
//
// Sampling follows the renderer's nearest-neighbour rule: output pixel i shows the source pixel
// under its centre, and a centre that falls on the edge between two source pixels takes the
// one before it (at a quarter scale, output pixel i shows source pixel 4i + 1).

#include "platform/native/Bitmap.h"
#include "platform/native/BitmapData.h"
#include "platform/native/DisplayObject.h"
#include "platform/native/Geometry.h"

namespace sketchwell {

class SnapshotPainter {
public:
    // `clip`: the target pixels that may change. `stageToTarget` maps stage coordinates to
    // target pixels, for masks in the tree, which clip to their bounds in whole pixels.
    SnapshotPainter(native::BitmapData& target, const native::IntRect& clip,
                    const native::Matrix& stageToTarget);

    // An object that shows nothing (the surface's invisible pad), left out without a look.
    void leaveOut(const native::DisplayObject& object) { _leftOut = &object; }

    // Paints `object` and its subtree over the target, shown through `m` (object coordinates to
    // target pixels) and `colorTransform` (the object's own already composed in). The object's
    // own visibility and mask are the caller's to apply.
    void paint(const native::DisplayObject& object, const native::Matrix& m,
               const native::ColorTransform& colorTransform);

    // The colour transform through which an object's content shows below a parent seen through
    // `parent`: the object's own transform with its alpha, then the parent's.
    static native::ColorTransform composed(const native::DisplayObject& object,
                                           const native::ColorTransform& parent);

private:
    // False when the bitmap cannot be sampled by rows (rotated, flipped, tinted).
    bool paintBitmap(const native::Bitmap& bitmap, const native::Matrix& m,
                     const native::ColorTransform& colorTransform);
    void draw(const native::DisplayObject& object, const native::Matrix& m,
              const native::ColorTransform& colorTransform);

    native::BitmapData& _target;
    native::IntRect _clip;
    native::Matrix _stageToTarget;
    const native::DisplayObject* _leftOut = nullptr;
};

} // namespace sketchwell
