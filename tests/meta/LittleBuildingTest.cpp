/*
 * Tests a timed building task that counts won levels as progress and shows those steps one at a
 * time, paying a reward when the shown count reaches a threshold. Opening a task, adding progress
 * and showing a step each save the state, which the tests confirm by reading it into a second
 * object. Clock and weekday are faked, because the start, the end and the next opening all depend
 * on them.
 */
#include "meta/LittleBuilding.h"

#include "common/PF.h"
#include "engine/TestDriver.h"
#include "tests/meta/MetaTest.h"

#include <gtest/gtest.h>

namespace {

using LittleBuildingTest = MetaTest;

TEST_F(LittleBuildingTest, ANewTaskHasItsStagesAndRewards) {
    const LittleBuilding building;
    EXPECT_EQ(building.name, "snowman");
    EXPECT_EQ(building.open_level, 10);
    // The thresholds are running totals, not step counts per stage, and each one goes with the
    // reward at the same position.
    EXPECT_EQ(building.thresholds, (std::vector<std::int64_t>{2, 6, 12}));
    EXPECT_EQ(building.rewards, (std::vector<std::string>{"life_unlimited,1", "life_unlimited,1;beforesame,1",
                                                          "life_unlimited,2;beforelineline,1;beforesame,1;hammer,1"}));
}

TEST_F(LittleBuildingTest, TheSaveFileRoundTrips) {
    LittleBuilding building;
    building.start_time = 1700000000;
    building.end_time = 1700086400;
    building.next_open_time = 1700172800;
    building.open_level = 31;
    building.progress = 5;
    building.shown = 3;
    building.of_write();

    // A new object starts at open level 10, so the 31 read below can only come from the saved
    // text.
    LittleBuilding again;
    again.of_read();
    EXPECT_EQ(again.name, "snowman");
    EXPECT_EQ(again.start_time, 1700000000);
    EXPECT_EQ(again.end_time, 1700086400);
    EXPECT_EQ(again.next_open_time, 1700172800);
    EXPECT_EQ(again.open_level, 31);
    EXPECT_EQ(again.progress, 5);
    EXPECT_EQ(again.shown, 3);
}

TEST_F(LittleBuildingTest, AShortFileKeepsTheValuesAndMissingKeysReadAsZero) {
    // This text is too short to be taken as a save, so reading it leaves the defaults alone.
    PF::write_string("_ttt_kkk_qqq_aaa_bbb_0682", "[a]12[a]");
    LittleBuilding building;
    building.of_read();
    EXPECT_EQ(building.open_level, 10);

    // One key is enough for the text to be accepted, and then the fields without a key are
    // overwritten too: the open level drops from 10 to 0.
    PF::write_string("_ttt_kkk_qqq_aaa_bbb_0682", PF::create_key("_qqq_ttt_item_rrr_0739", 4));
    building.of_read();
    EXPECT_EQ(building.progress, 4);
    EXPECT_EQ(building.open_level, 0);
    EXPECT_EQ(building.name, "");
}

constexpr std::int64_t kStart = 1700000000;
constexpr std::int64_t kDay = 86400;

void setClock(std::int64_t seconds) {
    engine::TestDriver::setClock(static_cast<double>(seconds));
}

// A task opened at kStart with some steps counted and shown.
LittleBuilding openTask(std::int64_t progress, std::int64_t shown) {
    // The clock must be set before the task opens, because the start time is taken from it.
    // Progress and shown are changed in memory afterwards, so the saved copy keeps its old values
    // until a later call writes.
    setClock(kStart);
    LittleBuilding building;
    building.of_open_new_task(31);
    building.progress = progress;
    building.shown = shown;
    return building;
}

TEST_F(LittleBuildingTest, ATaskRunsADayAndTheNextOpensTwoDaysAfterItsStart) {
    // Without a weekday from 1 to 7 no task can be opened, so the fake has to be in place first.
    fakeLong("of_get_weekday", 3);
    setClock(kStart);
    LittleBuilding building;
    ASSERT_TRUE(building.of_can_open_new_task()) << "a fresh install may open one at once";
    EXPECT_TRUE(building.of_open_new_task(31));

    // Nothing here calls the write method, so these values show that opening a task saves it.
    LittleBuilding saved;
    saved.of_read();
    EXPECT_EQ(saved.start_time, kStart);
    EXPECT_EQ(saved.end_time, kStart + kDay);
    EXPECT_EQ(saved.next_open_time, kStart + 2 * kDay);
    EXPECT_EQ(saved.open_level, 31);
    EXPECT_EQ(saved.progress, 0);

    struct Case {
        std::int64_t at;  // seconds after the start
        bool open;
        bool can_open_new;
        const char* time_left;
    };
    // The last second belongs to the task: at one day it is open with "0:00", and a second later
    // it is closed and the label is back at "24:00:00". During the second day it is neither open
    // nor replaceable. Hours are left out below one hour, so 3599 seconds read "59:59".
    const Case cases[] = {
        {0, true, false, "24:00:00"},        {kDay - 3600, true, false, "1:00:00"},
        {kDay - 3599, true, false, "59:59"}, {kDay - 5, true, false, "0:05"},
        {kDay, true, false, "0:00"},         {kDay + 1, false, false, "24:00:00"},
        {2 * kDay - 1, false, false, "24:00:00"}, {2 * kDay, false, true, "24:00:00"},
    };
    for (const Case& c : cases) {
        setClock(kStart + c.at);
        EXPECT_EQ(building.of_is_open(), c.open) << c.at;
        EXPECT_EQ(building.of_can_open_new_task(), c.can_open_new) << c.at;
        EXPECT_EQ(building.of_get_time_left(), c.time_left) << c.at;
    }
}

TEST_F(LittleBuildingTest, ANewTaskNeedsAWeekdayFromTheJavaSide) {
    setClock(kStart);
    EXPECT_FALSE(LittleBuilding().of_can_open_new_task()) << "no weekday method";
    for (const std::int64_t weekday : {0, 1, 7, 8}) {
        fakeLong("of_get_weekday", weekday);
        EXPECT_EQ(LittleBuilding().of_can_open_new_task(), weekday >= 1 && weekday <= 7) << weekday;
    }
}

TEST_F(LittleBuildingTest, LevelsWonCountOnlyWhileTheTaskRuns) {
    LittleBuilding building = openTask(0, 0);
    building.of_add_progress();
    setClock(kStart + kDay);
    building.of_add_progress();
    // The first two wins, at the start and in the very last second, have counted; this one is a
    // second late, so progress stays at 2.
    setClock(kStart + kDay + 1);
    building.of_add_progress();
    EXPECT_EQ(building.progress, 2);
    LittleBuilding saved;
    saved.of_read();
    EXPECT_EQ(saved.progress, 2);
}

TEST_F(LittleBuildingTest, EachShowingRewardsOneCountedStep) {
    // Three steps are counted and one is shown, which leaves two showings. Step 2 meets the first
    // threshold and pays, step 3 pays nothing, and a further call changes nothing.
    LittleBuilding building = openTask(3, 1);
    struct Step {
        bool waiting;  // a counted step waits to be shown
        const char* reward;
        std::int64_t shown;
        std::int64_t stage;
        bool first_box;
    };
    const Step steps[] = {
        {true, "life_unlimited,1", 2, 1, false},
        {true, "", 3, 1, false},
        {false, "", 3, 1, false},
    };
    EXPECT_EQ(building.of_get_stage(), 0);
    EXPECT_TRUE(building.of_is_box_waiting(0));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.shown);
        EXPECT_EQ(building.of_has_step_to_show(), step.waiting);
        // This call advances the shown count, so the check for a waiting step has to come before
        // it and the checks of the new state after it.
        EXPECT_EQ(building.of_show_step(), step.reward);
        EXPECT_EQ(building.shown, step.shown);
        EXPECT_EQ(building.of_get_stage(), step.stage);
        EXPECT_EQ(building.of_is_box_waiting(0), step.first_box);
        EXPECT_TRUE(building.of_is_box_waiting(1));
        LittleBuilding saved;
        saved.of_read();
        EXPECT_EQ(saved.shown, step.shown);
    }
}

TEST_F(LittleBuildingTest, TheStepsOfTheRewardsGiveTheirRewards) {
    const struct {
        std::int64_t shown;
        const char* reward;
    } cases[] = {{0, ""}, {2, "life_unlimited,1"}, {5, ""}, {6, "life_unlimited,1;beforesame,1"},
                 {12, "life_unlimited,2;beforelineline,1;beforesame,1;hammer,1"}};
    for (const auto& c : cases) {
        LittleBuilding building;
        // A reward belongs to the exact threshold: 5 shown steps give nothing and 6 give the
        // second reward.
        building.shown = c.shown;
        EXPECT_EQ(building.of_get_shown_reward(), c.reward) << c.shown;
    }
}

TEST_F(LittleBuildingTest, StepsNotShownBeforeTheTaskClosesAreNotRewarded) {
    struct Case {
        const char* name;
        std::int64_t at;
        std::int64_t progress;
        std::int64_t shown;
    };
    // The first task ends by time with three counted steps unshown. The second is only an hour old
    // but has shown its twelfth step, which closes it although 14 were counted.
    const Case cases[] = {
        {"the day is over", kDay + 1, 5, 2},
        {"the twelfth step has been shown", 3600, 14, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LittleBuilding building = openTask(c.progress, c.shown);
        setClock(kStart + c.at);
        EXPECT_FALSE(building.of_is_open());
        EXPECT_FALSE(building.of_has_step_to_show());
        // A closed task reports the final stage whatever was shown, even with just 2 of the 12
        // steps in the first case.
        EXPECT_EQ(building.of_get_stage(), LittleBuilding::kFinalStage);
    }
}

}  // namespace
