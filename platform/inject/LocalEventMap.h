#pragma once
// The listeners of one mediator (or any short-lived owner), dropped together in one call.
//
// A mediator adds its bus and signal listeners here as it sets itself up and calls
// `unmapListeners` (or just goes away) when it is destroyed, so no listener outlives it.
// The bus and the signals must outlive this map; a view's signals do when the mediator
// declares its view before its LocalEventMap.

#include "platform/inject/EventBus.h"
#include "platform/signals/Signal.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace inject {

class LocalEventMap {
public:
    explicit LocalEventMap(EventBus& bus);
    LocalEventMap(const LocalEventMap&) = delete;
    LocalEventMap& operator=(const LocalEventMap&) = delete;
    ~LocalEventMap();

    void mapListener(std::string_view type, EventBus::Listener listener, int priority = 0);

    template <typename... Args>
    void mapListener(signals::Signal<Args...>& signal,
                     std::type_identity_t<std::function<void(Args...)>> listener,
                     int priority = 0) {
        signals::ListenerKey key = nextKey();
        signal.add(key, std::move(listener), priority);
        _removals.push_back([&signal, key] { signal.remove(key); });
    }

    void unmapListeners();

private:
    signals::ListenerKey nextKey();

    EventBus& _bus;
    std::vector<std::function<void()>> _removals;
    std::size_t _nextTag = 0;
};

} // namespace inject
