#pragma once
// Connects the help screen to the app. The state map makes it with the view on the first entry
// to "/bg/help_screen/" and keeps both. It gives the view the animation clock, places it at the
// stage's top-left corner and builds it over the visible stage; the screen comes and goes at
// once, and every leave brings it back to page 1 for the next visit.

#include "app/view/help/HelpScreen.h"

#include "framework/basis/StateMediator.h"
#include "platform/inject/Dependencies.h"

#include <memory>

namespace gpu {
class Juggler;
}

namespace app {

class ResolutionModel;

class HelpScreenMediator : public framework::StateMediator<HelpScreen> {
public:
    using Dependencies = inject::Deps<ResolutionModel, gpu::Juggler>;

    // Everything but the view outlives the mediator.
    HelpScreenMediator(std::shared_ptr<HelpScreen> view, const ResolutionModel& resolution,
                       gpu::Juggler& juggler);

    void initialize() override;
    void outroComplete() override;

private:
    const ResolutionModel& _resolution;
    gpu::Juggler& _juggler;
};

} // namespace app
