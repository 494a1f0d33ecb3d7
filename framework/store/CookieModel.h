#pragma once
// The cookie model: the one owner of the runtime's local store (see ICookieModel.h). It writes
// every value into the store's data and flushes at once. When a flush is pending, later writes
// wait in a queue, oldest first, and are replayed once the store reports the outcome. When the
// system denies access, the model goes on with an in-memory copy of the stored data, so the
// settings of this session stay as they were and later writes are kept in memory.
//
// Nothing here reaches the user: a store file that could not be read, and a store that cannot
// be written, are each reported by one critical log line, and the app goes on.

#include "framework/store/ICookieModel.h"

#include <memory>

namespace framework {

class CookieModel : public ICookieModel {
public:
    // Takes the opened store; with clearPreviousSession, starts by deleting everything in it.
    explicit CookieModel(std::unique_ptr<runtime::ILocalStore> store,
                         bool clearPreviousSession = false);
    CookieModel(const CookieModel&) = delete;
    CookieModel& operator=(const CookieModel&) = delete;

    bool setCookieDefault(const std::string& id, const runtime::StoreValue& value) override;
    bool hasCookie(const std::string& id) const override;
    runtime::StoreValue getCookie(const std::string& id) const override;
    runtime::StoreValue getSettledCookie(const std::string& id) const override;
    void setCookie(const std::string& id, runtime::StoreValue value,
                   std::size_t minDiskSpace = DEFAULT_MIN_DISK_SPACE,
                   bool overrideDenial = false) override;
    void deleteCookie(const std::string& id) override;
    void deleteAll() override;
    std::vector<std::string> getCookieIds() const override;

    const runtime::StoreData& dataObject() const override;
    runtime::ILocalStore& localStore() override { return *_localStore; }
    bool deniedAccess() const override { return _deniedAccess; }
    bool isPending() const { return _pendingState; }

private:
    struct QueuedWrite {
        std::string id;
        runtime::StoreValue value;
        std::size_t minDiskSpace;
        bool overrideDenial;
    };

    runtime::StoreData& data();
    void flush(std::size_t minDiskSpace);
    void localStore_status_handler(const std::string& code);
    void reportFailure(const std::string& reason);
    void reportBadFile();

    std::unique_ptr<runtime::ILocalStore> _localStore;
    runtime::StoreData _data;
    bool _deniedAccess = false;
    bool _pendingState = false;
    std::vector<QueuedWrite> _queuedSaveRequests;
    // Set from a failed save until the next one that works, so a store that stays unwritable is
    // logged once, not at every write.
    bool _isFailing = false;
    // Released before the store goes, so nothing it reports as it closes reaches this model.
    signals::Connection _statusConnection;
};

} // namespace framework
