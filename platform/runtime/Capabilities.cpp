/*
 * Takes a snapshot of the host by asking uname, SDL and the environment, and leaves the struct's
 * defaults standing where no screen or language is found. `detect` runs the probes one after
 * another and keeps no state between calls. The tag functions outside the anonymous namespace work
 * on their arguments alone; `preferredLanguages` supplies them with SDL's list and the LANGUAGE
 * variable, and the first tag of the merged result decides both the locale name and the language
 * code.
 */
#include "platform/runtime/Capabilities.h"

#include "platform/runtime/File.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace runtime {

namespace {

// The firmware's name for the machine's maker; Linux shows it to every user.
constexpr const char* VENDOR_FILE = "/sys/class/dmi/id/sys_vendor";
constexpr std::size_t MAX_VENDOR_BYTES = 256;
constexpr const char* UNKNOWN_MANUFACTURER = "Unknown";

std::string trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::string operatingSystem() {
    utsname names{};
    if (uname(&names) != 0) {
        return "Linux";
    }
    return std::string(names.sysname) + " " + names.release;
}

std::string runtimeVersion(Profile profile) {
    // Asks the SDL library loaded at run time, which can differ from the headers this was built
    // with. A loaded 2.28.5 gives "LNX 2.28.5" on the desktop profile.
    SDL_version linked{};
    SDL_GetVersion(&linked);
    const std::string prefix = profile == Profile::Android ? "AND " : "LNX ";
    return prefix + std::to_string(linked.major) + "." + std::to_string(linked.minor) + "." +
           std::to_string(linked.patch);
}

std::string manufacturerName() {
    const auto read = readFile(File(VENDOR_FILE), MAX_VENDOR_BYTES);
    if (!read.isOk()) {
        return UNKNOWN_MANUFACTURER;
    }
    const std::string name = trimmed(std::string(read->begin(), read->end()));
    return name.empty() ? UNKNOWN_MANUFACTURER : name;
}

// SDL lists the system locale before LANGUAGE's entries; the desktop's rule puts LANGUAGE
// first, so a user who lists "de" there gets German whatever LANG says.
std::vector<std::string> preferredLanguages() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The tags are copies, so SDL's list can be freed straight after. The list may be null when
    // SDL knows no locale; `localeTags` then gives no tags.
    auto tags = localeTags(locales);
    SDL_free(locales);
    const char* languageList = SDL_getenv("LANGUAGE");
    // With LANGUAGE "de:fr" and a system locale of en-GB, SDL gives en-GB, de, fr and the merge
    // gives de, fr, en-GB. An unset LANGUAGE becomes an empty list, because a string_view must not
    // be built from null.
    return mergedTags(localeListTags(languageList == nullptr ? "" : languageList), tags);
}

bool isPosixLocale(std::string_view name) {
    return name == "C" || name == "POSIX";
}

} // namespace

std::vector<std::string> localeTags(const SDL_Locale* locales) {
    std::vector<std::string> tags;
    for (const SDL_Locale* l = locales; l != nullptr && l->language != nullptr; ++l) {
        const std::string_view language = l->language;
        if (language.empty() || isPosixLocale(language)) {
            continue;
        }
        std::string tag(language);
        // SDL leaves the country null when the locale has none; the tag is then the bare language,
        // such as "fr".
        if (l->country != nullptr && *l->country != '\0') {
            tag += std::string("-") + l->country;
        }
        if (std::find(tags.begin(), tags.end(), tag) == tags.end()) {
            tags.push_back(std::move(tag));
        }
    }
    return tags;
}

std::vector<std::string> localeListTags(std::string_view list) {
    std::vector<std::string> tags;
    while (!list.empty()) {
        // A missing colon makes `find` return npos, which `min` turns into the length of the last
        // entry. For "de_DE.UTF-8:fr", `end` is 11 and 12 characters are removed, leaving "fr";
        // there `end` is 2 and the removal is capped at 2, which ends the loop.
        const std::size_t end = std::min(list.find(':'), list.size());
        std::string_view name = list.substr(0, end);
        list.remove_prefix(std::min(end + 1, list.size()));
        // The encoding has to go before the POSIX test, so that "C.UTF-8" is recognised as "C" and
        // skipped.
        name = name.substr(0, name.find_first_of(".@"));
        if (name.empty() || isPosixLocale(name)) {
            continue;
        }
        std::string tag(name);
        std::replace(tag.begin(), tag.end(), '_', '-');
        if (std::find(tags.begin(), tags.end(), tag) == tags.end()) {
            tags.push_back(std::move(tag));
        }
    }
    return tags;
}

std::vector<std::string> mergedTags(std::vector<std::string> first,
                                    const std::vector<std::string>& rest) {
    for (const std::string& tag : rest) {
        if (std::find(first.begin(), first.end(), tag) == first.end()) {
            first.push_back(tag);
        }
    }
    return first;
}

double dpiOrFallback(int status, float dpi) {
    // NaN compares false with everything, so `dpi <= 0` alone would let it through; `isfinite`
    // stops it and infinity.
    if (status != 0 || !std::isfinite(dpi) || dpi <= 0.0F) {
        return Capabilities::FALLBACK_DPI;
    }
    return double(dpi);
}

Capabilities Capabilities::detect(Profile profile) {
    Capabilities facts;
    facts.os = operatingSystem();
    facts.version = runtimeVersion(profile);
    facts.manufacturer = manufacturerName();
    // SDL's display queries need its video subsystem. Without it the screen fields keep their
    // defaults.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_DisplayMode mode{};
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            facts.screenResolutionX = mode.w;
            facts.screenResolutionY = mode.h;
        }
        float dpi = 0;
        facts.screenDPI = dpiOrFallback(SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr), dpi);
    }
    facts.languages = preferredLanguages();
    if (!facts.languages.empty()) {
        facts.localeId = facts.languages.front();
        // A tag without "-" makes `find` return npos, and `substr` then keeps it whole: "en-GB"
        // gives "en", "fr" stays "fr".
        facts.language = facts.localeId.substr(0, facts.localeId.find('-'));
    }
    return facts;
}

} // namespace runtime
