/*
 * Drives the desktop game and checks that activity records survive a restart, that a level leads
 * on to its result, the next level or the map, and that its buttons work. Each test starts a
 * DesktopGame on a temporary save folder; play() then alternates engine steps with watch(), so
 * dialogs and scene changes run in engine time. Results are read from the shared manager g and
 * from nodes found by name. The panel tests reuse this setup and begin with a level open and its
 * board at rest.
 */
#include "host/DesktopGame.h"

#include "board/GameEndReason.h"
#include "board/PanelGame.h"
#include "common/PUI.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "game/PanelFinish.h"
#include "manager/LevelList.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "menu/LayerStageMap.h"
#include "meta/Achieve.h"
#include "meta/BoxTreasure.h"
#include "meta/Competition.h"
#include "meta/DailyTask.h"
#include "meta/LittleBuilding.h"
#include "meta/PhotoCollect.h"

#include "tests/support/EngineTest.h"
#include "tests/support/TempWritablePath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TestDriver;

class DesktopGameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // g is shared between tests, so the manager is made afresh before start() and again in
        // TearDown; state left by an earlier test would otherwise count here.
        TovelManager::of_recreate();
        TestDriver::setVisibleSize({1080, 1920});
        ASSERT_TRUE(game.start(folder.path() + "save"));
    }

    void TearDown() override {
        TovelManager::of_recreate();
        EngineTest::TearDown();
    }

    static LayerGame* level() { return DesktopGame::runningLevel(); }

    // Steps and watches, as the window's loop does, for the engine time given.
    void play(double seconds) {
        // A started frame counts in full: play(TestDriver::kFrame) runs the body exactly once,
        // which lets the waiting loops below look at the state after each frame.
        for (double t = 0; t < seconds; t += TestDriver::kFrame) {
            TestDriver::step();
            game.watch();
        }
    }

    // Members are destroyed in reverse order, so with folder declared first the save folder
    // outlives the game started on it.
    TempWritablePath folder;
    DesktopGame game;
};

// What each activity keeps on file, as one comparable record.
struct ActivityRecords {
    std::int32_t streak = 0;
    std::int64_t treasure_end = 0;
    std::int64_t levels_won_today = 0;
    std::int64_t three_stars_today = 0;
    std::int64_t building_progress = 0;
    std::int64_t building_end = 0;
    std::int32_t race_running = 0;
    std::int32_t race_score = 0;
    std::int32_t race_pending = 0;
    std::size_t race_rivals = 0;
    std::vector<std::string> pieces;
    std::string photo;
    std::int64_t levels_won = 0;
    bool first_star_claimed = false;

    static ActivityRecords of_manager() {
        g->achieve->of_load_all(1);
        // Filled by position: the order here must follow the fields above, and two swapped values
        // of the same type would still compile.
        return {g->box_treasure->streak,
                g->box_treasure->end_time,
                g->daily_task->levels_won,
                g->daily_task->three_star_wins,
                g->little_building->progress,
                g->little_building->end_time,
                g->competition->running,
                g->competition->score,
                g->competition->pending_points,
                g->competition->rivals.size(),
                g->photo_collect->collected,
                g->photo_collect->current,
                Achieve::of_load_key(Achieve::kLevelsWonKey),
                !g->achieve->star.empty() && g->achieve->star[0].claimed};
    }
    // A field added above has to be compared here too, or the restart test would pass even if its
    // value were lost.
    bool operator==(const ActivityRecords& o) const {
        return streak == o.streak && treasure_end == o.treasure_end && levels_won_today == o.levels_won_today &&
               three_stars_today == o.three_stars_today && building_progress == o.building_progress &&
               building_end == o.building_end && race_running == o.race_running && race_score == o.race_score &&
               race_pending == o.race_pending && race_rivals == o.race_rivals && pieces == o.pieces &&
               photo == o.photo && levels_won == o.levels_won && first_star_claimed == o.first_star_claimed;
    }
};

TEST_F(DesktopGameTest, ASecondStartOnTheSameSaveFolderKeepsEveryActivitysRecord) {
    g->of_init();
    g->box_treasure->of_start_event();
    g->box_treasure->of_last_start_set(31);
    g->box_treasure->of_pass_level(31);
    g->daily_task->of_count_level(true, 3);
    ASSERT_TRUE(g->little_building->of_open_new_task(40));
    g->little_building->of_add_progress();
    ASSERT_TRUE(g->competition->of_start(60));
    g->competition->of_add_pending_points(4);
    g->photo_collect->current = "001";
    g->photo_collect->collected = {"3", "7"};
    g->photo_collect->of_save();
    Achieve::of_add_key(Achieve::kLevelsWonKey);
    g->achieve->of_load_all(1);
    ASSERT_FALSE(g->achieve->star.empty());
    g->achieve->star[0].claimed = true;
    g->achieve->of_save();
    const ActivityRecords before = ActivityRecords::of_manager();
    // These values differ from the defaults of an empty record, so the comparison at the end
    // cannot succeed just because nothing was recorded.
    EXPECT_EQ(before.streak, 1);
    EXPECT_EQ(before.building_progress, 1);
    EXPECT_EQ(before.race_running, 1);
    EXPECT_GT(before.race_rivals, 0u);

    // A new manager starts without what the old one held in memory, so the records compared below
    // have to come back from the save folder.
    TovelManager::of_recreate();
    DesktopGame again;
    ASSERT_TRUE(again.start(folder.path() + "save"));
    ASSERT_TRUE(again.launch());
    play(3);  // the home screen starts the manager up
    EXPECT_TRUE(ActivityRecords::of_manager() == before);
}

TEST_F(DesktopGameTest, AWonLevelWaitsOnItsWinDialogAndNextOpensTheNextLevel) {
    ASSERT_TRUE(game.openLevel(0));
    TestDriver::step();
    LayerGame* first = level();
    ASSERT_NE(first, nullptr);
    // Levels are opened by an index from 0 but numbered from 1 in g->level: index 0 is level 1,
    // and Next leads to 2.
    EXPECT_EQ(g->level, 1);
    play(2);
    first->on_test_win();
    // The finish panel can exist before its dialog, so both are tested, the panel first because
    // the dialog is read through it. After 120 seconds of engine time the loop gives up and the
    // assertions below report it.
    for (double t = 0; t < 120 && (first->panel_finish == nullptr || first->panel_finish->result_dialog == nullptr);
         t += TestDriver::kFrame) {
        play(TestDriver::kFrame);
    }
    ASSERT_NE(first->panel_finish, nullptr);
    ASSERT_NE(first->panel_finish->result_dialog, nullptr);
    EXPECT_TRUE(first->panel_finish->passed);
    play(DesktopGame::kResultPause + 2);
    EXPECT_EQ(level(), first);  // the host no longer moves on by itself
    EXPECT_EQ(g->level_list->of_get_last_passed_index(), 0);
    play(3);  // the dialog's opening and its coin count
    ASSERT_TRUE(TestDriver::click(PUI::of_find_by_name(first->panel_finish->result_dialog, "button_next")));
    // From here on first serves only as an address to compare; the level may be gone after the
    // click, so it must not be dereferenced.
    for (double t = 0; t < 20 && level() == first; t += TestDriver::kFrame) {
        play(TestDriver::kFrame);
    }
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(g->level, 2);
}

TEST_F(DesktopGameTest, ALevelThatLeavesReturnsToTheMap) {
    ASSERT_TRUE(game.openLevel(0));
    TestDriver::step();
    LayerGame* first = level();
    ASSERT_NE(first, nullptr);
    first->do_close(false);
    play(2);
    EXPECT_EQ(level(), nullptr);
    EXPECT_NE(TestDriver::find(LayerStageMap::kNodeName), nullptr);
}

// What the player does with the panels and dialogs of a level in the desktop game.
class DesktopGamePanelsTest : public DesktopGameTest {
protected:
    void SetUp() override {
        DesktopGameTest::SetUp();
        ASSERT_TRUE(game.openLevel(0));
        play(6);  // the targets panel closes, play starts and the first clear round settles
        // The tests below use level() unchecked, so a level that did not open has to stop them
        // here.
        ASSERT_NE(level(), nullptr);
        ASSERT_FALSE(level()->panel_game->play.busy);
    }

    // The name is looked up under root, so a shared name such as button_magic_for_touch is reached
    // through the node of the tool it belongs to.
    bool press(engine::Node* root, const std::string& name) const {
        return TestDriver::click(PUI::of_find_by_name(root, name));
    }
};

TEST_F(DesktopGamePanelsTest, ThePauseButtonOpensThePauseDialogAndItsCloseResumes) {
    ASSERT_TRUE(press(level(), "button_pause"));
    engine::Node* pause = PUI::of_find_by_name(level(), "csbnode_dialog_pause");
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(level()->clock_running);
    play(1.5);
    ASSERT_TRUE(press(pause, "button_close"));
    play(1);
    EXPECT_TRUE(level()->clock_running);
    EXPECT_EQ(PUI::of_find_by_name(level(), "csbnode_dialog_pause"), nullptr);
}

TEST_F(DesktopGamePanelsTest, AToolArmedOnTheBottomPanelWaitsForItsCell) {
    MagicTool& hammer = *g->items->of_get_magic("hammer");
    ASSERT_GE(hammer.count, 1);
    ASSERT_TRUE(press(PUI::of_find_by_name(level(), "node_magic_hammer"), "button_magic_for_touch"));
    EXPECT_TRUE(hammer.selected);
    EXPECT_TRUE(g->items->is_magic_selected());
    // No cell was touched in between, so the second press on the same button disarms the hammer.
    ASSERT_TRUE(press(PUI::of_find_by_name(level(), "node_magic_hammer"), "button_magic_for_touch"));
    EXPECT_FALSE(hammer.selected);
}

TEST_F(DesktopGamePanelsTest, ALostLevelContinuesForCoins) {
    g->items->coins = 1000;
    g->moves_left = 0;
    level()->panel_game->of_game_end(GAME_END_NO_MOVES);
    play(1.5);
    engine::Node* offer = PUI::of_find_by_name(level(), "dialog_continue_csb");
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(press(offer, "button_goon_coin"));
    play(1);
    EXPECT_EQ(PUI::of_find_by_name(level(), "dialog_continue_csb"), nullptr);
    // Continuing costs 600, which leaves 400 of the 1000 coins, and raises the moves from 0 to 5.
    EXPECT_EQ(g->items->coins, 1000 - 600);
    EXPECT_EQ(g->moves_left, 5);
    EXPECT_TRUE(level()->clock_running);
    EXPECT_EQ(level()->panel_finish, nullptr);
}

}  // namespace
