#pragma once
// The user-data model over the cookie model and so over the runtime's local store. The app's
// configuration makes one for the store "default" in the app's data folder and maps it as the
// IPersistantDataModel; every change it makes goes out on the event bus it was given, after the
// write (or its queueing) is done.

#include "framework/basis/IPersistantDataModel.h"
#include "framework/store/ICookieModel.h"

#include <memory>
#include <string>

namespace inject {
class EventBus;
}

namespace runtime {
class File;
}

namespace framework {

class LocalStoreDataModel : public IPersistantDataModel {
public:
    LocalStoreDataModel(inject::EventBus& eventBus, std::unique_ptr<ICookieModel> cookies);

    // Opens the store `name` in `folder` (see runtime::LocalStore) under a cookie model.
    static std::unique_ptr<LocalStoreDataModel>
    open(inject::EventBus& eventBus, const runtime::File& folder,
         const std::string& name = "default", const std::string& localPath = {},
         bool isSecure = false, bool clearPreviousSession = false);

    void setValue(const std::string& id, runtime::StoreValue value) override;
    void setDefaultValue(const std::string& id, runtime::StoreValue value) override;
    runtime::StoreValue getValue(const std::string& id) const override;
    bool hasValue(const std::string& id) const override;
    void deleteValue(const std::string& id) override;
    void deleteAll() override;

    ICookieModel& cookies() { return *_cookies; }

private:
    void send(std::string_view type, std::optional<std::string> id, runtime::StoreValue value);

    inject::EventBus& _eventBus;
    std::unique_ptr<ICookieModel> _cookies;
};

} // namespace framework
