#include "meta/LittleBuilding.h"

#include "common/PF.h"
#include "tests/meta/MetaTest.h"

#include <gtest/gtest.h>

namespace {

using LittleBuildingTest = MetaTest;

TEST_F(LittleBuildingTest, ANewTaskHasItsStagesAndRewards) {
    const LittleBuilding building;
    EXPECT_EQ(building.name, "snowman");
    EXPECT_EQ(building.open_level, 10);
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
    PF::write_string("_ttt_kkk_qqq_aaa_bbb_0682", "[a]12[a]");
    LittleBuilding building;
    building.of_read();
    EXPECT_EQ(building.open_level, 10);

    PF::write_string("_ttt_kkk_qqq_aaa_bbb_0682", PF::create_key("_qqq_ttt_item_rrr_0739", 4));
    building.of_read();
    EXPECT_EQ(building.progress, 4);
    EXPECT_EQ(building.open_level, 0);
    EXPECT_EQ(building.name, "");
}

}  // namespace
