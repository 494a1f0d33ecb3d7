#include "app/view/surface/spinner/SpinnerMediator.h"

#include "app/model/ResolutionModel.h"

namespace app {

void SpinnerMediator::initialize() {
    StateMediator::initialize();
    Spinner& view = *viewComponent();
    const native::Point centre = _resolution.getActualPosition();
    view.setPosition(centre.x, centre.y);
    // No border: the dim covers the screen and nothing more.
    view.init(_resolution.getAdjustedStageArea("center", "center", 0));
}

} // namespace app
