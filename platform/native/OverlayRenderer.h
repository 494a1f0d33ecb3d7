#pragma once
// Renders a stage into one overlay buffer at window resolution, redrawing only the dirty
// rectangles: what changed since the last render (moved, shown, hidden, added or removed
// objects; changed vector content; changed bitmap pixels). The runtime uploads the rectangles
// that `render` returns into its streaming texture.
//
// Each render first walks the tree once to gather damage (a cheap pass over objects, not
// pixels), merges it into a few rectangles, then clears each rectangle and paints the tree
// clipped to it. Content drawn by Cairo paints tile by tile on a fixed grid, so damage that
// reaches such content is snapped outward to that grid; everything else (bitmaps composited by
// rows, lines of the stroke rasteriser) paints the same pixels in any clip, so damage over it
// stays as tight as the change. Either way a partial redraw gives exactly the pixels of a full
// one.

#include "platform/native/BitmapData.h"
#include "platform/native/DirtyRegion.h"
#include "platform/native/Stage.h"

#include <memory>
#include <vector>

namespace native {

class TreePainter;

class OverlayRenderer {
public:
    static constexpr int TILE_SIZE = 64;

    // `scale`: buffer pixels per stage unit.
    OverlayRenderer(Stage& stage, int pixelWidth, int pixelHeight, double scale = 1.0);
    ~OverlayRenderer();
    OverlayRenderer(const OverlayRenderer&) = delete;
    OverlayRenderer& operator=(const OverlayRenderer&) = delete;

    // Redraws what changed; returns the redrawn rectangles in buffer pixels (possibly none).
    const std::vector<IntRect>& render();
    // Makes the next render redraw the whole buffer.
    void invalidateAll();

    const BitmapData& buffer() const { return *_buffer; }
    double scale() const { return _scale; }

private:
    // `toBuffer` and `ct` are what the painter will paint the object's content through.
    void collectDamage(DisplayObject& object, const Matrix& toStage, const Matrix& toBuffer,
                       const ColorTransform& ct, bool isParentDirty, bool isParentShown,
                       const Rectangle* clip);
    void addStageDamage(const Rectangle& stageRect);
    bool touchesCairoContent(const IntRect& r) const;
    IntRect snappedToTiles(const IntRect& r) const;

    Stage& _stage;
    double _scale;
    std::unique_ptr<BitmapData> _buffer;
    std::unique_ptr<TreePainter> _painter;
    DirtyRegion _region;
    std::vector<IntRect> _damage;       // this render's damage, in buffer pixels
    std::vector<IntRect> _cairoContent; // where content painted by Cairo lies, in buffer pixels
    std::vector<IntRect> _redrawn;
    bool _isFullRedraw = true;
};

} // namespace native
