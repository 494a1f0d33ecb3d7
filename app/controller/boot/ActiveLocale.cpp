/*
 * Resolves the locale in two tiers, the injector's mapping first and then the persisted value,
 * each accepted only if Settings supports it, with the fallback locale as the last resort.
 */
#include "app/controller/boot/ActiveLocale.h"

#include "app/Settings.h"
#include "app/model/ids/UserDataId.h"
#include "framework/basis/IPersistantDataModel.h"
#include "framework/basis/Log.h"
#include "platform/inject/Injector.h"

#include <variant>

namespace app {

namespace {

std::string describe(const runtime::StoreValue& value) {
    // get_if gives null for any other alternative, so a number in the store is described in the
    // warning instead of throwing.
    if (const auto* text = std::get_if<std::string>(&value)) {
        return "\"" + *text + "\"";
    }
    return runtime::isNone(value) ? "nothing" : "a value that is not a text";
}

} // namespace

void ActiveLocale::set(inject::Injector& injector, const std::string& locale) {
    injector.mapValue<std::string>(NAME, locale);
}

std::string ActiveLocale::get(inject::Injector& injector,
                              const framework::IPersistantDataModel& userData) {
    // A mapped locale that is not supported does not end the search: it falls through to the
    // stored value, without a warning of its own.
    if (const std::string* chosen = injector.getOrNull<std::string>(NAME)) {
        if (Settings::isSupportedLocale(*chosen)) {
            return *chosen;
        }
    }
    const runtime::StoreValue stored = userData.getValue(std::string(UserDataId::ACTIVE_LOCALE));
    const auto* text = std::get_if<std::string>(&stored);
    if (text != nullptr && Settings::isSupportedLocale(*text)) {
        return *text;
    }
    framework::log().warn("Stored active locale is not a supported locale (" + describe(stored) +
                          "), using " + std::string(Settings::FALLBACK_LOCALE));
    return std::string(Settings::FALLBACK_LOCALE);
}

} // namespace app
