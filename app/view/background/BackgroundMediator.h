#pragma once
// Sets the background up at boot: hidden at first, like every state view, then one white
// image the size of the stage. It has no intro or outro of its own.

#include "app/view/background/Background.h"

#include "framework/basis/StateMediator.h"
#include "platform/inject/Dependencies.h"

#include <memory>

namespace app {

class ResolutionModel;

class BackgroundMediator : public framework::StateMediator<Background> {
public:
    using Dependencies = inject::Deps<ResolutionModel>;

    // The model outlives the mediator.
    BackgroundMediator(std::shared_ptr<Background> view, ResolutionModel& resolution)
        : StateMediator(std::move(view)), _resolution(resolution) {}

    void initialize() override;

private:
    ResolutionModel& _resolution;
};

} // namespace app
