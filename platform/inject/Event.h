#pragma once
// An event on the context's event bus: a type that listeners and command mappings select
// by, and a payload of whatever the sender attaches (a key and a value, a context id).

#include <any>
#include <string>

namespace inject {

struct Event {
    std::string type;
    std::any payload;

    // The payload when it is a T, else null.
    template <typename T> const T* payloadOrNull() const { return std::any_cast<T>(&payload); }
};

} // namespace inject
