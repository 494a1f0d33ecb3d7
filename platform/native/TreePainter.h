#pragma once
// Paints a display subtree into a bitmap, over the pixels there, inside one clip rectangle.
// Both the overlay renderer (for each dirty rectangle) and BitmapData::draw use it.
//
// Work is bounded by the clip: each object is culled against it, masks narrow it, and a bitmap
// view shown at its pixel size (after snapping) through an alpha-only transform is composited
// with the row kernels over only its bitmap's content bounds. Everything else goes through
// Cairo, clipped. The Cairo context is made on first need and kept.
//
// Cairo's anti-aliasing depends slightly on the extents of each operation. A painter with a
// tile size paints Cairo content tile by tile on a fixed grid, so a redraw of any rectangle
// made of whole tiles gives exactly the pixels of a full redraw. Vector content that the stroke
// rasteriser draws alone does not depend on the extents, and is painted once, clipped.

#include "platform/native/BitmapData.h"
#include "platform/native/DisplayObject.h"

namespace native {

class Bitmap;

class TreePainter {
public:
    explicit TreePainter(BitmapData& target, int tileSize = 0);
    ~TreePainter();
    TreePainter(const TreePainter&) = delete;
    TreePainter& operator=(const TreePainter&) = delete;

    // Paints `root` inside `clip` (target pixels). `rootMatrix` maps the root's coordinates to
    // target pixels and `colorTransform` is what the root's content is seen through. With
    // `honourRoot` the root's own visibility, alpha, colour transform and mask apply too (the
    // stage of the overlay); without, they are replaced (a draw into a bitmap).
    void paint(const DisplayObject& root, const Matrix& rootMatrix,
               const ColorTransform& colorTransform, const IntRect& clip, bool smoothing,
               bool honourRoot);

    // Whether the object's own content, seen through `m` (to target pixels) and `ct`, paints
    // the same pixels whatever the clip: a bitmap composited by rows, or vector content that
    // the stroke rasteriser draws alone. Everything else goes through Cairo.
    static bool paintsIndependentOfClip(const DisplayObject& object, const Matrix& m,
                                        const ColorTransform& ct);

private:
    void paintObject(const DisplayObject& object, const Matrix& m, const ColorTransform& ct,
                     IntRect clip, bool honourSelf);
    // `area`: where the content may paint, inside `clip`.
    void paintContent(const DisplayObject& object, const Matrix& m, const ColorTransform& ct,
                      const IntRect& area, const IntRect& clip);
    static bool isPaintedByRows(const Bitmap& bitmap, const Matrix& m, const ColorTransform& ct);
    void paintBitmapByRows(const Bitmap& bitmap, const Matrix& m, const ColorTransform& ct,
                           const IntRect& clip);
    cairo_t* context();
    void paintWithCairo(const DisplayObject& object, const Matrix& m, const ColorTransform& ct,
                        const IntRect& clip);

    BitmapData& _target;
    cairo_t* _cr = nullptr;
    Matrix _stageToTarget;
    bool _smoothing = true;
    int _tileSize;
};

// The colour transform through which an object's content shows below a parent seen through
// `parent`: the object's own transform with its alpha, then the parent's.
ColorTransform composedColorTransform(const DisplayObject& object, const ColorTransform& parent);

} // namespace native
