#pragma once
// The base of the line tools: a stroke drawn as a live tip (a vector shape in the layer's
// graphic container) that follows the input's eased point, baked into the layer every tenth
// update and at the stroke's end.
//
// Per update: 1. every second update the tip grows toward the current point (`updateTip`);
// 2. the samples shift (index 2 takes index 1, index 1 takes the point); 3. when the flush
// period is reached, the layer is baked (`updateLayer`) and every tip's drawing is emptied.
// The end bakes once more, takes the tip out and, at the last pointer's end, drops the layer.
// Deactivation ends every stroke under way the same way before the tool lets go of its layer.

#include "sketchwell/tools/BaseTool.h"

#include "platform/native/Shape.h"

#include <array>
#include <map>

namespace sketchwell {

class AbstractLineTool : public BaseTool {
public:
    static constexpr int32_t DEFAULT_FLUSH_THRESHOLD = 10;

    // A stroke cut off here ends as its release would have ended it, while the layer is held.
    void deactivate() override;

protected:
    // One pointer's stroke: its tip and its samples (index 0 the stroke's first point, index 1
    // the latest sampled point, index 2 the one before), and the counter of tip growth.
    struct PointerStroke {
        std::shared_ptr<native::Shape> tip;
        std::array<native::Point, 3> samples;
        int32_t updateCounter = 0;
    };

    void start(int32_t id) override;
    void update(int32_t id) override;
    void end(int32_t id, bool isLastPoint) override;
    // Grows the tip toward (x, y); nothing here.
    virtual void updateTip(int32_t, double, double) {}
    // The flush action: bakes the layer through the tool's colour transform.
    virtual void updateLayer();
    // How a stroke cut off by deactivation ends: as at its release. A tool whose end waits for
    // something that will not come once it is inactive ends the stroke at once instead.
    virtual void endCutOffStroke(int32_t id, bool isLastPoint) { end(id, isLastPoint); }

    PointerStroke* strokeOrNull(int32_t id);

    int32_t _flushCounter = 0;
    int32_t _flushThreshold = DEFAULT_FLUSH_THRESHOLD;
    std::map<int32_t, PointerStroke> _strokes;

private:
    static constexpr int32_t GROWS_AT = 2;
};

} // namespace sketchwell
