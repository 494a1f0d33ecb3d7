#pragma once
// A state map binding, for screen tests, that hands the navigator the roles of a mediator the
// test has made and initialised itself; without one, a state with nothing mapped to it.

#include "platform/navigation/ObjectRoles.h"
#include "platform/navigation/StateBinding.h"

#include <memory>
#include <string>
#include <vector>

namespace app::testkit {

template <typename M> class MediatorBinding : public navigation::StateBinding {
public:
    MediatorBinding(const std::string& path, M* mediatorOrNull, bool isDynamic = false)
        : StateBinding({navigation::State(path)}, false), _mediator(mediatorOrNull) {
        if (isDynamic) {
            markDynamic();
        }
    }

protected:
    navigation::StateRoles make() override {
        return _mediator != nullptr ? navigation::rolesOf(*_mediator) : navigation::StateRoles{};
    }

private:
    M* _mediator;
};

// A state with nothing mapped to it (a modal, a screen not under test).
class EmptyBinding : public MediatorBinding<navigation::StateBinding> {
public:
    explicit EmptyBinding(const std::string& path, bool isDynamic = false)
        : MediatorBinding(path, nullptr, isDynamic) {}
};

} // namespace app::testkit
