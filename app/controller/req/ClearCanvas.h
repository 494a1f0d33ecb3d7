#pragma once
// Runs on RequestClearCanvasSignal, bound before the canvas's own listener to the request: the
// special tools' live items and sticker clips go, unbaked, before the surface is cleared. The
// active tool stays as it is.

#include "platform/inject/Dependencies.h"

namespace app {

class ToolsModel;

class ClearCanvas {
public:
    using Dependencies = inject::Deps<ToolsModel>;

    explicit ClearCanvas(ToolsModel& toolsModel) : _toolsModel(toolsModel) {}

    void execute();

private:
    ToolsModel& _toolsModel;
};

} // namespace app
