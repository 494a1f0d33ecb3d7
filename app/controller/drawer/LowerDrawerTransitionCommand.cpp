/*
 * Translates the drawer's status strings into canvas calls; a status other than the three tested
 * changes nothing.
 */
#include "app/controller/drawer/LowerDrawerTransitionCommand.h"

#include "app/model/canvas/CanvasModel.h"
#include "app/signals/drawer/lower/LowerDrawerTransition.h"

namespace app {

void LowerDrawerTransitionCommand::execute(const std::string& status) {
    // One opening can reach hide twice, once for each status.
    if (status == LowerDrawerTransition::OPEN || status == LowerDrawerTransition::OPEN_COMPLETE) {
        _canvasModel.hide();
        return;
    }
    if (status == LowerDrawerTransition::CLOSE_COMPLETE) {
        _canvasModel.show();
    }
}

} // namespace app
