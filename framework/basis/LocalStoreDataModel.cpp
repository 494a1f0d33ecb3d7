/*
 * Turns each change of a setting into a call on the cookie model followed by an event on the bus.
 * The cookie call comes first, so a listener that reads back from its handler finds the change
 * already handed over. Reads pass straight through and send nothing. The model owns its cookie
 * model but only refers to the bus, which must outlive it.
 */
#include "framework/basis/LocalStoreDataModel.h"

#include "framework/basis/PersistantDataModelEvent.h"
#include "framework/store/CookieModel.h"
#include "platform/inject/EventBus.h"
#include "platform/runtime/LocalStore.h"

namespace framework {

namespace {
using Event = PersistantDataModelEvent;
}

LocalStoreDataModel::LocalStoreDataModel(inject::EventBus& eventBus,
                                         std::unique_ptr<ICookieModel> cookies)
    : _eventBus(eventBus), _cookies(std::move(cookies)) {}

// Builds the layers from the bottom up, each owning the one below: the store goes into the cookie
// model, and that into the data model. The folder, name, path and secure flag concern the store,
// while clearPreviousSession concerns the cookie model.
std::unique_ptr<LocalStoreDataModel>
LocalStoreDataModel::open(inject::EventBus& eventBus, const runtime::File& folder,
                          const std::string& name, const std::string& localPath, bool isSecure,
                          bool clearPreviousSession) {
    auto store = std::make_unique<runtime::LocalStore>(folder, name, localPath, isSecure);
    auto cookies = std::make_unique<CookieModel>(std::move(store), clearPreviousSession);
    return std::make_unique<LocalStoreDataModel>(eventBus, std::move(cookies));
}

void LocalStoreDataModel::setValue(const std::string& id, runtime::StoreValue value) {
    // The cookie model gets the value before it is moved into the event; after the move it could
    // no longer be passed on.
    _cookies->setCookie(id, value);
    send(Event::SET, id, std::move(value));
}

void LocalStoreDataModel::setDefaultValue(const std::string& id, runtime::StoreValue value) {
    _cookies->setCookieDefault(id, value);
    // Carries the value offered, even when the key keeps another one, so listeners who want the
    // value in force follow SET.
    send(Event::DEFAULT_SET, id, std::move(value));
    // The settled value: while a flush is pending the default (or an earlier write) waits in
    // the queue, and the key will hold that, not none.
    send(Event::SET, id, _cookies->getSettledCookie(id));
}

runtime::StoreValue LocalStoreDataModel::getValue(const std::string& id) const {
    return _cookies->getCookie(id);
}

bool LocalStoreDataModel::hasValue(const std::string& id) const {
    return _cookies->hasCookie(id);
}

void LocalStoreDataModel::deleteValue(const std::string& id) {
    _cookies->deleteCookie(id);
    send(Event::DELETED, id, {});
}

void LocalStoreDataModel::deleteAll() {
    _cookies->deleteAll();
    // No id at all, rather than an empty one, tells listeners that the event is about no single
    // key.
    send(Event::ALL_DELETED, std::nullopt, {});
}

void LocalStoreDataModel::send(std::string_view type, std::optional<std::string> id,
                               runtime::StoreValue value) {
    _eventBus.dispatch(Event{std::string(type), std::move(id), std::move(value)}.toEvent());
}

} // namespace framework
