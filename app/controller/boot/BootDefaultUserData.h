#pragma once
// The twelfth boot step: offers the default volume (full). A volume stored at an earlier start
// is kept; either way the store then announces the volume it holds, so PersistantUserDataUpdated
// applies the persisted volume before the first screen shows.

#include "platform/inject/Dependencies.h"

namespace framework {
class IPersistantDataModel;
}

namespace app {

class BootDefaultUserData {
public:
    static constexpr double DEFAULT_VOLUME = 1;

    using Dependencies = inject::Deps<framework::IPersistantDataModel>;

    explicit BootDefaultUserData(framework::IPersistantDataModel& userData) : _userData(userData) {}

    void execute();

private:
    framework::IPersistantDataModel& _userData;
};

} // namespace app
