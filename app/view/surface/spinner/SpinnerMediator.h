#pragma once
// Sets the spinner up at boot: hidden at first, like every state view, then placed at the
// visible centre with the dim over exactly the screen. Its view is shown on every state, so the
// base's intro and outro are all it needs.

#include "app/view/surface/spinner/Spinner.h"

#include "framework/basis/StateMediator.h"
#include "platform/inject/Dependencies.h"

#include <memory>

namespace app {

class ResolutionModel;

class SpinnerMediator : public framework::StateMediator<Spinner> {
public:
    using Dependencies = inject::Deps<ResolutionModel>;

    // The model outlives the mediator.
    SpinnerMediator(std::shared_ptr<Spinner> view, ResolutionModel& resolution)
        : StateMediator(std::move(view)), _resolution(resolution) {}

    void initialize() override;

private:
    ResolutionModel& _resolution;
};

} // namespace app
