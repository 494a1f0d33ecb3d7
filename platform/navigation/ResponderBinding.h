#pragma once
// A state map binding of responders: objects made through the injector, in the order listed,
// that take state roles without a view (loading guards, page-view tracking). Each is
// initialised as it is made, when the navigator first needs the binding.

#include "platform/inject/Injector.h"
#include "platform/navigation/ObjectRoles.h"
#include "platform/navigation/StateBinding.h"

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace navigation {

template <typename... Responders> class ResponderBinding : public StateBinding {
public:
    ResponderBinding(std::vector<State> paths, inject::Injector& injector)
        : StateBinding(std::move(paths), (VALIDATES<Responders> || ...)), _injector(injector) {}

    ~ResponderBinding() override {
        std::apply(
            [](auto&... responder) {
                ((responder != nullptr ? destroyObject(*responder) : void()), ...);
            },
            _responders);
    }

protected:
    StateRoles make() override {
        StateRoles roles;
        // A fold over the comma operator makes them in the order listed.
        std::apply(
            [&](auto&... responder) {
                ((responder =
                      _injector.create<typename std::decay_t<decltype(responder)>::element_type>(),
                  initializeObject(*responder), roles.append(rolesOf(*responder))),
                 ...);
            },
            _responders);
        return roles;
    }

private:
    inject::Injector& _injector;
    std::tuple<std::unique_ptr<Responders>...> _responders;
};

} // namespace navigation
