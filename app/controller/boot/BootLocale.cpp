/*
 * Matches the device's languages against the supported ones, checks the winner and publishes it
 * twice, in the injector and in the persistent store. Each stage is logged, so the choice can be
 * traced from the log.
 */
#include "app/controller/boot/BootLocale.h"

#include "app/Settings.h"
#include "app/controller/boot/ActiveLocale.h"
#include "app/model/ids/UserDataId.h"
#include "framework/basis/IPersistantDataModel.h"
#include "framework/basis/Log.h"
#include "framework/model/IDevice.h"
#include "platform/runtime/LocaleMatch.h"

#include <string>
#include <vector>

namespace app {

namespace {

std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& text : texts) {
        // The comma depends on out being empty, not on the index: "en" and "fr" give "en,fr",
        // while an empty first text gets no comma after it.
        out += (out.empty() ? "" : ",") + text;
    }
    return out;
}

} // namespace

BootLocale::BootLocale(const framework::IDevice& device, framework::IPersistantDataModel& userData,
                       inject::Injector& injector)
    : _device(device), _userData(userData), _injector(injector) {}

void BootLocale::execute() {
    const std::vector<std::string>& preferred = _device.preferredLanguages();
    const std::vector<std::string> supported(Settings::SUPPORTED_LOCALES.begin(),
                                             Settings::SUPPORTED_LOCALES.end());
    framework::log().info("Device prefered languanges: " + joined(preferred));
    framework::log().info("App supported languanges: " + joined(supported));
    const std::vector<std::string> matches = runtime::matchLocales(preferred, supported);
    framework::log().info("Determined languanges: " + joined(matches));

    // front() on an empty list is undefined, hence the test; without a match the first supported
    // locale is taken.
    std::string locale = matches.empty() ? supported.front() : matches.front();
    if (!Settings::isSupportedLocale(locale)) {
        framework::log().warn("Device determined languange not supported: " + locale);
        locale = std::string(Settings::FALLBACK_LOCALE);
    }
    framework::log().info("Setting active locale as: " + locale);
    // Mapped before the store is written, so code reacting to the store's change already finds the
    // new locale in the injector.
    ActiveLocale::set(_injector, locale);
    _userData.setValue(std::string(UserDataId::ACTIVE_LOCALE), locale);
}

} // namespace app
