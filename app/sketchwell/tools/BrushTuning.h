#pragma once
// The app's tuning of its brushes, set once on each brush when it is built: the hard-edged
// rainbow rings of the multi-colour brush and the line size both brushes paint with.

namespace app {

class MultiColourBrushTool;

constexpr double BRUSH_SIZE = 50;

// Twelve stops, each colour at two equal ratios, so the rings have hard edges; the gradient
// square scaled by half, so the outermost ring ends 409.6 units from the stroke's start.
void tuneMultiColourBrush(MultiColourBrushTool& brush);

} // namespace app
