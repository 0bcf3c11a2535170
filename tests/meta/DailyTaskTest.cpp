/*
 * Checks the daily goals and counters through what is really stored. The tests fix the day number,
 * let a load or a counting call write that day's entry, then load a second DailyTask, which shares
 * nothing with the first but PF's saved text. The entry's key ends in the day number, so faking
 * another number is how a test moves to another day. An entry left by one case would be picked up
 * by the next, which is why the loops overwrite it first.
 */
#include "meta/DailyTask.h"

#include "meta/CountBundle.h"

#include "common/PF.h"
#include "engine/TestDriver.h"
#include "tests/meta/MetaTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

using DailyTaskTest = MetaTest;

// The order is finished, won, tools, three stars, the same as in counters(). The expected arrays
// depend on it: {0, 0, 0, 5} is a goal of five three-star wins.
std::array<std::int64_t, 4> goals(const DailyTask& task) {
    return {task.goal_levels_finished, task.goal_levels_won, task.goal_tools_used, task.goal_three_stars};
}

std::array<std::int64_t, 4> counters(const DailyTask& task) {
    return {task.levels_finished, task.levels_won, task.tools_used, task.three_star_wins};
}

TEST_F(DailyTaskTest, AFirstStartOfTheDayRollsOneGoalAndSavesIt) {
    fakeLong("of_get_today_number", 20240315);
    struct Case {
        int draw;  // rand() % 4
        std::array<std::int64_t, 4> goals;
    };
    const Case cases[] = {{0, {10, 0, 0, 0}}, {1, {0, 7, 0, 0}}, {2, {0, 0, 0, 5}}, {3, {0, 0, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        // Looks for a seed whose first rand() % 4 is the wanted draw, because the sequence behind
        // a seed differs between C libraries.
        unsigned seed = 1;
        for (;; ++seed) {
            std::srand(seed);
            if (std::rand() % 4 == c.draw) {
                break;
            }
        }
        // An empty entry makes the next load a first start of the day. Without it the second case
        // would read back the first case's goal.
        PF::write_string("_ttt_kkk_qqq_aaa_bbb_069120240315", "");
        // The search has already used up the first number, so the same seed is set again right
        // before the load that draws.
        std::srand(seed);
        DailyTask task;
        task.of_load();
        EXPECT_EQ(goals(task), c.goals);

        // Nothing called of_save here, so equal goals mean that the load itself stored what it
        // rolled.
        DailyTask again;
        again.of_load();
        EXPECT_EQ(goals(again), c.goals);
    }
}

TEST_F(DailyTaskTest, CountersAreSavedInTodaysFileAndReadBack) {
    fakeLong("of_get_today_number", 20240315);
    DailyTask task;
    task.of_load();
    task.levels_finished = 3;
    task.levels_won = 2;
    task.tools_used += 1;
    task.three_star_wins = 1;
    task.of_save();

    DailyTask again;
    again.of_load();
    EXPECT_EQ(goals(again), goals(task));
    EXPECT_EQ(again.levels_finished, 3);
    EXPECT_EQ(again.levels_won, 2);
    EXPECT_EQ(again.tools_used, 1);
    EXPECT_EQ(again.three_star_wins, 1);
    EXPECT_FALSE(again.done);
    EXPECT_NE(PF::read_string("_ttt_kkk_qqq_aaa_bbb_069120240315").find("[_qqq_ttt_item_rrr_0734]false["),
              std::string::npos);
}

TEST_F(DailyTaskTest, ADoneFlagReadsOnlyFromExactlyTrue) {
    fakeLong("of_get_today_number", 20240315);
    for (const char* flag : {"true", "True", "1"}) {
        // The entry holds just two keys. Reading the goal of 7 shows that the text was parsed, so
        // a false flag for "True" or "1" comes from the flag's own spelling.
        PF::write_string("_ttt_kkk_qqq_aaa_bbb_069120240315",
                         PF::create_key("_qqq_ttt_item_rrr_0729", 7) + PF::create_key("_qqq_ttt_item_rrr_0734", flag));
        DailyTask task;
        task.of_load();
        EXPECT_EQ(task.goal_levels_won, 7) << flag;
        EXPECT_EQ(task.done, std::string(flag) == "true") << flag;
    }
}

TEST_F(DailyTaskTest, LevelsAndToolsRaiseTheirCounters) {
    fakeLong("of_get_today_number", 20240315);
    struct Case {
        const char* name;
        bool won;
        std::int64_t stars;
        std::array<std::int64_t, 4> counters;  // finished, won, tools, three-star wins
    };
    const Case cases[] = {
        {"a lost level", false, 0, {1, 0, 0, 0}},
        {"won with two stars", true, 2, {1, 1, 0, 0}},
        {"won with three stars", true, 3, {1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, the counts would add up over the cases: the second one would end with
        // two finished levels instead of one.
        PF::write_string("_ttt_kkk_qqq_aaa_bbb_069120240315", "");
        DailyTask task;
        task.of_load();
        task.of_count_level(c.won, c.stars);
        DailyTask saved;
        saved.of_load();
        EXPECT_EQ(counters(saved), c.counters);
    }
    // The entry of the last case is still stored, but no case used a tool, so this counter goes
    // from 0 to 1.
    DailyTask task;
    task.of_load();
    task.of_count_tool_used();
    DailyTask saved;
    saved.of_load();
    EXPECT_EQ(saved.tools_used, 1);
}

TEST_F(DailyTaskTest, AGameRunningPastMidnightStartsTheNewDay) {
    fakeLong("of_get_today_number", 20240315);
    DailyTask task;
    task.of_load();
    task.of_count_level(true, 3);
    task.of_count_tool_used();

    fakeLong("of_get_today_number", 20240316);
    // The object still holds {1, 1, 1, 1} from the 15th. The call has to notice the new day before
    // it adds, or the result would be {2, 1, 1, 1}.
    task.of_count_level(false, 0);
    EXPECT_EQ(counters(task), (std::array<std::int64_t, 4>{1, 0, 0, 0}));
    const std::array<std::int64_t, 4> rolled = goals(task);
    // No seed is set, so the kind of goal is unknown. Three zeros among the four mean that exactly
    // one goal was rolled.
    EXPECT_EQ(std::count(rolled.begin(), rolled.end(), 0), 3) << "the new day has a goal of its own";

    DailyTask yesterday;
    fakeLong("of_get_today_number", 20240315);
    yesterday.of_load();
    EXPECT_EQ(counters(yesterday), (std::array<std::int64_t, 4>{1, 1, 1, 1}));

    fakeLong("of_get_today_number", 20240316);
    DailyTask today;
    today.of_load();
    EXPECT_EQ(counters(today), counters(task));
    EXPECT_EQ(goals(today), rolled);

    // A save alone moves on to the new day as well.
    fakeLong("of_get_today_number", 20240317);
    task.of_save();
    EXPECT_EQ(counters(task), (std::array<std::int64_t, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(PF::read_string("_ttt_kkk_qqq_aaa_bbb_069120240317").empty());
}

TEST(CountBundleTest, CountsThePositiveCounts) {
    const CountBundle bundle(5, 0, 3, -1, 2, 0, 9);
    EXPECT_EQ(bundle.of_count_positive(), 3);
    EXPECT_FALSE(bundle.flag);
}

TEST_F(DailyTaskTest, ATinyScreenAndAMissingJavaSideUseFixedDays) {
    // No day number is faked yet, and the entry lands under a key ending in 0.
    DailyTask missing;
    missing.of_load();
    EXPECT_FALSE(PF::read_string("_ttt_kkk_qqq_aaa_bbb_06910").empty());

    fakeLong("of_get_today_number", 20240315);
    // The small screen takes precedence over the faked day: the entry goes to 20000101 and none
    // appears for 20240315.
    engine::TestDriver::setVisibleSize({240, 320});
    DailyTask tiny;
    tiny.of_load();
    EXPECT_FALSE(PF::read_string("_ttt_kkk_qqq_aaa_bbb_069120000101").empty());
    EXPECT_TRUE(PF::read_string("_ttt_kkk_qqq_aaa_bbb_069120240315").empty());
}

}  // namespace
