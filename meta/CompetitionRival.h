#pragma once
// One simulated rival of the ranking race, and its line in the race's save file.

#include <cstdint>
#include <string>

class CompetitionRival {
public:
    std::string name;                  // shown in the ranking row
    std::string avatar = "1";          // "1" man's picture, "2" woman's picture
    std::string country = "us";        // saved and loaded only
    std::int32_t score = 0;
    std::int64_t step_seconds = 2000;  // length of one growth step
    std::int64_t last_update = 20000;  // time of the last growth
    std::int64_t chance = 50;          // percent chance of taking part in a growth pass

    // name,avatar,country,score,step seconds,last update,chance (no line break).
    std::string of_to_line() const;
    // Reads the first seven comma-separated parts of a line; false (nothing changed) with fewer.
    bool of_from_line(const std::string& line);
};
