/*
 * Keeps one day's goal and counters in step with a file whose key ends in the day number. Counting
 * and saving first compare that key with today's; on a difference the counters are emptied and the
 * new day is loaded, or rolled and saved. Because day_key_ starts empty, a count made before
 * of_load loads the day first.
 */
#include "meta/DailyTask.h"

#include "common/PF.h"
#include "common/PFJava.h"

#include <cstdlib>

namespace {

const char* const kKeyPrefix = "_ttt_kkk_qqq_aaa_bbb_0691";
const char* const kGoalFinished = "_qqq_ttt_item_rrr_0728";
const char* const kGoalWon = "_qqq_ttt_item_rrr_0729";
const char* const kGoalTools = "_qqq_ttt_item_rrr_0730";
const char* const kGoalThreeStars = "_qqq_ttt_item_rrr_0696";
const char* const kFinished = "_qqq_ttt_item_rrr_0732";
const char* const kWon = "_qqq_ttt_item_rrr_0731";
const char* const kTools = "_qqq_ttt_item_rrr_0733";
const char* const kThreeStars = "_qqq_ttt_item_rrr_0723";
const char* const kDone = "_qqq_ttt_item_rrr_0734";

constexpr std::int64_t kAllStars = 3;

}  // namespace

void DailyTask::of_load() {
    // Must be set before of_save below: of_save compares this key with today's, and with the old
    // key it would call of_load again, without end.
    day_key_ = today_key();
    const std::string text = PF::read_string(day_key_);
    if (text.size() <= 9) {
        roll_goal();
        of_save();
        return;
    }
    goal_levels_finished = PF::key_decimal(text, kGoalFinished);
    goal_levels_won = PF::key_decimal(text, kGoalWon);
    goal_tools_used = PF::key_decimal(text, kGoalTools);
    goal_three_stars = PF::key_decimal(text, kGoalThreeStars);
    levels_finished = PF::key_decimal(text, kFinished);
    levels_won = PF::key_decimal(text, kWon);
    tools_used = PF::key_decimal(text, kTools);
    three_star_wins = PF::key_decimal(text, kThreeStars);
    // Only ever raises the flag, so start_new_day_if_due has to clear it before loading.
    if (PF::key_format(text, kDone) == "true") {
        done = true;
    }
}

void DailyTask::roll_goal() {
    goal_levels_finished = 0;
    goal_levels_won = 0;
    goal_tools_used = 0;
    goal_three_stars = 0;
    // The draw's order of slots is the game's own: 2 picks the three-star goal, 3 the tools goal.
    switch (std::rand() % 4) {
    case 0: goal_levels_finished = 10; break;
    case 1: goal_levels_won = 7; break;
    case 2: goal_three_stars = 5; break;
    default: goal_tools_used = 1; break;
    }
}

void DailyTask::start_new_day_if_due() {
    if (today_key() == day_key_) {
        return;
    }
    // Cleared before of_load, which leaves the counters as they are when the new day has no file
    // yet.
    levels_finished = 0;
    levels_won = 0;
    tools_used = 0;
    three_star_wins = 0;
    done = false;
    of_load();
}

void DailyTask::of_save() {
    start_new_day_if_due();
    const std::string text = PF::create_key(kGoalFinished, goal_levels_finished) +
                             PF::create_key(kGoalWon, goal_levels_won) +
                             PF::create_key(kGoalTools, goal_tools_used) +
                             PF::create_key(kGoalThreeStars, goal_three_stars) +
                             PF::create_key(kFinished, levels_finished) + PF::create_key(kWon, levels_won) +
                             PF::create_key(kTools, tools_used) + PF::create_key(kThreeStars, three_star_wins) +
                             PF::create_key(kDone, done ? "true" : "false");
    PF::write_string(day_key_, text);
}

void DailyTask::of_count_level(bool won, std::int64_t stars) {
    // Comes before the counters rise: if only of_save noticed the new day, it would clear the
    // level just counted.
    start_new_day_if_due();
    levels_finished += 1;
    if (won) {
        levels_won += 1;
        if (stars == kAllStars) {
            three_star_wins += 1;
        }
    }
    of_save();
}

void DailyTask::of_count_tool_used() {
    start_new_day_if_due();
    tools_used += 1;
    of_save();
}

std::string DailyTask::today_key() {
    return kKeyPrefix + std::to_string(PFJava::of_get_today_number());
}
