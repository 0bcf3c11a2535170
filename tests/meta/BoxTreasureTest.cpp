/*
 * Drives BoxTreasure through its one-day event on a fake clock and through its save record. While
 * the event runs, of_pass_level grows or empties the streak, and of_get_stage turns the streak
 * into a number of boxes. of_last_start_set opens a level and of_level_end or of_fail closes it,
 * so that of_load can tell a level that was cut off from one that ended. Tests set the clock
 * before starting an event, since its end is reckoned from the current time.
 */
#include "meta/BoxTreasure.h"

#include "common/PF.h"
#include "engine/TestDriver.h"
#include "tests/meta/MetaTest.h"

#include <gtest/gtest.h>

#include <vector>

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

TEST_F(BoxTreasureTest, AFileWithoutTheInProgressMarkKeepsTheStreakOnlyWhenTheLastStartedLevelWasPassed) {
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
        // Writes five records and leaves out the sixth one that of_save puts at the end. of_load
        // then compares the two levels: 33 and 34 differ, so a streak of 3 becomes 0, while -1 and
        // -1 are equal and keep it.
        PF::write_string("_ttt_kkk_qqq_aaa_bbb_0688",
                         PF::create_key("_qqq_ttt_item_rrr_0713", 1000) + PF::create_key("_qqq_ttt_item_rrr_0737", 87400) +
                             PF::create_key("_qqq_ttt_item_rrr_0744", c.last_passed) +
                             PF::create_key("_qqq_ttt_item_rrr_0716", 3) +
                             PF::create_key("_qqq_ttt_item_rrr_0724", c.last_started));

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
    // Loading a text that is too short must not overwrite it with the initial values.
    EXPECT_EQ(PF::read_string("_ttt_kkk_qqq_aaa_bbb_0688"), "[x]5[x]");
}

TEST_F(BoxTreasureTest, TheFileHoldsSixDecimalRecords) {
    BoxTreasure treasure("my_treasure");
    treasure.streak = 2;
    treasure.of_save();
    // Pins keys, order and line ends, since a renamed key would lose its value in saves already on
    // a device.
    EXPECT_EQ(PF::read_string("my_treasure"),
              "[_qqq_ttt_item_rrr_0713]0[_qqq_ttt_item_rrr_0713]\r\n"
              "[_qqq_ttt_item_rrr_0737]0[_qqq_ttt_item_rrr_0737]\r\n"
              "[_qqq_ttt_item_rrr_0744]-1[_qqq_ttt_item_rrr_0744]\r\n"
              "[_qqq_ttt_item_rrr_0716]2[_qqq_ttt_item_rrr_0716]\r\n"
              "[_qqq_ttt_item_rrr_0724]-1[_qqq_ttt_item_rrr_0724]\r\n"
              "[_qqq_ttt_item_rrr_0726]0[_qqq_ttt_item_rrr_0726]\r\n");
}

constexpr std::int64_t kStart = 1700000000;
constexpr std::int64_t kDay = 86400;

void setClock(std::int64_t seconds) {
    engine::TestDriver::setClock(static_cast<double>(seconds));
}

TEST_F(BoxTreasureTest, TheEventIsOfferedFromLevel20ADayAfterTheLastOneEnded) {
    fakeLong("of_get_weekday", 5);
    struct Case {
        const char* name;
        std::int64_t level;
        std::int64_t end_before;  // the last event ended this long before now
        bool offered;
    };
    // An end_before of kStart puts the last end at 0, as in a new treasure. The wait is met at
    // exactly kDay after the end, and the negative value puts the end an hour ahead.
    const Case cases[] = {
        {"level 20 on a first launch", 20, kStart, true},
        {"level 19", 19, kStart, false},
        {"a full day after the last event", 40, kDay, true},
        {"a day less one second", 40, kDay - 1, false},
        {"an event running", 40, -3600, false},
    };
    for (const Case& c : cases) {
        setClock(kStart);
        BoxTreasure treasure;
        treasure.end_time = kStart - c.end_before;
        treasure.start_time = treasure.end_time - kDay;
        EXPECT_EQ(treasure.of_need_start(c.level), c.offered) << c.name;
    }
    // 0 and 8 lie just outside the numbers 1 to 7, and neither may offer the event at a level that
    // would otherwise do.
    for (const std::int64_t weekday : {0, 8}) {
        fakeLong("of_get_weekday", weekday);
        EXPECT_FALSE(BoxTreasure().of_need_start(40)) << weekday;
    }
}

TEST_F(BoxTreasureTest, TheStreakCountsLevelsPassedInOrder) {
    setClock(kStart);
    BoxTreasure treasure;
    // A leftover streak shows that of_start_event clears it.
    treasure.streak = 7;
    treasure.of_start_event();
    EXPECT_EQ(treasure.streak, 0);
    EXPECT_EQ(treasure.end_time, kStart + kDay);
    struct Step {
        std::int32_t level;
        bool new_box;
        std::int32_t streak;
        int stage;
    };
    // A level counts when it follows last_passed by one or is the first of the event. 31 after 33
    // gives 0, yet 31 is remembered, so 32 counts 1 again. new_box is true when the stage rises:
    // at streaks 1 and 3, not at 2.
    const Step steps[] = {
        {31, true, 1, 1}, {32, false, 2, 1}, {33, true, 3, 2},
        // The same level again empties the streak; it does not count 1.
        {31, false, 0, 0}, {32, true, 1, 1}, {40, false, 0, 0},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(treasure.of_pass_level(step.level), step.new_box) << step.level;
        EXPECT_EQ(treasure.streak, step.streak) << step.level;
        EXPECT_EQ(treasure.last_passed, step.level);
        EXPECT_EQ(treasure.of_get_stage(), step.stage) << step.level;
    }
    // One second past the end a pass has no effect: last_passed stays 40 although 41 would follow
    // it.
    setClock(kStart + kDay + 1);
    EXPECT_FALSE(treasure.of_pass_level(41));
    EXPECT_EQ(treasure.last_passed, 40);
    EXPECT_EQ(treasure.of_get_time_left(), "00:00");
}

TEST_F(BoxTreasureTest, TheStreakReachesFiveBoxesWhileTheEventRuns) {
    setClock(kStart);
    // Boxes come at streaks 1, 3, 6, 10 and 15; a longer streak stays at 5 boxes and a negative
    // one gives 0.
    const struct {
        std::int32_t streak;
        int stage;
    } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {9, 3}, {10, 4}, {14, 4}, {15, 5}, {40, 5}};
    BoxTreasure treasure;
    treasure.of_start_event();
    for (const auto& c : cases) {
        treasure.streak = c.streak;
        EXPECT_EQ(treasure.of_get_stage(), c.stage) << c.streak;
    }
    // The streak is still 40 here, so the 0 comes from the ended event alone.
    setClock(kStart + kDay + 1);
    EXPECT_EQ(treasure.of_get_stage(), 0);
}

TEST_F(BoxTreasureTest, TheStreakSurvivesARestartUnlessTheAppStoppedDuringALevel) {
    enum Op { Start, Pass, End, Fail, Restart };
    struct Step {
        Op op;
        std::int32_t level;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::int32_t streak;
    };
    // Each case first wins level 30 in the event (streak 1), then:
    const Case cases[] = {
        {"wins the next level", {{Start, 31}, {Pass, 31}, {End, 31}, {Restart, 0}}, 2},
        {"wins an old level again, not counted", {{Start, 12}, {End, 12}, {Restart, 0}}, 1},
        {"loses a level without giving up", {{Start, 31}, {End, 31}, {Restart, 0}}, 1},
        {"gives up a level", {{Start, 31}, {Fail, 0}, {Restart, 0}}, 0},
        {"stops during a level", {{Start, 31}, {Restart, 0}}, 0},
        {"stops during a level, then wins it", {{Start, 31}, {Restart, 0}, {Start, 31}, {Pass, 31}}, 1},
        {"passes a level, then wins an old one twice", {{Start, 31}, {Pass, 31}, {End, 31}, {Start, 8},
                                                        {End, 8}, {Restart, 0}, {Start, 8}, {End, 8}, {Restart, 0}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setClock(kStart);
        BoxTreasure treasure;
        treasure.of_start_event();
        treasure.of_last_start_set(30);
        treasure.of_pass_level(30);
        // Marks the level as over. Without such a mark the old level 12 below would look cut off,
        // as last_started is then 12 and last_passed 30, and the streak would be lost on loading.
        treasure.of_level_end();
        for (const Step& step : c.steps) {
            switch (step.op) {
            case Start: treasure.of_last_start_set(step.level); break;
            case Pass: treasure.of_pass_level(step.level); break;
            case End: treasure.of_level_end(); break;
            case Fail: treasure.of_fail(); break;
            case Restart:
                // Replaces the object and loads it with no explicit save, so each step before it
                // has to have saved its own change.
                treasure = BoxTreasure();
                treasure.of_load();
                break;
            }
        }
        EXPECT_EQ(treasure.streak, c.streak);
    }
}

TEST_F(BoxTreasureTest, TheTimeLeftReadsInHoursBelowADayAndInMinutesBelowAnHour) {
    setClock(kStart);
    BoxTreasure treasure;
    treasure.of_start_event();
    // The first number has no padding: 5 h 7 min 9 s reads 5:07:09 and 5 s reads 0:05. At the end
    // itself the text is 0:00; one second later it is 00:00.
    const struct {
        std::int64_t left;
        const char* text;
    } cases[] = {{kDay, "24:00:00"}, {5 * 3600 + 7 * 60 + 9, "5:07:09"}, {3600, "1:00:00"}, {3599, "59:59"}, {5, "0:05"},
                 {0, "0:00"}, {-1, "00:00"}};
    for (const auto& c : cases) {
        setClock(kStart + kDay - c.left);
        EXPECT_EQ(treasure.of_get_time_left(), c.text) << c.left;
    }
}

}  // namespace
