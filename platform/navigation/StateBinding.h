#pragma once
// One mapping of the state map as the navigator sees it: the paths it is mapped to, whether
// they are dynamic (modal) states, and the roles of the objects it makes (a view's mediator,
// or responders). The state map's typed bindings make those objects, once: at mapping time
// for a mapping made with `initialize`, else when the navigator first needs them.

#include "platform/inject/StateRoles.h"
#include "platform/navigation/State.h"

#include <memory>
#include <vector>

namespace navigation {

// The roles of a binding's objects, borrowed from them.
struct StateRoles {
    std::vector<inject::TransitionBehaviour*> transitions;
    std::vector<inject::UpdateBehaviour*> updates;
    std::vector<inject::AsyncValidationBehaviour*> validators;

    void append(const StateRoles& other);
};

class StateBinding {
public:
    StateBinding(std::vector<State> paths, bool declaresValidation);
    StateBinding(const StateBinding&) = delete;
    StateBinding& operator=(const StateBinding&) = delete;
    virtual ~StateBinding() = default;

    const std::vector<State>& paths() const { return _paths; }
    // The first mapped path that `state` contains, or null.
    const State* matchOrNull(const State& state) const;

    bool isDynamic() const { return _isDynamic; }
    void markDynamic() { _isDynamic = true; }

    // Whether one of the objects validates; known before they are made.
    bool declaresValidation() const { return _declaresValidation; }

    bool isMade() const { return _isMade; }
    // Makes and initialises the objects on the first call.
    void ensureMade();
    // Empty until made.
    const StateRoles& roles() const { return _roles; }

    // Whether the navigator has run the transition in and no transition out since.
    bool isShown() const { return _isShown; }
    void setShown(bool isShown) { _isShown = isShown; }

protected:
    virtual StateRoles make() = 0;

private:
    std::vector<State> _paths;
    StateRoles _roles;
    bool _declaresValidation = false;
    bool _isDynamic = false;
    bool _isMade = false;
    bool _isMaking = false;
    bool _isShown = false;
};

using StateBindingList = std::vector<std::unique_ptr<StateBinding>>;

} // namespace navigation
