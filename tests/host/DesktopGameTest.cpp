#include "host/DesktopGame.h"

#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "game/PanelFinish.h"
#include "manager/TovelManager.h"

#include "tests/support/EngineTest.h"
#include "tests/support/TempWritablePath.h"

#include <gtest/gtest.h>

namespace {

using engine::TestDriver;

class DesktopGameTest : public EngineTest {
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

    static LayerGame* level() { return DesktopGame::runningLevel(); }

    // Steps and watches, as the window's loop does, for the engine time given.
    void play(double seconds) {
        for (double t = 0; t < seconds; t += TestDriver::kFrame) {
            TestDriver::step();
            game.watch();
        }
    }

    TempWritablePath folder;
    DesktopGame game;
};

TEST_F(DesktopGameTest, AWonLevelGivesWayToTheNextOneAfterAPause) {
    ASSERT_TRUE(game.openNextLevel());
    TestDriver::step();
    LayerGame* first = level();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(g->level, 1);
    play(2);
    first->on_test_win();
    for (double t = 0; t < 120 && first->panel_finish == nullptr; t += TestDriver::kFrame) {
        TestDriver::step();
        game.watch();
    }
    ASSERT_NE(first->panel_finish, nullptr);
    EXPECT_TRUE(first->panel_finish->passed);
    play(1);
    EXPECT_EQ(level(), first);  // the end of the level stays on screen a moment
    play(3);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->panel_finish, nullptr);
    EXPECT_EQ(g->level, 2);
}

TEST_F(DesktopGameTest, ALevelThatLeavesForTheMapOpensTheLevelToPlayAgain) {
    ASSERT_TRUE(game.openNextLevel());
    TestDriver::step();
    LayerGame* first = level();
    ASSERT_NE(first, nullptr);
    first->do_close(false);
    play(2);
    ASSERT_NE(level(), nullptr);
    EXPECT_NE(level()->panel_game, nullptr);  // a fresh board, not the emptied scene
    EXPECT_EQ(g->level, 1);
}

}  // namespace
