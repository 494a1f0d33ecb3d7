#include "framework/store/CookieModel.h"

#include "framework/basis/Log.h"

#include <exception>
#include <optional>
#include <utility>

namespace framework {

namespace {

constexpr std::size_t STATUS_LISTENER = 0;

const runtime::StoreValue& valueIn(const runtime::StoreData& data, const std::string& id) {
    static const runtime::StoreValue NONE;
    const auto it = data.find(id);
    return it != data.end() ? it->second : NONE;
}

} // namespace

CookieModel::CookieModel(std::unique_ptr<runtime::ILocalStore> store, bool clearPreviousSession)
    : _localStore(std::move(store)) {
    _statusConnection = _localStore->onStatus.connect(
        signals::ListenerKey(this, STATUS_LISTENER),
        [this](const std::string& code) { localStore_status_handler(code); });
    reportBadFile();
    if (clearPreviousSession) {
        deleteAll();
    }
}

const runtime::StoreData& CookieModel::dataObject() const {
    return _deniedAccess ? _data : _localStore->data();
}

runtime::StoreData& CookieModel::data() {
    return _deniedAccess ? _data : _localStore->data();
}

bool CookieModel::setCookieDefault(const std::string& id, const runtime::StoreValue& value) {
    // Judged by what the key will hold, so a default offered while a write of the key waits in
    // the queue does not replace that write.
    if (!runtime::isNone(getSettledCookie(id))) {
        return false;
    }
    setCookie(id, value);
    return true;
}

bool CookieModel::hasCookie(const std::string& id) const {
    return !runtime::isNone(getCookie(id));
}

runtime::StoreValue CookieModel::getCookie(const std::string& id) const {
    return valueIn(dataObject(), id);
}

runtime::StoreValue CookieModel::getSettledCookie(const std::string& id) const {
    runtime::StoreValue value = getCookie(id);
    for (const QueuedWrite& write : _queuedSaveRequests) {
        if (write.id == id) {
            value = write.value;
        }
    }
    return value;
}

void CookieModel::setCookie(const std::string& id, runtime::StoreValue value,
                            std::size_t minDiskSpace, bool overrideDenial) {
    if (_pendingState) {
        _queuedSaveRequests.push_back({id, std::move(value), minDiskSpace, overrideDenial});
        return;
    }
    data()[id] = std::move(value);
    if (_deniedAccess && !overrideDenial) {
        return;
    }
    if (_deniedAccess) {
        // The values of the denied time live in the copy; the store must flush those, or
        // regaining access would bring back older ones.
        _localStore->data() = _data;
    }
    flush(minDiskSpace);
}

void CookieModel::flush(std::size_t minDiskSpace) {
    std::optional<runtime::FlushStatus> status;
    std::string reason;
    try {
        const platform::Expected<runtime::FlushStatus> flushed = _localStore->flush(minDiskSpace);
        if (flushed.isOk()) {
            status = flushed.value();
        } else {
            reason = flushed.error().message();
        }
    } catch (const std::exception& e) {
        reason = e.what();
    }
    if (!status.has_value()) {
        reportFailure(reason);
        return;
    }
    switch (*status) {
    case runtime::FlushStatus::Flushed:
        _isFailing = false;
        break;
    case runtime::FlushStatus::Pending:
        _pendingState = true;
        break;
    }
}

void CookieModel::localStore_status_handler(const std::string& code) {
    if (!_pendingState) {
        return;
    }
    _pendingState = false;
    if (code == runtime::FLUSH_SUCCESS) {
        _deniedAccess = false;
        _isFailing = false;
    } else if (code == runtime::FLUSH_FAILED) {
        if (!_deniedAccess) {
            // Go on with what was stored, the write that was refused included.
            _data = _localStore->data();
        }
        _deniedAccess = true;
        reportFailure("the system refused the space; settings are kept for this session only");
    }
    // Taken out first, so each queued write is replayed once; a replay that makes a flush
    // pending again sends the ones after it back into the queue, in order.
    std::vector<QueuedWrite> queued = std::exchange(_queuedSaveRequests, {});
    for (QueuedWrite& write : queued) {
        setCookie(write.id, std::move(write.value), write.minDiskSpace, write.overrideDenial);
    }
}

void CookieModel::deleteCookie(const std::string& id) {
    data().erase(id);
    // A write queued before the deletion must not bring the key back.
    std::erase_if(_queuedSaveRequests, [&](const QueuedWrite& write) { return write.id == id; });
}

void CookieModel::deleteAll() {
    _queuedSaveRequests.clear();
    if (_deniedAccess) {
        _data = {};
        return;
    }
    if (const platform::Status cleared = _localStore->clear(); !cleared.isOk()) {
        reportFailure(cleared.error().message());
    }
}

std::vector<std::string> CookieModel::getCookieIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, value] : dataObject()) {
        ids.push_back(id);
    }
    return ids;
}

void CookieModel::reportFailure(const std::string& reason) {
    if (_isFailing) {
        return;
    }
    _isFailing = true;
    log().critical("Local store \"" + _localStore->name() + "\" could not be saved: " + reason);
}

void CookieModel::reportBadFile() {
    const runtime::StoreLoadReport& report = _localStore->loadReport();
    if (report.outcome == runtime::StoreLoadReport::Outcome::SetAside) {
        log().critical("Local store \"" + _localStore->name() + "\" could not be read (" +
                       report.status.error().message() +
                       "); it starts empty, and the file was kept as " +
                       report.setAsideFile.value_or(runtime::File()).nativePath());
    } else if (report.outcome == runtime::StoreLoadReport::Outcome::LeftInPlace) {
        // Every save will be refused for the same reason; this line says it once.
        _isFailing = true;
        log().critical("Local store \"" + _localStore->name() + "\" could not be read (" +
                       report.status.error().message() +
                       "); it starts empty, and will not be saved over that file");
    }
}

} // namespace framework
