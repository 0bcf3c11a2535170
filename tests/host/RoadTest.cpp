// The whole road of the desktop game by touches alone: the home screen, the map, a level won, the map again.

#include "host/DesktopGame.h"

#include "board/PanelGame.h"
#include "common/PUI.h"
#include "engine/MenuItemSprite.h"
#include "engine/Node.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "game/PanelFinish.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"
#include "menu/LayerMenu.h"
#include "menu/LayerStageMap.h"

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

    TempWritablePath folder;
    DesktopGame game;
};

TEST_F(RoadTest, HomeMapLevelOneWonAndBackToTheMap) {
    // A player who has passed the first level: Play opens the map.
    g->of_init();
    g->level_list->entries[0].best_score = 500;
    g->level_list->entries[0].stars = 1;
    g->level_list->entries[1].open = true;
    g->level_list->of_save_progress();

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
    ASSERT_TRUE(playUntil([] { return map()->level_buttons[0] != nullptr; }, 1));

    touch(map()->level_buttons[0]);
    ASSERT_TRUE(playUntil([] { return DesktopGame::runningLevel() != nullptr; }, 1));
    LayerGame* level = DesktopGame::runningLevel();
    EXPECT_EQ(g->level, 1);
    ASSERT_TRUE(playUntil([level] { return level->clock_running && !level->panel_game->play.busy; }, 10));
#ifdef TOVEL_DEVELOPER_TOOLS
    ASSERT_TRUE(shown("button_test_win"));
    touch(TestDriver::find("button_test_win"));
#else
    level->on_test_win();
#endif
    ASSERT_TRUE(playUntil([level] { return level->panel_finish != nullptr; }, 120));
    EXPECT_TRUE(level->panel_finish->passed);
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

}  // namespace
