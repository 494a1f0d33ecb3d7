#pragma once
// Runs on InteractiveSelectionChanged, and for the top drawer's special-item tabs: looks the
// special item up and activates it. An animated sticker selects the animated sticker tool with
// the item's controller class; a special tool is selected by its tool id. An id the registry
// does not hold does nothing.

#include "platform/inject/Dependencies.h"

#include <string>

namespace app {

class InteractiveModel;
class ToolsModel;

class InteractiveSelectionChangedCommand {
public:
    using Dependencies = inject::Deps<ToolsModel, InteractiveModel>;

    InteractiveSelectionChangedCommand(ToolsModel& toolsModel, InteractiveModel& interactiveModel)
        : _toolsModel(toolsModel), _interactiveModel(interactiveModel) {}

    void execute(const std::string& id);

private:
    ToolsModel& _toolsModel;
    InteractiveModel& _interactiveModel;
};

} // namespace app
