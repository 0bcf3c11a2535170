#pragma once
// The daily task: one goal rolled per calendar day and four counters of what the player did that day,
// saved in a file named after the day. A game left running past midnight starts the new day at its next
// count or save.

#include <cstdint>
#include <string>

class DailyTask {
public:
    // Goals: exactly one is non-zero on a rolled day.
    std::int64_t goal_levels_finished = 0;  // 10 when rolled
    std::int64_t goal_levels_won = 0;       // 7 when rolled
    std::int64_t goal_tools_used = 0;       // 1 when rolled
    std::int64_t goal_three_stars = 0;      // 5 when rolled
    // Counters of the day; raise them through the counting operations below.
    std::int64_t levels_finished = 0;  // won or lost
    std::int64_t levels_won = 0;
    std::int64_t tools_used = 0;  // boosters applied on the board
    std::int64_t three_star_wins = 0;
    bool done = false;  // the day's task is complete; nothing sets it yet

    // Reads today's file, or rolls today's goal (rand()) and saves it when there is none.
    void of_load();
    // Writes the day's file, after moving on to a new day when the date has changed since the load.
    void of_save();

    // A level ended: finished, and won, and won with three stars, as it was. Saves.
    void of_count_level(bool won, std::int64_t stars);
    // A booster applied on the board. Saves.
    void of_count_tool_used();

private:
    static std::string today_key();
    void roll_goal();
    // On a new date: today's counters start at 0, with today's file or a newly rolled goal.
    void start_new_day_if_due();

    std::string day_key_;  // the file of the day loaded
};
