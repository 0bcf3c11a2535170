#pragma once
// The daily task: one goal rolled per calendar day and four counters of what the player did that day,
// saved in a file named after the day.

#include <cstdint>
#include <string>

class DailyTask {
public:
    // Goals: exactly one is non-zero on a rolled day.
    std::int64_t goal_levels_finished = 0;  // 10 when rolled
    std::int64_t goal_levels_won = 0;       // 7 when rolled
    std::int64_t goal_tools_used = 0;       // 1 when rolled
    std::int64_t goal_three_stars = 0;      // 5 when rolled
    // Counters; each user raises one and then calls of_save.
    std::int64_t levels_finished = 0;  // won or lost
    std::int64_t levels_won = 0;
    std::int64_t tools_used = 0;  // boosters applied on the board
    std::int64_t three_star_wins = 0;
    bool done = false;  // the day's task is complete; nothing sets it yet

    // Reads today's file, or rolls today's goal (rand()) and saves it when there is none.
    void of_load();
    // Writes the file of the day current now: a game left running past midnight saves into the new day.
    void of_save() const;

private:
    static std::string today_key();
    void roll_goal();
};
