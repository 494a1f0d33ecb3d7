#pragma once
// The listeners of one mediator (or any short-lived owner), dropped together in one call.
//
// A mediator adds its bus and signal listeners here as it sets itself up and calls
// `unmapListeners` (or just goes away) when it is destroyed, so no listener outlives it.
// A bus or a signal that goes first simply drops its listeners.

#include "platform/inject/EventBus.h"
#include "platform/signals/Signal.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>

namespace inject {

class LocalEventMap {
public:
    explicit LocalEventMap(EventBus& bus);
    LocalEventMap(const LocalEventMap&) = delete;
    LocalEventMap& operator=(const LocalEventMap&) = delete;

    void mapListener(std::string_view type, EventBus::Listener listener, int priority = 0);

    template <typename... Args>
    void mapListener(signals::Signal<Args...>& signal,
                     std::type_identity_t<std::function<void(Args...)>> listener,
                     int priority = 0) {
        _connections += signal.connect(nextKey(), std::move(listener), priority);
    }

    void unmapListeners() { _connections.clear(); }

private:
    signals::ListenerKey nextKey();

    EventBus& _bus;
    std::size_t _nextTag = 0;
    signals::ConnectionList _connections;
};

} // namespace inject
