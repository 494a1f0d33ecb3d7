#pragma once
// The low-level persistent store as the user-data model sees it: key/value pairs over the
// runtime's local store, with the writes that arrive while a flush waits for the system queued
// and replayed in order once it is decided.

#include "platform/runtime/ILocalStore.h"
#include "platform/runtime/StoreValue.h"

#include <cstddef>
#include <string>
#include <vector>

namespace framework {

class ICookieModel {
public:
    static constexpr std::size_t DEFAULT_MIN_DISK_SPACE = 10;

    virtual ~ICookieModel() = default;

    // Writes `value` when no value is stored for id (or will be once the queued writes are
    // replayed); returns whether it did.
    virtual bool setCookieDefault(const std::string& id, const runtime::StoreValue& value) = 0;
    // Whether id holds a value other than none.
    virtual bool hasCookie(const std::string& id) const = 0;
    // The value kept for id; none when there is none.
    virtual runtime::StoreValue getCookie(const std::string& id) const = 0;
    // The value id will hold once the queued writes are replayed: getCookie while none wait.
    virtual runtime::StoreValue getSettledCookie(const std::string& id) const = 0;
    // Writes and flushes, or queues the write while a flush is pending.
    virtual void setCookie(const std::string& id, runtime::StoreValue value,
                           std::size_t minDiskSpace = DEFAULT_MIN_DISK_SPACE,
                           bool overrideDenial = false) = 0;
    // Removes the key without flushing.
    virtual void deleteCookie(const std::string& id) = 0;
    virtual void deleteAll() = 0;
    virtual std::vector<std::string> getCookieIds() const = 0;

    // The data every read and write goes through: the store's own, or the in-memory copy once
    // the system has denied access.
    virtual const runtime::StoreData& dataObject() const = 0;
    virtual runtime::ILocalStore& localStore() = 0;
    virtual bool deniedAccess() const = 0;
};

} // namespace framework
