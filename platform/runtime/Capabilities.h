#pragma once
// What the desktop runtime tells about the machine it runs on: its host kind, operating system,
// version text, screen, DPI and the user's preferred languages. The framework's device model
// reads these once at start-up and derives its platform flags and screen size from them; a test
// hands it a Capabilities of its own.

#include "platform/runtime/Profile.h"

#include <string>
#include <string_view>
#include <vector>

struct SDL_Locale;

namespace runtime {

struct Capabilities {
    // The screen DPI when the display does not tell it: the classic desktop figure.
    static constexpr double FALLBACK_DPI = 72.0;
    // The language when the system names none.
    static constexpr const char* FALLBACK_LANGUAGE = "en";

    // The host kind: "Desktop" for this runtime.
    std::string playerType = "Desktop";
    // The operating system's name and release ("Linux 6.1.0-18-amd64").
    std::string os;
    // The runtime's version text: a platform prefix ("LNX", "AND" on the simulated Android
    // profile), a blank and the runtime's version.
    std::string version;
    std::string manufacturer;
    // The primary display's size in pixels; 0 when no display is known.
    double screenResolutionX = 0;
    double screenResolutionY = 0;
    double screenDPI = FALLBACK_DPI;
    double pixelAspectRatio = 1;
    // The user's preferred languages, best first, as tags ("en-GB", "fr"): those of LANGUAGE,
    // the desktop's colon list, then the system's locale (LANG).
    std::vector<std::string> languages;
    // The system language's code ("en") and the default locale's name ("en-GB"), from the
    // first preferred language.
    std::string language = FALLBACK_LANGUAGE;
    std::string localeId = FALLBACK_LANGUAGE;

    // Asks the system. Works without SDL's video (the screen is then unknown).
    static Capabilities detect(Profile profile = Profile::Desktop);
};

// Tags ("en-GB") from SDL's preferred-locale list, which ends at an entry without a language.
// The POSIX "C" locale names no language and is skipped, as are repeats.
std::vector<std::string> localeTags(const SDL_Locale* locales);

// The tags of a colon list of locale names, as LANGUAGE holds it ("de_DE.UTF-8:fr" gives
// "de-DE", "fr"): the encoding and modifier are dropped, "_" becomes "-"; empty entries, the
// POSIX "C" locale and repeats are skipped.
std::vector<std::string> localeListTags(std::string_view list);

// `first`, followed by the tags of `rest` that it lacks.
std::vector<std::string> mergedTags(std::vector<std::string> first,
                                    const std::vector<std::string>& rest);

// A display's DPI as SDL reported it (`status` 0 on success), or FALLBACK_DPI when it did not
// or the value is not a positive number.
double dpiOrFallback(int status, float dpi);

} // namespace runtime
