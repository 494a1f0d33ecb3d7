/*
 * Gives a multi-colour brush its stops, line size and gradient scale.
 */
#include "app/sketchwell/tools/BrushTuning.h"

#include "app/sketchwell/tools/MultiColourBrushTool.h"

namespace app {

void tuneMultiColourBrush(MultiColourBrushTool& brush) {
    brush.setColours({0xF2A8C7, 0xF2A8C7, 0x7DB955, 0x7DB955, 0xFFF068, 0xFFF068, 0xFF9902,
                      0xFF9902, 0x67C6E4, 0x67C6E4, 0xFF0B3B, 0xFF0B3B});
    brush.setRatios({0, 60, 60, 100, 100, 140, 140, 180, 180, 220, 220, 255});
    brush.setAlphas(std::vector<double>(12, 1.0));
    brush.setSize(BRUSH_SIZE);
    // This multiplies the scale already there, so tuning one brush twice would leave 0.25.
    brush.fillScale(0.5, 0.5);
}

} // namespace app
