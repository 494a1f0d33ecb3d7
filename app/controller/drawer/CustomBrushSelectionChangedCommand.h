#pragma once
// Runs on CustomBrushSelectionChanged, an item of the brush list with an id instead of a
// colour: the rainbow swatch selects the multi-colour brush; any other id does nothing.

#include "platform/inject/Dependencies.h"

#include <string>

namespace app {

class ToolsModel;

class CustomBrushSelectionChangedCommand {
public:
    using Dependencies = inject::Deps<ToolsModel>;

    explicit CustomBrushSelectionChangedCommand(ToolsModel& toolsModel) : _toolsModel(toolsModel) {}

    void execute(const std::string& id);

private:
    ToolsModel& _toolsModel;
};

} // namespace app
