#pragma once
// The seventh boot step: makes the embedded fonts available (Fonts) and offers the text engine
// over them to the injector, for every text field made from now on; then, for the CJK locales,
// switches both font families of FntId to the CJK font. "zh-HK" is supported but not a CJK
// locale: it keeps the other fonts. The locale is the one of this start (ActiveLocale).
//
// Fonts that cannot be loaded (a broken install) are logged at critical; the views that need
// the engine then find none mapped.

#include "platform/inject/Dependencies.h"
#include "platform/inject/Injector.h"

#include <string>

namespace framework {
class IPersistantDataModel;
}

namespace app {

class BootFonts {
public:
    using Dependencies = inject::Deps<framework::IPersistantDataModel, inject::Injector,
                                      inject::Named<std::string, "dataRootPath">>;

    BootFonts(const framework::IPersistantDataModel& userData, inject::Injector& injector,
              const std::string& dataRootPath)
        : _userData(userData), _injector(injector), _dataRootPath(dataRootPath) {}

    void execute();

private:
    void mapTextEngine();

    const framework::IPersistantDataModel& _userData;
    inject::Injector& _injector;
    std::string _dataRootPath;
};

} // namespace app
