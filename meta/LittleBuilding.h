#pragma once
// The little-building task: a one-day activity in which every level won adds a step to a snowman, with
// rewards at 2, 6 and 12 steps. Its dialog shows and rewards the counted steps one at a time.

#include <cstdint>
#include <string>
#include <vector>

class LittleBuilding {
public:
    static constexpr std::int64_t kTaskSeconds = 86400;     // a task runs for a day
    static constexpr std::int64_t kReopenSeconds = 172800;  // a new one may open two days after a start
    static constexpr std::int64_t kFinalStage = 6;          // the snowman's stages are 0 to 6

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

    // The next open time has come and the Java side answers a weekday from 1 to 7.
    bool of_can_open_new_task() const;
    // Starts a task now with no steps, remembering the number of open levels; writes. Always true.
    bool of_open_new_task(std::int64_t open_levels);
    // A level won while the task runs adds a step (written); at other times nothing.
    void of_add_progress();

    // Start time <= now <= end time.
    bool of_is_running() const;
    // Running and its last reward not yet shown.
    bool of_is_open() const;
    // "5:07:09" or "59:59" of the time left while running; "24:00:00" otherwise.
    std::string of_get_time_left() const;

    // A counted step waits to be shown; once the task has closed, unshown steps are not rewarded.
    bool of_has_step_to_show() const;
    // Shows one more counted step and writes. The answer is the reward of the step reached, or "" (also
    // when no counted step waits, which changes nothing); the caller grants it.
    std::string of_show_step();
    // The reward whose threshold equals shown; "" when shown is no threshold.
    std::string of_get_shown_reward() const;
    // The snowman's stage to show: shown / 2 while open, the finished snowman otherwise.
    std::int64_t of_get_stage() const;
    // The gift box of threshold index 0, 1 or 2 stays until its step has been shown.
    bool of_is_box_waiting(std::size_t box) const;
};
