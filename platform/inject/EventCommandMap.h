#pragma once
// Binds event types on the context's event bus to commands: each matching event makes one
// command through the injector and executes it.
//
// With the default Payload the command's `execute` takes the Event; with a payload type it
// takes that payload, and events of the type whose payload is something else are skipped (a
// once-only mapping then waits for one that matches). Like the signal command map, command
// listeners sit above every other listener of the bus.

#include "platform/inject/CommandRunner.h"
#include "platform/inject/Event.h"
#include "platform/inject/EventBus.h"
#include "platform/inject/Injector.h"

#include <climits>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace inject {

class EventCommandMap {
public:
    static constexpr int COMMAND_PRIORITY = INT_MAX;

    explicit EventCommandMap(Injector& injector);
    EventCommandMap(const EventCommandMap&) = delete;
    EventCommandMap& operator=(const EventCommandMap&) = delete;
    ~EventCommandMap();

    // Mapping the same type, command and payload twice holds it once.
    template <typename C, typename Payload = Event> void map(std::string_view type) {
        bind<C, Payload>(type, false);
    }
    template <typename C, typename Payload = Event> void mapOnce(std::string_view type) {
        bind<C, Payload>(type, true);
    }
    // Removes every mapping of the type to C.
    template <typename C> bool unmap(std::string_view type) { return unbind(type, typeid(C)); }

    void unmapAll();

private:
    struct Binding {
        std::string type;
        std::type_index command;
        std::type_index payload;
        std::size_t tag;
        signals::Connection connection;
    };

    template <typename C, typename Payload> void bind(std::string_view type, bool isOnce) {
        if (contains(type, typeid(C), typeid(Payload))) {
            return;
        }
        std::size_t tag = _nextTag++;
        signals::Connection connection = _bus.connect(
            type, signals::ListenerKey(this, tag),
            [this, tag, isOnce](const Event& event) {
                if constexpr (std::is_same_v<Payload, Event>) {
                    if (isOnce) {
                        unbindTag(tag);
                    }
                    _runner.run<C>({}, event);
                } else {
                    const Payload* payload = event.payloadOrNull<Payload>();
                    if (payload == nullptr) {
                        return;
                    }
                    if (isOnce) {
                        unbindTag(tag);
                    }
                    _runner.run<C>({}, *payload);
                }
            },
            COMMAND_PRIORITY);
        _bindings.push_back(
            Binding{std::string(type), typeid(C), typeid(Payload), tag, std::move(connection)});
    }

    bool contains(std::string_view type, std::type_index command, std::type_index payload) const;
    bool unbind(std::string_view type, std::type_index command);
    void unbindTag(std::size_t tag);

    EventBus& _bus;
    CommandRunner _runner;
    std::vector<Binding> _bindings;
    std::size_t _nextTag = 0;
};

} // namespace inject
