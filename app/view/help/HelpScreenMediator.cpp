/*
 * Gives the view its animation clock before building it, places it at the stage's corner, and
 * resets it on a finished outro before the base class completes the leave.
 */
#include "app/view/help/HelpScreenMediator.h"

#include "app/model/ResolutionModel.h"

namespace app {

HelpScreenMediator::HelpScreenMediator(std::shared_ptr<HelpScreen> view,
                                       const ResolutionModel& resolution, gpu::Juggler& juggler)
    : StateMediator(std::move(view)), _resolution(resolution), _juggler(juggler) {}

void HelpScreenMediator::initialize() {
    HelpScreen& view = *viewComponent();
    view.jug = &_juggler;
    StateMediator::initialize();
    const native::Point corner = _resolution.getActualPosition("left", "top");
    view.setPosition(corner.x, corner.y);
    // The same corner as above, since the view takes its area relative to its own position.
    view.init(_resolution.getAdjustedStageArea("left", "top"));
}

void HelpScreenMediator::outroComplete() {
    viewComponent()->reset();
    StateMediator::outroComplete();
}

} // namespace app
