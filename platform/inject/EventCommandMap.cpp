/*
 * Keeps the bindings of event types to commands; the connection inside each one holds its listener
 * on the bus. Erasing a binding therefore also unhooks the listener, and every unmapping here
 * works that way.
 */
#include "platform/inject/EventCommandMap.h"

#include <algorithm>
#include <utility>

namespace inject {

EventCommandMap::EventCommandMap(Injector& injector)
    : _bus(injector.get<EventBus>()), _runner(injector) {}

EventCommandMap::~EventCommandMap() {
    unmapAll();
}

void EventCommandMap::unmapAll() {
    _bindings.clear();
}

bool EventCommandMap::contains(std::string_view type, std::type_index command,
                               std::type_index payload) const {
    return std::any_of(_bindings.begin(), _bindings.end(), [&](const Binding& b) {
        return b.type == type && b.command == command && b.payload == payload;
    });
}

bool EventCommandMap::unbind(std::string_view type, std::type_index command) {
    bool isAnyRemoved = false;
    // A command may be bound under several payload types, so the scan continues after a match.
    for (auto found = _bindings.begin(); found != _bindings.end();) {
        if (found->type != type || found->command != command) {
            ++found;
            continue;
        }
        found = _bindings.erase(found);
        isAnyRemoved = true;
    }
    return isAnyRemoved;
}

// Once-only listeners call this before running their command, so an event dispatched by that
// command cannot trigger the same binding again.
void EventCommandMap::unbindTag(std::size_t tag) {
    auto found = std::find_if(_bindings.begin(), _bindings.end(),
                              [&](const Binding& b) { return b.tag == tag; });
    if (found != _bindings.end()) {
        _bindings.erase(found);
    }
}

} // namespace inject
