#pragma once
// Runs on LowerDrawerTransition: hides the canvas as the lower drawer starts to open and while
// it is open, and shows it again as soon as the drawer starts to close (the drawer reports
// "CLOSE_COMPLETE" then and once more when it has closed; the second changes nothing). The
// canvas model keeps it hidden anyway while a modal state is up, and reads the drawer's status
// itself, so no other caller shows the canvas over the open drawer.

#include "platform/inject/Dependencies.h"

#include <string>

namespace app {

class CanvasModel;

class LowerDrawerTransitionCommand {
public:
    using Dependencies = inject::Deps<CanvasModel>;

    explicit LowerDrawerTransitionCommand(CanvasModel& canvasModel) : _canvasModel(canvasModel) {}

    void execute(const std::string& status);

private:
    CanvasModel& _canvasModel;
};

} // namespace app
