/*
 * Swaps the drawing on the canvas for a newly selected one: it wipes the canvas, looks the id up
 * in the art model and passes the entry found to the art service.
 */
#include "app/controller/drawer/ArtSelectionChangedCommand.h"

#include "app/model/canvas/CanvasModel.h"
#include "app/model/content/ArtModel.h"
#include "app/service/ArtService.h"

#include <optional>

namespace app {

ArtSelectionChangedCommand::ArtSelectionChangedCommand(CanvasModel& canvasModel,
                                                       const ArtModel& artModel,
                                                       ArtService& artService)
    : _canvasModel(canvasModel), _artModel(artModel), _artService(artService) {}

void ArtSelectionChangedCommand::execute(const std::string& artId) {
    // The clear comes before the lookup, so it is requested even for an id that turns out to be
    // unknown.
    _canvasModel.clear();
    const std::optional<ArtVo> vo = _artModel.getVo(artId);
    if (!vo) {
        return;
    }
    _artService.load(vo->id(), vo->source());
}

} // namespace app
