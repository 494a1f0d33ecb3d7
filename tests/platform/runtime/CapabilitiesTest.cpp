/*
 * Checks how desktop settings become locale choices, a usable DPI and a description of the
 * platform. The helper functions get fixed inputs first: matching wanted against offered locales,
 * reading locale lists, merging them, and judging a reported DPI. The Capabilities tests then run
 * the whole detection in the real process. Those that depend on the language set LANG and LANGUAGE
 * through a ScopedEnv before calling detect, and its destructor restores the old values when the
 * test ends.
 */
#include "platform/runtime/Capabilities.h"

#include "platform/runtime/LocaleMatch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using Tags = std::vector<std::string>;

// The locales the app offers, in its order.
const Tags APP_LOCALES{"en-GB", "es", "es-MX", "fr",    "de",     "it",    "nl",
                       "pl",    "pt", "ru",    "zh-HK", "zh-CHT", "zh-TW", "ko-KR"};

TEST(MatchLocales, OrdersTheSupportedLocalesByHowWellTheySuit) {
    struct Case {
        Tags preferred;
        Tags supported;
        Tags matches;
    };
    const Tags english{"en-US", "en", "en-GB"};
    // An exact match comes first, then the plain language, then other regions in the supported
    // order: en-GB gives en-GB, en, en-US. Case and underscores do not matter. en-AU finds en-GB
    // because the app list has no plain en, and zh-Hant-TW puts zh-TW first by its region. With
    // several preferred tags, the matches of the first come before those of the next, and pt,
    // reached by both pt-BR and pt, is listed once.
    const Case cases[] = {
        {{"en-GB"}, english, {"en-GB", "en", "en-US"}},
        {{"en_GB"}, english, {"en-GB", "en", "en-US"}},
        {{"EN-gb"}, english, {"en-GB", "en", "en-US"}},
        {{"en"}, english, {"en", "en-US", "en-GB"}},
        {{"en-AU"}, APP_LOCALES, {"en-GB"}},
        {{"es-ES"}, APP_LOCALES, {"es", "es-MX"}},
        {{"es-MX"}, APP_LOCALES, {"es-MX", "es"}},
        {{"zh-Hant-TW"}, APP_LOCALES, {"zh-TW", "zh-HK", "zh-CHT"}},
        {{"ko"}, APP_LOCALES, {"ko-KR"}},
        {{"de-AT", "fr-CA"}, APP_LOCALES, {"de", "fr"}},
        {{"pt-BR", "pt", "nl"}, APP_LOCALES, {"pt", "nl"}},
        {{"ja-JP", "it"}, APP_LOCALES, {"it"}},
        {{"ja-JP"}, APP_LOCALES, {}},
        {{"", "-GB"}, APP_LOCALES, {}},
        {{}, APP_LOCALES, {}},
        {{"fr"}, {}, {}},
    };
    for (const auto& c : cases) {
        // An empty preference list has no front() to name in the trace.
        SCOPED_TRACE(c.preferred.empty() ? std::string("(none)") : c.preferred.front());
        EXPECT_EQ(runtime::matchLocales(c.preferred, c.supported), c.matches);
    }
}

TEST(BestLocale, IsTheFirstMatchOrNone) {
    EXPECT_EQ(runtime::bestLocale(Tags{"it-CH", "fr"}, APP_LOCALES), "it");
    EXPECT_EQ(runtime::bestLocale(Tags{"sv-SE"}, APP_LOCALES), std::nullopt);
}

TEST(LocaleTags, JoinsLanguageAndCountryAndSkipsThePosixLocaleAndRepeats) {
    // SDL ends its locale array with an entry whose language is null, so "it" after that entry
    // must not be read. An empty country counts as none: "de" gets no trailing hyphen.
    const SDL_Locale locales[] = {{"en", "GB"},       {"fr", nullptr}, {"C", nullptr},
                                  {"POSIX", nullptr}, {"en", "GB"},    {"de", ""},
                                  {nullptr, nullptr}, {"it", nullptr}};
    EXPECT_EQ(runtime::localeTags(locales), (Tags{"en-GB", "fr", "de"}));
    // SDL hands back a null array when it cannot tell the locales.
    EXPECT_TRUE(runtime::localeTags(nullptr).empty());
}

TEST(LocaleListTags, ReadsTheDesktopsColonListOfLocaleNames) {
    struct Case {
        const char* list;
        Tags tags;
    };
    // A name is cut at its encoding or modifier and the underscore becomes a hyphen, so
    // sr_RS@latin gives sr-RS. Empty items and repeats drop out, and so do C and POSIX, even with
    // an encoding behind them.
    const Case cases[] = {
        {"de", {"de"}},
        {"de_DE.UTF-8", {"de-DE"}},
        {"zh_CN:ko", {"zh-CN", "ko"}},
        {"sr_RS@latin:fr_CA.ISO-8859-1", {"sr-RS", "fr-CA"}},
        {"::C:POSIX.UTF-8:de:de", {"de"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(runtime::localeListTags(c.list), c.tags);
    }
}

TEST(MergedTags, KeepsTheFirstListsOrderAndAddsOnlyWhatItLacks) {
    EXPECT_EQ(runtime::mergedTags({"de", "fr-CA"}, {"fr-CA", "en-US", "de"}),
              (Tags{"de", "fr-CA", "en-US"}));
    EXPECT_EQ(runtime::mergedTags({}, {"en-US"}), (Tags{"en-US"}));
}

TEST(DpiOrFallback, TakesOnlyAPositiveReportedValue) {
    struct Case {
        int status;
        float dpi;
        double expected;
    };
    // A negative status is an SDL failure, so 96 is ignored there although it looks plausible. NaN
    // fails every ordered comparison and infinity is greater than zero, so a sign check alone
    // would not sort out both.
    const Case cases[] = {
        {0, 96.0F, 96.0},
        {0, 140.5F, 140.5},
        {-1, 96.0F, runtime::Capabilities::FALLBACK_DPI},
        {0, 0.0F, runtime::Capabilities::FALLBACK_DPI},
        {0, -3.0F, runtime::Capabilities::FALLBACK_DPI},
        {0, std::nanf(""), runtime::Capabilities::FALLBACK_DPI},
        {0, INFINITY, runtime::Capabilities::FALLBACK_DPI},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + std::to_string(c.dpi));
        EXPECT_EQ(runtime::dpiOrFallback(c.status, c.dpi), c.expected);
    }
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        // nullopt records a variable that was not set, as distinct from one set to empty text.
        _saved.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // Newest first, so a name set twice ends with the value it had before the first set.
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(Capabilities, DescribesTheLinuxDesktop) {
    ScopedEnv env;
    env.set("LANG", "fr_CA.UTF-8");
    env.set("LANGUAGE", "de:fr_CA");

    const auto facts = runtime::Capabilities::detect();
    EXPECT_EQ(facts.playerType, "Desktop");
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(facts.os.rfind("Linux ", 0), 0u) << facts.os;
    EXPECT_EQ(facts.version.rfind("LNX ", 0), 0u) << facts.version;
    EXPECT_FALSE(facts.manufacturer.empty());
    EXPECT_EQ(facts.pixelAspectRatio, 1);
    EXPECT_GT(facts.screenDPI, 0);
    // LANG also names fr_CA, yet the tag is listed once, in the place LANGUAGE gave it.
    EXPECT_EQ(facts.languages, (Tags{"de", "fr-CA"}));
    EXPECT_EQ(facts.language, "de");
    EXPECT_EQ(facts.localeId, "de");
}

TEST(Capabilities, PutsTheLanguageListBeforeTheSystemLocale) {
    ScopedEnv env;
    env.set("LANG", "en_US.UTF-8");
    env.set("LANGUAGE", "de_DE.UTF-8");
    EXPECT_EQ(runtime::Capabilities::detect().languages, (Tags{"de-DE", "en-US"}));
    // An empty LANGUAGE adds nothing, which leaves the tag from LANG alone.
    env.set("LANGUAGE", "");
    EXPECT_EQ(runtime::Capabilities::detect().languages, (Tags{"en-US"}));
}

TEST(Capabilities, FallsBackToEnglishWhenTheSystemNamesNoLanguage) {
    ScopedEnv env;
    // C.UTF-8 is still the POSIX locale and names no language, so the list stays empty while the
    // single-value fields get "en".
    env.set("LANG", "C.UTF-8");
    env.set("LANGUAGE", "");
    const auto facts = runtime::Capabilities::detect();
    EXPECT_TRUE(facts.languages.empty());
    EXPECT_EQ(facts.language, "en");
    EXPECT_EQ(facts.localeId, "en");
}

TEST(Capabilities, ReportsAnAndroidVersionOnTheSimulatedProfile) {
    // The profile changes the version prefix, but the player type stays that of the desktop.
    const auto facts = runtime::Capabilities::detect(runtime::Profile::Android);
    EXPECT_EQ(facts.version.rfind("AND ", 0), 0u) << facts.version;
    EXPECT_EQ(facts.playerType, "Desktop");
}

} // namespace
