/*
 * Routes events to one signal per type string, created when the first listener for that type is
 * added. Adding goes through signalFor, while removal, queries and dispatch only look the type up
 * and add no entry.
 */
#include "platform/inject/EventBus.h"

namespace inject {

void EventBus::addListener(std::string_view type, const signals::ListenerKey& key,
                           Listener listener, int priority) {
    signalFor(type).add(key, std::move(listener), priority);
}

signals::Connection EventBus::connect(std::string_view type, const signals::ListenerKey& key,
                                      Listener listener, int priority) {
    return signalFor(type).connect(key, std::move(listener), priority);
}

EventBus::EventSignal& EventBus::signalFor(std::string_view type) {
    auto found = _signals.find(type);
    if (found == _signals.end()) {
        // The lookup takes the view as it is; a std::string key is built only on a type's first
        // use.
        found = _signals.emplace(std::string(type), std::make_unique<EventSignal>()).first;
    }
    return *found->second;
}

bool EventBus::removeListener(std::string_view type, const signals::ListenerKey& key) {
    auto found = _signals.find(type);
    return found != _signals.end() && found->second->remove(key);
}

bool EventBus::hasListener(std::string_view type) const {
    auto found = _signals.find(type);
    // An entry outlives its listeners, so finding the type is not enough: the count decides.
    return found != _signals.end() && found->second->numListeners() > 0;
}

void EventBus::dispatch(const Event& event) {
    auto found = _signals.find(event.type);
    if (found == _signals.end()) {
        return;
    }
    found->second->dispatch(event);
}

} // namespace inject
