#include "meta/DailyTask.h"

#include "common/PF.h"
#include "engine/TestDriver.h"
#include "tests/meta/MetaTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace {

using DailyTaskTest = MetaTest;

std::array<std::int64_t, 4> goals(const DailyTask& task) {
    return {task.goal_levels_finished, task.goal_levels_won, task.goal_tools_used, task.goal_three_stars};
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
        unsigned seed = 1;
        for (;; ++seed) {
            std::srand(seed);
            if (std::rand() % 4 == c.draw) {
                break;
            }
        }
        PF::write_string("_ttt_kkk_qqq_aaa_bbb_069120240315", "");
        std::srand(seed);
        DailyTask task;
        task.of_load();
        EXPECT_EQ(goals(task), c.goals);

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
        PF::write_string("_ttt_kkk_qqq_aaa_bbb_069120240315",
                         PF::create_key("_qqq_ttt_item_rrr_0729", 7) + PF::create_key("_qqq_ttt_item_rrr_0734", flag));
        DailyTask task;
        task.of_load();
        EXPECT_EQ(task.goal_levels_won, 7) << flag;
        EXPECT_EQ(task.done, std::string(flag) == "true") << flag;
    }
}

TEST_F(DailyTaskTest, ANewDaySavesIntoItsOwnFile) {
    fakeLong("of_get_today_number", 20240315);
    DailyTask task;
    task.of_load();
    fakeLong("of_get_today_number", 20240316);
    task.tools_used = 4;
    task.of_save();
    EXPECT_NE(PF::read_string("_ttt_kkk_qqq_aaa_bbb_069120240316").find("[_qqq_ttt_item_rrr_0733]4["),
              std::string::npos);
    EXPECT_EQ(PF::read_string("_ttt_kkk_qqq_aaa_bbb_069120240315").find("[_qqq_ttt_item_rrr_0733]4["),
              std::string::npos);
}

TEST_F(DailyTaskTest, ATinyScreenAndAMissingJavaSideUseFixedDays) {
    DailyTask missing;
    missing.of_load();
    EXPECT_FALSE(PF::read_string("_ttt_kkk_qqq_aaa_bbb_06910").empty());

    fakeLong("of_get_today_number", 20240315);
    engine::TestDriver::setVisibleSize({240, 320});
    DailyTask tiny;
    tiny.of_load();
    EXPECT_FALSE(PF::read_string("_ttt_kkk_qqq_aaa_bbb_069120000101").empty());
    EXPECT_TRUE(PF::read_string("_ttt_kkk_qqq_aaa_bbb_069120240315").empty());
}

}  // namespace
