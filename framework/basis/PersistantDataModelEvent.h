#pragma once
// A change of the persisted user data, as the user-data model sends it on the context's event
// bus: the bus event's type is the change's type and its payload this record, so a listener
// selects by type and reads the key and value with
// `event.payloadOrNull<framework::PersistantDataModelEvent>()`.

#include "platform/inject/Event.h"
#include "platform/runtime/StoreValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace framework {

struct PersistantDataModelEvent {
    // A value was set; after a default was offered, carries the value the key now holds.
    static constexpr std::string_view SET = "SET";
    // A default was offered, whether or not it was written; carries the default.
    static constexpr std::string_view DEFAULT_SET = "DEFAULT_SET";
    static constexpr std::string_view DELETED = "DELETED";
    static constexpr std::string_view ALL_DELETED = "ALL_DELETED";

    std::string type;
    std::optional<std::string> id; // none for ALL_DELETED
    runtime::StoreValue value;     // none for DELETED and ALL_DELETED

    inject::Event toEvent() const { return inject::Event{type, *this}; }
};

} // namespace framework
