#pragma once
// The two-day ranking race against simulated rivals: its state, its points and its save file.

#include "meta/CompetitionRival.h"

#include <cstdint>
#include <string>
#include <vector>

class Competition {
public:
    std::int64_t started_count = 0;    // races started so far
    std::int32_t running = 0;          // 1 while a race runs or waits to be collected
    std::string kind = "line";         // saved and loaded only
    std::int32_t score = 0;            // the player's points in the race
    std::int64_t start_time = 0;       // engine clock, whole seconds
    std::int64_t end_time = 0;         // start + two days
    std::int64_t next_start_time = 0;  // earliest start of the next race
    std::vector<CompetitionRival> rivals;  // kept sorted by score, highest first
    std::vector<std::int32_t> list_one;    // saved and loaded only
    std::vector<std::int32_t> list_two;    // saved and loaded only
    std::int64_t start_level = 0;
    std::int64_t wins = 0;        // levels whose points were added
    std::int64_t last_level = 0;  // level of the last points added
    // Points of the level being played, not yet added; not saved. The level start sets them to 0.
    std::int32_t pending_points = 0;

    // A race runs and now lies between its start and end times, both included.
    bool of_is_open() const;
    // Loads "_ttt_kkk_qqq_aaa_bbb_0692"; a short or absent file keeps the current state.
    void of_read();
    // Replaces the file with the thirteen records.
    void of_write() const;
};
