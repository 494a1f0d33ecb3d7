#pragma once
// Renders a stage into one overlay buffer at window resolution, redrawing only the dirty
// rectangles: what changed since the last render (moved, shown, hidden, added or removed
// objects; changed vector content; changed bitmap pixels). The runtime uploads the rectangles
// that `render` returns into its streaming texture.

#include "platform/native/BitmapData.h"
#include "platform/native/Stage.h"

#include <memory>
#include <vector>

namespace native {

class OverlayRenderer {
public:
    // `scale`: buffer pixels per stage unit.
    OverlayRenderer(Stage& stage, int pixelWidth, int pixelHeight, double scale = 1.0);

    // Redraws what changed; returns the redrawn rectangles in buffer pixels (possibly none).
    const std::vector<IntRect>& render();
    // Makes the next render redraw the whole buffer.
    void invalidateAll();

    const BitmapData& buffer() const { return *_buffer; }
    double scale() const { return _scale; }

private:
    Stage& _stage;
    double _scale;
    std::unique_ptr<BitmapData> _buffer;
    std::vector<IntRect> _redrawn;
    bool _isFullRedraw = true;
};

} // namespace native
