/*
 * Connects listeners under keys that pair this map's address with a rising tag, so each listener
 * gets a key of its own.
 */
#include "platform/inject/LocalEventMap.h"

namespace inject {

LocalEventMap::LocalEventMap(EventBus& bus) : _bus(bus) {}

void LocalEventMap::mapListener(std::string_view type, EventBus::Listener listener, int priority) {
    _connections += _bus.connect(type, nextKey(), std::move(listener), priority);
}

signals::ListenerKey LocalEventMap::nextKey() {
    return signals::ListenerKey(this, _nextTag++);
}

} // namespace inject
