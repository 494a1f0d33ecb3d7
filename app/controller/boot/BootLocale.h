#pragma once
// The first boot step: chooses the locale of this start from the user's preferred languages,
// best first, among the app's supported locales (the runtime's locale matching), "en-GB" when
// none suits. The choice is stored under "ACTIVE_LOCALE" at every start, so a change of the
// device's language takes effect at the next one, and mapped for the later steps (ActiveLocale).

#include "platform/inject/Dependencies.h"
#include "platform/inject/Injector.h"

namespace framework {
class IDevice;
class IPersistantDataModel;
} // namespace framework

namespace app {

class BootLocale {
public:
    using Dependencies =
        inject::Deps<framework::IDevice, framework::IPersistantDataModel, inject::Injector>;

    BootLocale(const framework::IDevice& device, framework::IPersistantDataModel& userData,
               inject::Injector& injector);

    void execute();

private:
    const framework::IDevice& _device;
    framework::IPersistantDataModel& _userData;
    inject::Injector& _injector;
};

} // namespace app
