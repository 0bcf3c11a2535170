#pragma once
// The countdown of a timed activity as the player reads it: "5:07:09" from an hour on, "59:59" below.

#include <cstdint>
#include <string>

class CountdownText {
public:
    // Hours, minutes and seconds when seconds is above 3599, else minutes and seconds.
    static std::string of_format(std::int64_t seconds);
};
