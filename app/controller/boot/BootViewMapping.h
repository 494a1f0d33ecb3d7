#pragma once
// Boot step: binds the drawers' views to their mediators. A mediator is made only when the
// parent's mediator asks for its view to be mediated, so a scroller never shown has none.

#include "platform/inject/Dependencies.h"

namespace inject {
class MediatorMap;
}

namespace app {

class BootViewMapping {
public:
    using Dependencies = inject::Deps<inject::MediatorMap>;

    explicit BootViewMapping(inject::MediatorMap& mediators) : _mediators(mediators) {}

    void execute();

private:
    inject::MediatorMap& _mediators;
};

} // namespace app
