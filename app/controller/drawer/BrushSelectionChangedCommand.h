#pragma once
// Runs on BrushSelectionChanged, a colour of the brush list: activates the plain brush in that
// colour at the brushes' line size.

#include "platform/inject/Dependencies.h"

#include <cstdint>

namespace app {

class ToolsModel;

class BrushSelectionChangedCommand {
public:
    using Dependencies = inject::Deps<ToolsModel>;

    explicit BrushSelectionChangedCommand(ToolsModel& toolsModel) : _toolsModel(toolsModel) {}

    void execute(uint32_t colour);

private:
    ToolsModel& _toolsModel;
};

} // namespace app
