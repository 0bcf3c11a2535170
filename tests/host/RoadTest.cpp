// The whole road of the desktop game by touches alone: the home screen, the map, the booster dialog, a level
// won, the map again or the next level; the shop on the map.

#include "host/DesktopGame.h"

#include "board/PanelGame.h"
#include "common/PUI.h"
#include "engine/MenuItemSprite.h"
#include "engine/Node.h"
#include "engine/TestDriver.h"
#include "game/DialogSelectMagic.h"
#include "game/LayerGame.h"
#include "game/PanelFinish.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "manager/LevelList.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "menu/LayerMenu.h"
#include "menu/LayerStageMap.h"
#include "meta/BoxTreasure.h"
#include "meta/DailyTask.h"
#include "meta/DialogBuyCoins.h"
#include "platform/DesktopVornePub.h"

#include "tests/support/EngineTest.h"
#include "tests/support/TempWritablePath.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::TestDriver;

class RoadTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TovelManager::of_recreate();
        TestDriver::setVisibleSize({1080, 1920});
        ASSERT_TRUE(game.start(folder.path() + "save"));
    }

    void TearDown() override {
        TovelManager::of_recreate();
        EngineTest::TearDown();
    }

    // Steps and watches, as the window's loop does, until the test holds or the time is up.
    bool playUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += TestDriver::kFrame) {
            if (done()) {
                return true;
            }
            TestDriver::step();
            game.watch();
        }
        return done();
    }

    void play(double seconds) {
        playUntil([] { return false; }, seconds);
    }

    static bool shown(const char* name) {
        const engine::Node* node = TestDriver::find(name);
        return node != nullptr && node->isVisible();
    }

    static void touch(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        TestDriver::tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }

    static LayerStageMap* map() { return dynamic_cast<LayerStageMap*>(TestDriver::find(LayerStageMap::kNodeName)); }
    static DialogSelectMagic* boosterDialog() {
        return dynamic_cast<DialogSelectMagic*>(TestDriver::find(DialogSelectMagic::kNodeName));
    }

    // Saved progress past the first level, one star, the second open.
    static void savePassedFirstLevel() {
        g->of_init();
        g->level_list->entries[0].best_score = 500;
        g->level_list->entries[0].stars = 1;
        g->level_list->entries[1].open = true;
        g->level_list->of_save_progress();
    }

    // Home, the developer switch where the build has it, Play: the map with its level buttons.
    void openTheMap() {
        ASSERT_TRUE(game.launch());
        ASSERT_TRUE(playUntil([] { return shown("button_play"); }, 10));
#ifdef TOVEL_DEVELOPER_TOOLS
        // The hidden switch makes this a developer's game, whose level scene has a button that wins.
        for (int tap = 0; tap < LayerMenu::kUnlockTaps; ++tap) {
            touch(TestDriver::find("button_set_unlock_count_30"));
        }
        ASSERT_TRUE(g->developer_mode);
#endif
        touch(TestDriver::find("button_play"));
        ASSERT_TRUE(playUntil([] { return map() != nullptr && !map()->level_buttons.empty(); }, 3));
        // The map may offer a sale a moment after it is built; the player closes it.
        play(2);
        if (DialogBuyCoins* offer = shopOnTheMap()) {
            play(1);
            touch(PUI::of_find_by_name(offer, "button_close"));
            ASSERT_TRUE(playUntil([] { return shopOnTheMap() == nullptr; }, 3));
        }
    }

    static DialogBuyCoins* shopOnTheMap() {
        for (engine::Node* child : map()->getChildren()) {
            if (auto* shop = dynamic_cast<DialogBuyCoins*>(child)) {
                return shop;
            }
        }
        return nullptr;
    }

    // The level's button on the map, then the booster dialog's visible play button: the level scene.
    LayerGame* playThroughTheBoosterDialog(int index, const std::function<void(DialogSelectMagic&)>& choose) {
        if (!playUntil([index] { return map()->level_buttons[static_cast<std::size_t>(index)] != nullptr; }, 1)) {
            return nullptr;
        }
        touch(map()->level_buttons[static_cast<std::size_t>(index)]);
        if (!playUntil([] { return boosterDialog() != nullptr; }, 1)) {
            return nullptr;
        }
        play(1.5);  // its opening
        DialogSelectMagic* dialog = boosterDialog();
        choose(*dialog);
        const bool two = PUI::of_find_by_name(dialog, "node_button_two_pos")->isVisible();
        touch(PUI::of_find_by_name(PUI::of_find_by_name(dialog, two ? "node_button_two_pos" : "node_button_one_pos"),
                                   two ? "button_play_two" : "button_play"));
        playUntil([] { return DesktopGame::runningLevel() != nullptr; }, 1);
        return DesktopGame::runningLevel();
    }

    void winByTheTestButton(LayerGame* level) {
#ifdef TOVEL_DEVELOPER_TOOLS
        ASSERT_TRUE(shown("button_test_win"));
        touch(TestDriver::find("button_test_win"));
#else
        level->on_test_win();
#endif
        ASSERT_TRUE(playUntil([level] { return level->panel_finish != nullptr; }, 120));
        EXPECT_TRUE(level->panel_finish->passed);
    }

    static int bombsOnTheBoard() {
        int bombs = 0;
        const LevelScreen& screen = *g->screen;
        for (int row = 0; row < screen.row_count; ++row) {
            for (int col = 0; col < screen.column_count; ++col) {
                bombs += screen.cell_at(row, col).tool == TOOL_BOMB ? 1 : 0;
            }
        }
        return bombs;
    }

    TempWritablePath folder;
    DesktopGame game;
};

TEST_F(RoadTest, HomeMapLevelOneWonAndBackToTheMap) {
    // A player who has passed the first level: Play opens the map.
    savePassedFirstLevel();

    openTheMap();

    LayerGame* level = playThroughTheBoosterDialog(0, [](DialogSelectMagic&) {});
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(g->level, 1);
    ASSERT_TRUE(playUntil([level] { return level->clock_running && !level->panel_game->play.busy; }, 10));
    winByTheTestButton(level);
    // The win dialog waits for the player; its close button leads back to the map.
    ASSERT_TRUE(playUntil([] { return shown("button_close"); }, 10));
    play(1);  // its opening
    EXPECT_EQ(DesktopGame::runningLevel(), level);
    touch(PUI::of_find_by_name(level->panel_finish->result_dialog, "button_close"));

    ASSERT_TRUE(playUntil([] { return map() != nullptr; }, 3));
    EXPECT_EQ(DesktopGame::runningLevel(), nullptr);
    ASSERT_TRUE(playUntil([] { return map()->current_marker != nullptr; }, 1));
    EXPECT_GE(g->level_list->entries[0].stars, 1);
    EXPECT_TRUE(g->level_list->entries[1].open);
}

TEST_F(RoadTest, ANewPlayersPlayGoesStraightIntoTheFirstLevelAndItsWinLeadsToTheMap) {
    ASSERT_TRUE(game.launch());
    ASSERT_TRUE(playUntil([] { return shown("button_play"); }, 10));
    touch(TestDriver::find("button_play"));
    ASSERT_TRUE(playUntil([] { return DesktopGame::runningLevel() != nullptr; }, 3));
    LayerGame* level = DesktopGame::runningLevel();
    EXPECT_EQ(g->level, 1);
    ASSERT_TRUE(playUntil([level] { return level->clock_running && !level->panel_game->play.busy; }, 10));
    level->on_test_win();
    ASSERT_TRUE(playUntil([level] { return level->panel_finish != nullptr && shown("button_close"); }, 120));
    play(1);  // the win dialog's opening
    touch(PUI::of_find_by_name(level->panel_finish->result_dialog, "button_close"));
    ASSERT_TRUE(playUntil([] { return map() != nullptr; }, 3));
    // The win opened level 2: the marker walks to it.
    ASSERT_TRUE(playUntil([] { return map()->current_marker != nullptr; }, 1));
    EXPECT_TRUE(map()->walking);
    EXPECT_TRUE(g->level_list->entries[1].open);
}

TEST_F(RoadTest, ALevelAboveFourThroughTheBoosterDialogWithABombArmedWonAndNext) {
    // Five levels passed; the win-streak treasure runs.
    g->of_init();
    for (int i = 0; i < 5; ++i) {
        g->level_list->entries[static_cast<std::size_t>(i)].best_score = 500;
        g->level_list->entries[static_cast<std::size_t>(i)].stars = 1;
        g->level_list->entries[static_cast<std::size_t>(i)].open = true;
    }
    g->level_list->entries[5].open = true;
    g->level_list->of_save_progress();
    g->box_treasure->of_start_event();

    openTheMap();
    const std::int64_t won_before = g->daily_task->levels_won;
    const std::int64_t finished_before = g->daily_task->levels_finished;
    MagicTool* bomb = g->items->of_get_magic("beforebombbomb");
    ASSERT_NE(bomb, nullptr);
    const std::int64_t bombs_owned = bomb->count;
    ASSERT_GE(bombs_owned, 1);
    int bombs_before = 0;
    LayerGame* level = playThroughTheBoosterDialog(5, [&](DialogSelectMagic& dialog) {
        EXPECT_EQ(dialog.getParent(), map());
        EXPECT_NE(PUI::of_find_by_name(&dialog, "panel_pub_coin"), nullptr);
        EXPECT_NE(PUI::of_find_by_name(&dialog, "dialognode_PanelPubButtonActivity"), nullptr);
        bombs_before = bombsOnTheBoard();
        touch(PUI::of_find_by_name(PUI::of_find_by_name(&dialog, "node_magic_beforebombbomb"), "button_magic_for_touch"));
        EXPECT_TRUE(bomb->selected);
    });
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(g->level, 6);
    EXPECT_FALSE(level->show_select_magic);
    ASSERT_TRUE(playUntil([level] { return level->clock_running && !level->panel_game->play.busy; }, 10));
    EXPECT_EQ(boosterDialog(), nullptr) << "the map showed it already";
    // The armed bomb is spent and stands on the board.
    EXPECT_EQ(bombsOnTheBoard(), bombs_before + 1);
    EXPECT_EQ(bomb->count, bombs_owned - 1);
    EXPECT_FALSE(bomb->selected);
    const std::int64_t coins_before = g->items->coins;

    winByTheTestButton(level);
    PanelFinish& finish = *level->panel_finish;
    // The first level of the streak reaches the first treasure box, shown before the result.
    ASSERT_TRUE(playUntil([] { return shown("button_close_treasure"); }, 20));
    EXPECT_EQ(finish.result_dialog, nullptr);
    play(DesktopGame::kResultPause + 1);  // it waits for the player
    ASSERT_EQ(DesktopGame::runningLevel(), level);
    touch(TestDriver::find("button_close_treasure"));
    ASSERT_TRUE(playUntil([&finish] { return finish.result_dialog != nullptr && shown("button_next"); }, 20));
    play(5);  // its opening and whatever coins were still flying
    const std::int64_t award = finish.coin_award;
    EXPECT_GE(award, 1);
    // The win fed the streak and the day's counters, on file as well.
    EXPECT_EQ(g->box_treasure->streak, 1);
    EXPECT_EQ(g->daily_task->levels_won, won_before + 1);
    EXPECT_EQ(g->daily_task->levels_finished, finished_before + 1);
    BoxTreasure treasure_on_file;
    treasure_on_file.of_load();
    EXPECT_EQ(treasure_on_file.streak, 1);
    DailyTask task_on_file;
    task_on_file.of_load();
    EXPECT_EQ(task_on_file.levels_won, won_before + 1);

    touch(PUI::of_find_by_name(finish.result_dialog, "button_next"));
    // Next plays the following level, which opens with its own booster dialog.
    ASSERT_TRUE(playUntil([] { return g->level == 7 && DesktopGame::runningLevel() != nullptr && boosterDialog(); },
                          15));
    PlayerItems saved;
    saved.save_key = g->items->save_key;
    saved.of_load();
    EXPECT_EQ(saved.coins, coins_before + award);
    EXPECT_EQ(saved.of_get_magic("beforebombbomb")->count, bombs_owned - 1);
    g->of_set_model(g->level_pack);
    EXPECT_GE(g->level_list->entries[5].stars, 1);
    EXPECT_GE(g->level_list->entries[5].best_score, 1);
    EXPECT_TRUE(g->level_list->entries[6].open);
}

TEST_F(RoadTest, TheMapsCoinPanelOpensTheShopAndAPurchaseAddsItsCoins) {
    savePassedFirstLevel();
    openTheMap();
    const std::int64_t coins = g->items->coins;
    touch(PUI::of_find_by_name(map(), "button_add_coin_pub"));
    DialogBuyCoins* shop = shopOnTheMap();
    ASSERT_NE(shop, nullptr);
    play(1.5);  // its opening
    touch(PUI::of_find_by_name(shop, "button_buy_price0"));
    // The desktop's Java side answers the purchase as a store would.
    ASSERT_TRUE(playUntil([coins] { return g->items->coins == coins + 1000; }, 2));
    EXPECT_EQ(platform::DesktopVornePub::instance().purchases().size(), 1u);
    PlayerItems saved;
    saved.save_key = g->items->save_key;
    saved.of_load();
    EXPECT_EQ(saved.coins, coins + 1000);
}

}  // namespace
