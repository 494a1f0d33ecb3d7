#pragma once
// Runs on ArtSelectionChanged, which the art model sends on every selection, the current art
// included: it clears the canvas (the canvas model does nothing while the painting is
// unmodified) and asks the art service for the chosen drawing or background, which announces
// it on ArtLoaded, at once when it is cached. An id the art registry does not hold loads
// nothing. It keeps no state and lives for one execution.

#include "platform/inject/Dependencies.h"

#include <string>

namespace app {

class ArtModel;
class ArtService;
class CanvasModel;

class ArtSelectionChangedCommand {
public:
    using Dependencies = inject::Deps<CanvasModel, ArtModel, ArtService>;

    ArtSelectionChangedCommand(CanvasModel& canvasModel, const ArtModel& artModel,
                               ArtService& artService);

    void execute(const std::string& artId);

private:
    CanvasModel& _canvasModel;
    const ArtModel& _artModel;
    ArtService& _artService;
};

} // namespace app
