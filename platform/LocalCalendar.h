#pragma once
// The local date at a time in whole seconds since the epoch, as the phone's Java side reports it.

#include <cstdint>

namespace platform {

class LocalCalendar {
public:
    // The local date as yyyymmdd, for example 20231114.
    static std::int64_t dayNumber(std::int64_t seconds);
    // The local date of the day before, as yyyymmdd.
    static std::int64_t previousDayNumber(std::int64_t seconds);
    // 1 for Sunday to 7 for Saturday, as Java's calendar numbers the days of the week.
    static std::int64_t weekday(std::int64_t seconds);
};

}  // namespace platform
