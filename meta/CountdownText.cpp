/*
 * Splits the seconds by whole division: 18429 is 5 hours, 7 minutes and 9 seconds, shown as
 * "5:07:09", while 65 gives "1:05" because the leading number is not padded.
 */
#include "meta/CountdownText.h"

#include <cstdio>

std::string CountdownText::of_format(std::int64_t seconds) {
    char text[32];
    if (seconds > 3599) {
        std::snprintf(text, sizeof text, "%01lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
    } else {
        std::snprintf(text, sizeof text, "%01lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    }
    return text;
}
