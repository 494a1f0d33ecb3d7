/*
 * Pools the roles of a binding's objects, finds which mapped path a state matches, and makes the
 * objects at most once, on demand.
 */
#include "platform/navigation/StateBinding.h"

#include <utility>

namespace navigation {

void StateRoles::append(const StateRoles& other) {
    transitions.insert(transitions.end(), other.transitions.begin(), other.transitions.end());
    updates.insert(updates.end(), other.updates.begin(), other.updates.end());
    validators.insert(validators.end(), other.validators.begin(), other.validators.end());
}

StateBinding::StateBinding(std::vector<State> paths, bool declaresValidation)
    : _paths(std::move(paths)), _declaresValidation(declaresValidation) {}

// Paths are tried in mapped order, so an earlier broad one hides a later exact one. The pointer
// refers into this binding's own list.
const State* StateBinding::matchOrNull(const State& state) const {
    for (const auto& path : _paths) {
        if (state.contains(path)) {
            return &path;
        }
    }
    return nullptr;
}

void StateBinding::ensureMade() {
    // An object's initialize that reaches the navigator again must not make it twice.
    if (_isMade || _isMaking) {
        return;
    }
    _isMaking = true;
    // A nested call returns while the roles are still empty; they are filled only once make
    // returns.
    _roles = make();
    _isMaking = false;
    _isMade = true;
}

} // namespace navigation
