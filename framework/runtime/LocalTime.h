#pragma once
// A local date and time as the log lines show it, with the zone's offset from GMT. The logger
// reads it through an injectable source, so tests fix the date instead of reading the clock.

#include <string>

namespace framework {

struct LocalTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int weekday = 4; // 0 Sunday .. 6 Saturday
    int hour = 0;
    int minute = 0;
    int second = 0;
    int utcOffsetMinutes = 0; // east of GMT positive

    // The wall clock, in the system's time zone.
    static LocalTime now();

    // "Www Mmm D HH:MM:SS GMT+hhmm YYYY", e.g. "Tue Mar 5 09:04:07 GMT+0100 2024".
    std::string toLogText() const;
};

} // namespace framework
