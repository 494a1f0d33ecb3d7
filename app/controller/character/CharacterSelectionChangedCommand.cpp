/*
 * Resets the painting session for a newly chosen character, through one tracker call and four
 * models.
 */
#include "app/controller/character/CharacterSelectionChangedCommand.h"

#include "app/model/ToolsModel.h"
#include "app/model/canvas/CanvasModel.h"
#include "app/model/content/InteractiveModel.h"
#include "app/model/content/StickerModel.h"
#include "app/model/ids/ToolId.h"
#include "app/model/ids/TrackId.h"
#include "framework/service/ITracker.h"

namespace app {

CharacterSelectionChangedCommand::CharacterSelectionChangedCommand(
    framework::ITracker& tracker, CanvasModel& canvasModel, StickerModel& stickerModel,
    InteractiveModel& interactiveModel, ToolsModel& toolsModel)
    : _tracker(tracker), _canvasModel(canvasModel), _stickerModel(stickerModel),
      _interactiveModel(interactiveModel), _toolsModel(toolsModel) {}

void CharacterSelectionChangedCommand::execute(const std::string& characterId) {
    _tracker.event(TrackId::SELECT, TrackId::CHARACTER, characterId);
    // The three clears empty the canvas and both selections before the tool is set.
    _canvasModel.clear();
    _stickerModel.clear();
    _interactiveModel.clear();
    // Set last, so the session ends on the brush whichever tool the previous character was using.
    _toolsModel.setTool(ToolId::BRUSH);
}

} // namespace app
