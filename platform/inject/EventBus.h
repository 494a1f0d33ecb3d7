#pragma once
// The context's event bus: events by type string, for the few parts of the app that talk in
// events rather than in typed signals (the user-data store's changes, the GPU stage's context
// event). The event command map and local event maps listen here.
//
// One typed signal per event type carries the listeners, so the bus has the signals' rules:
// listener identity, priority, and well-defined changes during a dispatch.

#include "platform/inject/Event.h"
#include "platform/signals/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace inject {

class EventBus {
public:
    using Listener = std::function<void(const Event&)>;

    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // Does nothing when a listener with this key is held for the type already.
    void addListener(std::string_view type, const signals::ListenerKey& key, Listener listener,
                     int priority = 0);
    // As addListener; the connection removes the listener when it goes.
    [[nodiscard]] signals::Connection connect(std::string_view type,
                                              const signals::ListenerKey& key, Listener listener,
                                              int priority = 0);
    // Returns whether one was held.
    bool removeListener(std::string_view type, const signals::ListenerKey& key);
    bool hasListener(std::string_view type) const;

    void dispatch(const Event& event);

private:
    using EventSignal = signals::Signal<const Event&>;

    EventSignal& signalFor(std::string_view type);

    // Entries are never erased, so a signal stays in place while it dispatches even when a
    // listener adds listeners for other types.
    std::map<std::string, std::unique_ptr<EventSignal>, std::less<>> _signals;
};

} // namespace inject
