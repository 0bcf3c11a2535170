#include "meta/BoxTreasure.h"

#include "common/PF.h"
#include "tests/meta/MetaTest.h"

#include <gtest/gtest.h>

namespace {

using BoxTreasureTest = MetaTest;

TEST_F(BoxTreasureTest, ANewTreasureHasNoEvent) {
    const BoxTreasure treasure;
    EXPECT_EQ(treasure.save_key, "_ttt_kkk_qqq_aaa_bbb_0688");
    EXPECT_EQ(treasure.start_time, 0);
    EXPECT_EQ(treasure.end_time, 0);
    EXPECT_EQ(treasure.last_passed, -1);
    EXPECT_EQ(treasure.last_started, -1);
    EXPECT_EQ(treasure.streak, 0);
}

TEST_F(BoxTreasureTest, LoadKeepsTheStreakOnlyWhenTheLastStartedLevelWasPassed) {
    struct Case {
        const char* name;
        std::int32_t last_passed;
        std::int32_t last_started;
        std::int32_t streak;
    };
    const Case cases[] = {
        {"the last started level was passed", 33, 33, 3},
        {"closed during level 34", 33, 34, 0},
        {"a fail emptied the marks", -1, 34, 0},
        {"nothing started yet", -1, -1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxTreasure saved;
        saved.start_time = 1000;
        saved.end_time = 87400;
        saved.last_passed = c.last_passed;
        saved.last_started = c.last_started;
        saved.streak = 3;
        saved.of_save();

        BoxTreasure treasure;
        treasure.of_load();
        EXPECT_EQ(treasure.start_time, 1000);
        EXPECT_EQ(treasure.end_time, 87400);
        EXPECT_EQ(treasure.last_passed, c.last_passed);
        EXPECT_EQ(treasure.last_started, c.last_started);
        EXPECT_EQ(treasure.streak, c.streak);
    }
}

TEST_F(BoxTreasureTest, LoadSavesNothingAndAShortFileKeepsTheInitialValues) {
    PF::write_string("_ttt_kkk_qqq_aaa_bbb_0688", "[x]5[x]");
    BoxTreasure treasure;
    treasure.of_load();
    EXPECT_EQ(treasure.last_passed, -1);
    EXPECT_EQ(PF::read_string("_ttt_kkk_qqq_aaa_bbb_0688"), "[x]5[x]");
}

TEST_F(BoxTreasureTest, TheFileHoldsFiveDecimalRecords) {
    BoxTreasure treasure("my_treasure");
    treasure.streak = 2;
    treasure.of_save();
    EXPECT_EQ(PF::read_string("my_treasure"),
              "[_qqq_ttt_item_rrr_0713]0[_qqq_ttt_item_rrr_0713]\r\n"
              "[_qqq_ttt_item_rrr_0737]0[_qqq_ttt_item_rrr_0737]\r\n"
              "[_qqq_ttt_item_rrr_0744]-1[_qqq_ttt_item_rrr_0744]\r\n"
              "[_qqq_ttt_item_rrr_0716]2[_qqq_ttt_item_rrr_0716]\r\n"
              "[_qqq_ttt_item_rrr_0724]-1[_qqq_ttt_item_rrr_0724]\r\n");
}

}  // namespace
