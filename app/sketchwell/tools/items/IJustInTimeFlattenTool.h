#pragma once
// A tool that keeps live content on the surface between strokes (animated items that still
// answer taps). The canvas calls `flatten` on its current tool just before the tool is changed
// or updated, so that whatever the tool keeps live lands in the picture as it shows at that
// moment.

namespace app {

class IJustInTimeFlattenTool {
public:
    virtual ~IJustInTimeFlattenTool() = default;

    // Bakes what the tool keeps live into its layer and lets go of it; nothing when the tool
    // holds nothing.
    virtual void flatten() = 0;
};

} // namespace app
