#pragma once
// The user settings that survive a restart (the volume, the active locale), as the rest of the
// app sees them: key/value pairs, each change announced on the context's event bus as a
// PersistantDataModelEvent. The boot offers the defaults; the settings modal and the volume
// command follow the events.

#include "platform/runtime/StoreValue.h"

#include <string>

namespace framework {

class IPersistantDataModel {
public:
    virtual ~IPersistantDataModel() = default;

    // Stores the value, then sends "SET" with it.
    virtual void setValue(const std::string& id, runtime::StoreValue value) = 0;
    // Stores the value when none is kept for id, then sends "DEFAULT_SET" with the value
    // offered and "SET" with the value the key holds, in every case.
    virtual void setDefaultValue(const std::string& id, runtime::StoreValue value) = 0;
    // The value kept for id, or none.
    virtual runtime::StoreValue getValue(const std::string& id) const = 0;
    virtual bool hasValue(const std::string& id) const = 0;
    // Removes the key, then sends "DELETED", whether or not it was stored.
    virtual void deleteValue(const std::string& id) = 0;
    // Removes every key, then sends "ALL_DELETED".
    virtual void deleteAll() = 0;
};

} // namespace framework
