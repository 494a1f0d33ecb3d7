#pragma once
// The app's fixed constants, one place for each: the clip frame rate, the fade length, the data
// folder, the canvas snapshot's scale and timings, and the locales. The boot chooses the active
// locale among SUPPORTED_LOCALES (the first is the fallback) and switches the font families for
// CJK_LOCALES; every locale read back from the store is checked against the list before it
// becomes part of a path.

#include <algorithm>
#include <array>
#include <string_view>

namespace app {

class Settings {
public:
    Settings() = delete;

    // Frames a second of the timeline clips and image sequences.
    static constexpr int FPS = 24;
    // Seconds.
    static constexpr double DURATION_FADE = 0.3;
    // The data folder inside the application folder.
    static constexpr std::string_view DATA_FOLDER_NAME = "data";

    // The scale of the canvas snapshot that stands in for the canvas.
    static constexpr double CANVAS_SNAPSHOT_SCALE = 0.25;
    // Milliseconds between a canvas visibility change and the hiding of the layer that gives way.
    static constexpr double CANVAS_HIDE_DELAY = 100;
    // Milliseconds from the end of a stroke to the snapshot; the second when the active tool's
    // layer is interactive.
    static constexpr double CANVAS_AUTO_SNAP_TIME = 500;
    static constexpr double CANVAS_AUTO_SNAP_TIME_WHEN_iTOOL = 3000;

    static constexpr std::array<std::string_view, 14> SUPPORTED_LOCALES = {
        "en-GB", "es", "es-MX", "fr",    "de",     "it",    "nl",
        "pl",    "pt", "ru",    "zh-HK", "zh-CHT", "zh-TW", "ko-KR"};
    static constexpr std::string_view FALLBACK_LOCALE = SUPPORTED_LOCALES.front();
    // The locales whose texts use the CJK font.
    static constexpr std::array<std::string_view, 3> CJK_LOCALES = {"zh-CHT", "ko-KR", "zh-TW"};

    // Literally one of the lists: no case folding, no other separator.
    static constexpr bool isSupportedLocale(std::string_view locale) {
        return std::ranges::find(SUPPORTED_LOCALES, locale) != SUPPORTED_LOCALES.end();
    }
    static constexpr bool isCjkLocale(std::string_view locale) {
        return std::ranges::find(CJK_LOCALES, locale) != CJK_LOCALES.end();
    }
};

} // namespace app
