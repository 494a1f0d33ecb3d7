#pragma once
// Boot step: the state table. Each row binds state paths to a view and its mediator, or to
// responders; the order of the rows sets the stacking of the views within each display layer,
// and the rows marked to be made at boot make their view and mediator now, in row order.

#include "platform/inject/Dependencies.h"

namespace navigation {
class StateMap;
}

namespace app {

class BootStateMapping {
public:
    using Dependencies = inject::Deps<navigation::StateMap>;

    explicit BootStateMapping(navigation::StateMap& stateMap) : _stateMap(stateMap) {}

    void execute();

private:
    navigation::StateMap& _stateMap;
};

} // namespace app
