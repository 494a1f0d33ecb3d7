#pragma once
// Runs on CharacterSelectionChanged, which the character model sends only when the character
// really changes. In this order it reports the choice to analytics, clears the canvas (the
// canvas model does nothing while the painting is unmodified), drops the sticker and the
// special-item selections, so that picking either again reaches its tool again, and sets the
// plain brush. It keeps no state and lives for one execution.

#include "platform/inject/Dependencies.h"

#include <string>

namespace framework {
class ITracker;
}

namespace app {

class CanvasModel;
class InteractiveModel;
class StickerModel;
class ToolsModel;

class CharacterSelectionChangedCommand {
public:
    using Dependencies =
        inject::Deps<framework::ITracker, CanvasModel, StickerModel, InteractiveModel, ToolsModel>;

    CharacterSelectionChangedCommand(framework::ITracker& tracker, CanvasModel& canvasModel,
                                     StickerModel& stickerModel, InteractiveModel& interactiveModel,
                                     ToolsModel& toolsModel);

    void execute(const std::string& characterId);

private:
    framework::ITracker& _tracker;
    CanvasModel& _canvasModel;
    StickerModel& _stickerModel;
    InteractiveModel& _interactiveModel;
    ToolsModel& _toolsModel;
};

} // namespace app
