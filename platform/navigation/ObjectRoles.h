#pragma once
// What the state map's bindings need to know of the objects they make, from their types: the
// state roles they take, and how to set them up and take them down.

#include "platform/inject/Mediator.h"
#include "platform/inject/StateRoles.h"
#include "platform/navigation/StateBinding.h"

#include <concepts>

namespace navigation {

template <typename T> StateRoles rolesOf(T& object) {
    StateRoles roles;
    if constexpr (std::derived_from<T, inject::TransitionBehaviour>) {
        roles.transitions.push_back(&object);
    }
    if constexpr (std::derived_from<T, inject::UpdateBehaviour>) {
        roles.updates.push_back(&object);
    }
    if constexpr (std::derived_from<T, inject::AsyncValidationBehaviour>) {
        roles.validators.push_back(&object);
    }
    return roles;
}

template <typename T>
constexpr bool VALIDATES = std::derived_from<T, inject::AsyncValidationBehaviour>;

// The initialize role, or a plain mediator's initialize; one call either way.
template <typename T> void initializeObject(T& object) {
    if constexpr (std::derived_from<T, inject::InitializeBehaviour>) {
        static_cast<inject::InitializeBehaviour&>(object).initialize();
    } else if constexpr (std::derived_from<T, inject::Mediator>) {
        static_cast<inject::Mediator&>(object).initialize();
    }
}

template <typename T> void destroyObject(T& object) {
    if constexpr (std::derived_from<T, inject::Mediator>) {
        static_cast<inject::Mediator&>(object).destroy();
    }
}

} // namespace navigation
