/*
 * Gives the view the stage's width and height from the resolution model, ignoring the stage's
 * position.
 */
#include "app/view/background/BackgroundMediator.h"

#include "app/model/ResolutionModel.h"

namespace app {

void BackgroundMediator::initialize() {
    StateMediator::initialize();
    const native::Rectangle stage = _resolution.stageArea();
    viewComponent()->init(stage.width, stage.height);
}

} // namespace app
