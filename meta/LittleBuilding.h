#pragma once
// The little-building task: a one-day activity in which every level won adds a step to a snowman, with
// rewards at 2, 6 and 12 steps.

#include <cstdint>
#include <string>
#include <vector>

class LittleBuilding {
public:
    std::string name = "snowman";
    std::int64_t start_time = 0;      // engine clock, whole seconds
    std::int64_t end_time = 0;        // start + one day
    std::int64_t next_open_time = 0;  // start + two days: the earliest time for a new task
    std::int64_t open_level = 10;     // open levels when the task opened; kept in the file only
    std::int64_t progress = 0;        // levels won while the task ran
    std::int64_t shown = 0;           // steps the dialog has shown and rewarded; never above progress
    std::vector<std::int64_t> thresholds;  // reward steps, in order
    std::vector<std::string> rewards;      // the award text of each threshold

    LittleBuilding();

    // Loads "_ttt_kkk_qqq_aaa_bbb_0682"; a short or absent file keeps the current values.
    void of_read();
    // Replaces the file with the seven records.
    void of_write() const;
};
