#include "game/PanelUp.h"

#include "board/PanelGame.h"
#include "common/DisplayRandom.h"
#include "common/PUI.h"
#include "engine/BitmapLabel.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

#include "tests/support/LevelSceneTest.h"
#include "tests/support/LevelText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using Names = std::vector<std::string>;

class PanelUpTest : public LevelSceneTest {
protected:
    // Sample level 3: 16 jelly cells and 4 locks.
    PanelUp& openJellyAndLocks() {
        EXPECT_NE(openSample(2), nullptr);
        return *layer->panel_up;
    }

    std::size_t flights() const {
        std::size_t count = 0;
        for (const engine::Node* child : board().plates.effect_plate->getChildren()) {
            count += child->getLocalZOrder() == 999 ? 1 : 0;
        }
        return count;
    }
};

TEST_F(PanelUpTest, EachTargetGetsASlotInTheGroupOfItsCount) {
    PanelUp& panel = openJellyAndLocks();
    ASSERT_EQ(panel.slots.size(), 2u);
    EXPECT_EQ(panel.targets_node->getName(), "node_two_targets");
    EXPECT_TRUE(panel.targets_node->isVisible());
    EXPECT_FALSE(PUI::of_find_by_name(panel.root, "node_one_targets")->isVisible());
    EXPECT_EQ(panel.slots[0].icon->getResourceName(), "jelly1.png");
    EXPECT_EQ(panel.slots[1].icon->getResourceName(), "lock1.png");
    EXPECT_EQ(panel.slots[0].label->getString(), "16");
    EXPECT_EQ(panel.slots[1].shown_remaining, 4);
    EXPECT_FALSE(panel.slots[0].check_mark->isVisible());
    EXPECT_EQ(panel.label_level->getString(), "3");
    EXPECT_EQ(panel.label_moves->getString(), "30");
    EXPECT_FALSE(panel.label_time->isVisible());
    EXPECT_EQ(panel.coin_count, 1);  // a first pass
    EXPECT_EQ(panel.bottle_stage, 1);
}

TEST_F(PanelUpTest, TargetCollectFliesAndAnswersTheNamesItCounted) {
    PanelUp& panel = openJellyAndLocks();
    DisplayRandom::of_seed(5);
    const Names counted =
        panel.of_play_target_collect({"jelly1.png", "f3.png", "lock1.png;2", "target_line.png"}, 3, 3, nullptr);
    EXPECT_EQ(counted, (Names{"jelly1.png", "lock1.png"}));
    EXPECT_EQ(flights(), 2u);
    EXPECT_EQ(panel.slots[0].shown_remaining, 16);  // the slot counts when the flight lands
    EXPECT_FLOAT_EQ(panel.of_get_win_delay(), 0.8f);
    TestDriver::advance(2.5);
    EXPECT_EQ(flights(), 0u);
    EXPECT_EQ(panel.slots[0].shown_remaining, 15);
    EXPECT_EQ(panel.slots[0].label->getString(), "15");
    EXPECT_EQ(panel.slots[1].shown_remaining, 3);
}

TEST_F(PanelUpTest, AMetTargetShowsItsTickAndFliesNoMore) {
    PanelUp& panel = openJellyAndLocks();
    g->target->done[TARGET_LOCK] = 4;  // counted by the board: the last one still flies
    EXPECT_EQ(panel.of_play_target_collect({"lock1.png"}, 0, 0, nullptr), (Names{"lock1.png"}));
    g->target->done[TARGET_LOCK] = 5;
    EXPECT_TRUE(panel.of_play_target_collect({"lock1.png"}, 0, 0, nullptr).empty());
    panel.slots[1].shown_remaining = 1;
    panel.of_refresh_target(true, "lock1.png");
    EXPECT_EQ(panel.slots[1].shown_remaining, 0);
    EXPECT_TRUE(panel.slots[1].check_mark->isVisible());
    EXPECT_FALSE(panel.slots[1].label->isVisible());
    // Flights of the other target only count when collected is set.
    panel.of_refresh_target(false, "jelly1.png");
    EXPECT_EQ(panel.slots[0].shown_remaining, 16);
}

TEST_F(PanelUpTest, NoFlightsInTheGreenVideoModeOrThePack100) {
    PanelUp& panel = openJellyAndLocks();
    g->green_model = true;
    EXPECT_TRUE(panel.of_play_target_collect({"jelly1.png"}, 1, 1, nullptr).empty());
    g->green_model = false;
    g->level_pack = "100";
    EXPECT_TRUE(panel.of_play_target_collect({"jelly1.png"}, 1, 1, nullptr).empty());
    EXPECT_EQ(flights(), 0u);
}

TEST_F(PanelUpTest, TheWinDelayWaitsForTheSlowestFlightStillToLand) {
    PanelUp& panel = openJellyAndLocks();
    EXPECT_FLOAT_EQ(panel.of_get_win_delay(), 0.8f);
    for (TargetSlot& slot : panel.slots) {
        slot.shown_remaining = 0;
    }
    EXPECT_FLOAT_EQ(panel.of_get_win_delay(), 0);
}

TEST_F(PanelUpTest, TheTimeLabelReadsMinutesAndHours) {
    ASSERT_NE(openText(LevelText(9, 9).key("time_total", "3600").text()), nullptr);
    PanelUp& panel = *layer->panel_up;
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{3599, "59:59"}, {3600, "1:00:00"}, {65, "1:05"}, {0, "0:00"}};
    for (const auto& c : cases) {
        g->time_left = c.seconds;
        panel.of_refresh();
        EXPECT_EQ(panel.label_time->getString(), c.text);
    }
}

TEST_F(PanelUpTest, TheCoinAwardReplacesTheTargets) {
    PanelUp& panel = openJellyAndLocks();
    panel.coin_count = 12;
    panel.of_show_coin_award();
    EXPECT_EQ(dynamic_cast<engine::BitmapLabel*>(PUI::of_find_by_name(panel.root, "label_coin_award"))->getString(),
              "X12");
    EXPECT_TRUE(PUI::of_find_by_name(panel.root, "node_coin")->isVisible());
    EXPECT_FALSE(PUI::of_find_by_name(panel.root, "node_target")->isVisible());
    // Coins fly from the cell and count as they land.
    panel.of_play_coin_add(2, 2, 3);
    EXPECT_EQ(panel.coin_count, 12);
    TestDriver::advance(6);
    EXPECT_EQ(panel.coin_count, 15);
    EXPECT_EQ(board().plates.effect_plate->getChildrenCount(), 0u);
}

TEST_F(PanelUpTest, ACritterTargetStandsOnABlankBaseAndIdlesBetweenItsMoves) {
    struct Case {
        int sample;
        const char* node_name;
        std::vector<std::string> moves;
        double pause;
    };
    const Case cases[] = {
        {3, "up_spine_f12_target_name", {"adore", "angry", "heart", "think"}, 5},
        {8, "up_spine_firefly_target_name", {"jump", "idle"}, 5.5},
    };
    for (const Case& c : cases) {
        ASSERT_NE(openSample(c.sample), nullptr) << c.sample;
        const PanelUp& panel = *layer->panel_up;
        const TargetSlot& slot = panel.slots[0];
        EXPECT_EQ(slot.icon->getResourceName(), PanelGame::kBlankFrame);
        auto* critter = dynamic_cast<engine::SkeletonAnimation*>(slot.icon->getChildByName(c.node_name));
        ASSERT_NE(critter, nullptr) << c.node_name;
        ASSERT_NE(critter->getData(), nullptr);

        // The loop ran at once; its next run picks a move again after the pause.
        TestDriver::advance(c.pause + 0.05);
        EXPECT_NE(std::find(c.moves.begin(), c.moves.end(), critter->getCurrentAnimation()), c.moves.end())
            << c.node_name << " plays " << critter->getCurrentAnimation();
    }
}

}  // namespace
