#include "platform/inject/LocalEventMap.h"

#include <string>

namespace inject {

LocalEventMap::LocalEventMap(EventBus& bus) : _bus(bus) {}

LocalEventMap::~LocalEventMap() {
    unmapListeners();
}

void LocalEventMap::mapListener(std::string_view type, EventBus::Listener listener, int priority) {
    signals::ListenerKey key = nextKey();
    _bus.addListener(type, key, std::move(listener), priority);
    _removals.push_back([this, type = std::string(type), key] { _bus.removeListener(type, key); });
}

void LocalEventMap::unmapListeners() {
    std::vector<std::function<void()>> removals = std::move(_removals);
    _removals.clear();
    for (const auto& remove : removals) {
        remove();
    }
}

signals::ListenerKey LocalEventMap::nextKey() {
    return signals::ListenerKey(this, _nextTag++);
}

} // namespace inject
