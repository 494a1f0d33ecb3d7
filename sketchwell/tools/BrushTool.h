#pragma once
// A line tool whose layer shows the baked stroke at the tool's alpha, while the live tip shows
// at full opacity. The app's brushes derive from it.

#include "sketchwell/tools/BezierLineTool.h"

namespace sketchwell {

class BrushTool : public BezierLineTool {
public:
    // Also given to the held layer at once.
    void setAlpha(double value) override;

protected:
    void start(int32_t id) override;
};

} // namespace sketchwell
