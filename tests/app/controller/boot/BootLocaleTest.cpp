/*
 * Checks how the boot settles on a locale from the device's preferred languages. The fixture maps
 * a device and user data into a context, runs BootLocale as a command and reads the outcome
 * through ActiveLocale, while stored looks at the persisted copy by itself. The last test swaps
 * the fake device for the framework's own, fed by environment variables that ScopedLanguage sets
 * and puts back.
 */
#include "app/controller/boot/BootLocale.h"

#include "tests/app/controller/boot/BootFakes.h"
#include "tests/framework/LogCapture.h"

#include "app/controller/boot/ActiveLocale.h"
#include "framework/basis/Device.h"
#include "platform/inject/Context.h"
#include "platform/inject/CoreBundle.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/native/Stage.h"
#include "platform/runtime/Capabilities.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

using Tags = std::vector<std::string>;

// userData is declared after context because its initialiser takes the context's event bus.
class BootLocaleTest : public ::testing::Test {
protected:
    BootLocaleTest() {
        context.install<inject::CoreBundle>();
        context.injector().mapInstance<framework::IDevice>(device);
        context.injector().mapInstance<framework::IPersistantDataModel>(userData);
    }

    std::string boot(framework::IDevice& onDevice) {
        // Replaces the mapping made in the constructor, so the command sees the device passed in.
        context.injector().mapInstance<framework::IDevice>(onDevice);
        context.injector().get<inject::DirectCommandMap>().execute<BootLocale>();
        return ActiveLocale::get(context.injector(), userData);
    }
    std::string boot(Tags languages) {
        device.languages = std::move(languages);
        return boot(device);
    }
    std::string stored() const { return std::get<std::string>(userData.getValue("ACTIVE_LOCALE")); }

    framework::testkit::LogCapture logs;
    testkit::FakeDevice device;
    inject::Context context;
    testkit::FakeUserData userData{context.eventBus()};
};

TEST_F(BootLocaleTest, LogsItsWayToTheLocaleLetterForLetter) {
    // fr-CA has no entry of its own and falls to fr, and en-US falls to en-GB; the determined list
    // keeps the device's order.
    EXPECT_EQ(boot({"fr-CA", "en-US"}), "fr");
    EXPECT_EQ(logs.messages(),
              (std::vector<std::string>{
                  "Device prefered languanges: fr-CA,en-US",
                  "App supported languanges: en-GB,es,es-MX,fr,de,it,nl,pl,pt,ru,zh-HK,zh-CHT,"
                  "zh-TW,ko-KR",
                  "Determined languanges: fr,en-GB", "Setting active locale as: fr"}));
    EXPECT_EQ(logs.count("INFO"), 4);
}

TEST_F(BootLocaleTest, TakesTheBestSupportedMatchOfThePreferredLanguages) {
    struct Case {
        Tags preferred;
        std::string locale;
    };
    // zh-CN goes to zh-HK, the first zh tag in the supported list, but zh-TW has its own entry and
    // wins. sv-SE has no match and is passed over, so pt-BR decides with pt.
    const Case cases[] = {
        {{"de"}, "de"},
        {{"de-DE"}, "de"},
        {{"ko"}, "ko-KR"},
        {{"zh-CN"}, "zh-HK"},
        {{"zh-TW"}, "zh-TW"},
        {{"es-MX", "fr"}, "es-MX"},
        {{"sv-SE", "pt-BR"}, "pt"},
        {{"sv-SE", "ja"}, "en-GB"},
        {{}, "en-GB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        logs.clear();
        EXPECT_EQ(boot(c.preferred), c.locale);
        EXPECT_EQ(stored(), c.locale);
        // Falling back to en-GB is a normal outcome and logs no warning.
        EXPECT_EQ(logs.count("WARNING"), 0);
    }
}

TEST_F(BootLocaleTest, ChoosesAndStoresTheLocaleAnewAtEveryStart) {
    EXPECT_EQ(boot({"nl"}), "nl");
    EXPECT_EQ(boot({"it"}), "it");
    EXPECT_EQ(stored(), "it");
}

TEST_F(BootLocaleTest, HandsTheLaterStepsItsChoiceEvenWhileTheStoreCannotWriteYet) {
    userData.data["ACTIVE_LOCALE"] = std::string("fr");
    userData.isFlushPending = true;
    // The write is lost, so the store still says fr; the choice must reach later steps by another
    // way than the store.
    EXPECT_EQ(boot({"de"}), "de");
    EXPECT_EQ(stored(), "fr");
}

// The desktop's own settings, read by the runtime: LANGUAGE's list comes before LANG.
class ScopedLanguage {
public:
    // The old values are saved in the initialisers, before the body overwrites them.
    ScopedLanguage(const char* language, const char* lang)
        : _language(saved("LANGUAGE")), _lang(saved("LANG")) {
        ::setenv("LANGUAGE", language, 1);
        ::setenv("LANG", lang, 1);
    }
    ~ScopedLanguage() {
        restore("LANGUAGE", _language);
        restore("LANG", _lang);
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    static std::optional<std::string> saved(const char* name) {
        const char* value = std::getenv(name);
        // Unset and empty are kept apart, so that restore removes a variable that was not there.
        return value == nullptr ? std::nullopt : std::optional<std::string>(value);
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::optional<std::string> _language;
    std::optional<std::string> _lang;
};

TEST_F(BootLocaleTest, FollowsTheDesktopsLanguageSettings) {
    struct Case {
        const char* language;
        const char* lang;
        const char* locale;
    };
    const Case cases[] = {
        {"de", "en_US.UTF-8", "de"},    {"", "de_DE.UTF-8", "de"},
        {"ko", "en_US.UTF-8", "ko-KR"}, {"zh_CN", "en_US.UTF-8", "zh-HK"},
        {"sv:ja", "C.UTF-8", "en-GB"},
    };
    native::Stage stage(64, 48);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Declared before desktop, so the settings hold when they are detected and are put back
        // after desktop is gone.
        ScopedLanguage env(c.language, c.lang);
        framework::Device desktop([] { return runtime::Capabilities::detect(); });
        desktop.init(stage);
        EXPECT_EQ(boot(desktop), c.locale);
    }
}

} // namespace
} // namespace app
