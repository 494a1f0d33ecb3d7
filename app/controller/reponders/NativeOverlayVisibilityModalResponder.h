#pragma once
// The update role of the main screen's state ("/bg/main_screen/"): on every state update it
// hides the canvas while a modal state lies over the painting state, and otherwise asks the
// canvas model to show it, which the model refuses while the lower drawer is open, so closing
// a modal over the open drawer leaves the canvas hidden. The native canvas lies above the whole
// GPU layer, so it would cover any GPU modal or drawer.

#include "platform/inject/Dependencies.h"
#include "platform/inject/StateRoles.h"

#include <string>

namespace navigation {
class StateNavigator;
} // namespace navigation

namespace app {

class CanvasModel;

class NativeOverlayVisibilityModalResponder : public inject::UpdateBehaviour {
public:
    using Dependencies = inject::Deps<CanvasModel, navigation::StateNavigator>;

    NativeOverlayVisibilityModalResponder(CanvasModel& canvasModel,
                                          const navigation::StateNavigator& navigator)
        : _canvasModel(canvasModel), _navigator(navigator) {}

    void updateState(const std::string& truncated, const std::string& full) override;

private:
    CanvasModel& _canvasModel;
    const navigation::StateNavigator& _navigator;
};

} // namespace app
