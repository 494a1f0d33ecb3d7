/*
 * Chooses between hiding and showing from the navigator's dynamic flag alone; the two state
 * strings passed in are ignored.
 */
#include "app/controller/reponders/NativeOverlayVisibilityModalResponder.h"

#include "app/model/canvas/CanvasModel.h"
#include "platform/navigation/StateNavigator.h"

namespace app {

void NativeOverlayVisibilityModalResponder::updateState(const std::string&, const std::string&) {
    if (_navigator.isDynamic()) {
        _canvasModel.hide();
        return;
    }
    _canvasModel.show();
}

} // namespace app
