#pragma once
// A line tool whose tip grows by a smooth curve through the last two samples and the current
// point, drawn as eight quadratic pieces added to what the tip holds: the tip is never redrawn.
// Because the samples shift on every update and the tip grows on every second one, each curve
// begins where the last ended, and the first one (through the touch point and its two
// neighbours one unit away) leaves a round dot where the finger came down.

#include "sketchwell/tools/AbstractLineTool.h"

namespace sketchwell {

class BezierLineTool : public AbstractLineTool {
protected:
    // The base start, then the tip goes into the layer and the first update runs at once.
    void start(int32_t id) override;
    void end(int32_t id, bool isLastPoint) override;
    void updateTip(int32_t id, double x, double y) override;
    // The curve points become the sample at index 2, the one at index 1 and (x, y).
    void updatePoints(int32_t id, double x, double y);

    std::map<int32_t, std::array<native::Point, 3>> _pointArrays;
};

} // namespace sketchwell
