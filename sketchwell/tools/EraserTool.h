#pragma once
// A line tool that erases: a white tip on the top layer of the highest depth, and every flush
// erases what the tip covers from that layer and every unlocked layer below it, across all
// depths, instead of baking. It never creates a layer, so it never causes a merge at the cap.

#include "sketchwell/tools/BezierLineTool.h"

namespace sketchwell {

class EraserTool : public BezierLineTool {
public:
    static constexpr double DEFAULT_SIZE = 50;
    static constexpr uint32_t TIP_COLOUR = 0xFFFFFF;

    EraserTool();

protected:
    // The line start, then the tip goes on top of the graphic container.
    void start(int32_t id) override;
    void updateLayer() override;
};

} // namespace sketchwell
