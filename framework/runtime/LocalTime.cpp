/*
 * Takes the system clock apart into calendar fields and formats such fields as one line of text,
 * using fixed English names so that the locale has no effect.
 */
#include "framework/runtime/LocalTime.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace framework {

namespace {

constexpr std::array<const char*, 7> WEEKDAYS = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

const char* nameAt(const auto& names, int index) {
    if (index < 0 || index >= static_cast<int>(names.size())) {
        return "???";
    }
    return names[static_cast<std::size_t>(index)];
}

} // namespace

LocalTime LocalTime::now() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The values follow the declaration order of the fields. tm counts years from 1900 and months
    // from 0, and its offset is in seconds, so 3600 becomes 60 minutes.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday,
            tm.tm_hour,        tm.tm_min,     tm.tm_sec,  static_cast<int>(tm.tm_gmtoff / 60)};
}

std::string LocalTime::toLogText() const {
    // The sign is printed separately, so the parts are taken from the absolute value: -210 gives
    // "GMT-0330", and -30 keeps its minus as "GMT-0030".
    const int offset = std::abs(utcOffsetMinutes);
    char text[128];
    std::snprintf(text, sizeof text, "%s %s %d %02d:%02d:%02d GMT%c%02d%02d %04d",
                  nameAt(WEEKDAYS, weekday), nameAt(MONTHS, month - 1), day, hour, minute, second,
                  utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60, year);
    return text;
}

} // namespace framework
