#include "platform/LocalCalendar.h"

#include <ctime>

namespace platform {

namespace {

std::tm localDate(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm date{};
    localtime_r(&time, &date);
    return date;
}

std::int64_t yyyymmdd(const std::tm& date) {
    return (date.tm_year + 1900) * 10000LL + (date.tm_mon + 1) * 100LL + date.tm_mday;
}

}  // namespace

std::int64_t LocalCalendar::dayNumber(std::int64_t seconds) {
    return yyyymmdd(localDate(seconds));
}

std::int64_t LocalCalendar::previousDayNumber(std::int64_t seconds) {
    std::tm date = localDate(seconds);
    // Noon of the day before: mktime carries the month and year, and no daylight-saving shift reaches
    // another date from noon.
    date.tm_mday -= 1;
    date.tm_hour = 12;
    date.tm_min = 0;
    date.tm_sec = 0;
    date.tm_isdst = -1;
    std::mktime(&date);
    return yyyymmdd(date);
}

std::int64_t LocalCalendar::weekday(std::int64_t seconds) {
    return localDate(seconds).tm_wday + 1;
}

}  // namespace platform
