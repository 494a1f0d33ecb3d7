#pragma once
// The locale of this start, as the boot steps after BootLocale read it. BootLocale maps its
// choice in the injector under NAME, so the steps never depend on the store having written it
// (a store whose flush is pending still reads the locale of the last start). Where nothing is
// mapped, the stored "ACTIVE_LOCALE" is taken, but only when it is literally a supported
// locale: the value names folders of the data tree, so anything else ("../../etc", "xx", a
// number) is replaced by the fallback locale with one warning.

#include <string>
#include <string_view>

namespace framework {
class IPersistantDataModel;
}
namespace inject {
class Injector;
}

namespace app {

class ActiveLocale {
public:
    static constexpr std::string_view NAME = "activeLocale";

    ActiveLocale() = delete;

    // Maps the locale chosen in this start.
    static void set(inject::Injector& injector, const std::string& locale);
    // Always a supported locale.
    static std::string get(inject::Injector& injector,
                           const framework::IPersistantDataModel& userData);
};

} // namespace app
