/*
 * Drives a level scene through the result codes that its dialogs hand to doDialogAction and checks
 * the game state each code leaves behind. A test opens a level, sets fields of the shared g and of
 * the scene's layer by hand, sends a code and lets TestDriver advance the time where the effect
 * comes later. Where no dialog is open the tests pass null, so that the code alone stands for the
 * player's choice. Codes that change the scene leave layer pointing at the old one, which is why
 * running() looks up the current scene by name.
 */
#include "game/LayerGame.h"

#include "board/PanelGame.h"
#include "common/PUI.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "game/DialogContinue.h"
#include "game/DialogPause.h"
#include "game/PanelFinish.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/LevelEntry.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "menu/LayerStageMap.h"
#include "meta/BoxTreasure.h"
#include "meta/DialogRate.h"

#include "tests/support/LevelSceneTest.h"
#include "tests/support/LevelText.h"

#include <string>

namespace {

using engine::TestDriver;

class LayerGameDialogsTest : public LevelSceneTest {
protected:
    // Reads the board afresh through g->screen at each call, so a count before and one after an
    // action show what the action placed.
    int bombs() const {
        int count = 0;
        const LevelScreen& screen = *g->screen;
        for (int row = 0; row < screen.row_count; ++row) {
            for (int col = 0; col < screen.column_count; ++col) {
                count += screen.cell_at(row, col).tool == TOOL_BOMB ? 1 : 0;
            }
        }
        return count;
    }

    // The level scene running now (a new one after a retry or next level).
    static LayerGame* running() {
        // The step lets a scene change asked for just before take effect. The result is null when
        // no level scene runs, as after the map has taken its place.
        TestDriver::step();
        return dynamic_cast<LayerGame*>(TestDriver::find(LayerGame::kNodeName));
    }

    // Goes through do_pause as the scene itself does, then gives the dialog one step to appear.
    // The result can be null, so the caller asserts it before use.
    DialogPause* pause() {
        layer->do_pause();
        TestDriver::step();
        return childOf<DialogPause>(layer);
    }
};

TEST_F(LayerGameDialogsTest, AContinueGivesMovesOrSecondsByTheTable) {
    // A continue lifts the counter to at least 5 moves or 21 seconds and takes nothing away: 4
    // moves become 5, while 7 moves and 30 seconds stay as they are.
    const struct {
        const char* name;
        const char* limit_key;
        std::int64_t left;
        std::int64_t expected;
    } cases[] = {
        {"moves, none left", "moves_total", 0, 5},
        {"moves, four left", "moves_total", 4, 5},
        {"moves, seven left after the bugs got away", "moves_total", 7, 7},
        {"time, none left", "time_total", 0, 21},
        {"time, thirty left", "time_total", 30, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit of 60 lies above all the expected values, so the cap checked after the loop
        // plays no part in these cases.
        ASSERT_NE(openText(LevelText(5, 5).key(c.limit_key, "60").text()), nullptr);
        const bool moves = std::string(c.limit_key) == "moves_total";
        (moves ? g->moves_left : g->time_left) = c.left;
        // Clock and flags are set to the opposite of what the continue must leave, so the checks
        // below cannot pass on values that were there before.
        layer->clock_running = false;
        board().play.busy = true;
        board().play.time_over_handled = true;
        board().play.end_dialog_allowed = false;
        layer->doDialogAction(nullptr, DIALOG_ACTION_CONTINUED);
        EXPECT_EQ(moves ? g->moves_left : g->time_left, c.expected);
        EXPECT_TRUE(layer->clock_running);
        EXPECT_FALSE(board().play.busy);
        EXPECT_FALSE(board().play.time_over_handled);
        EXPECT_TRUE(board().play.end_dialog_allowed);
    }
    // A short time level never gets more than its limit.
    ASSERT_NE(openText(LevelText(5, 5).key("time_total", "15").text()), nullptr);
    // From zero a continue would give 21 seconds, but the level's limit of 15 cuts that down to
    // 15.
    g->time_left = 0;
    layer->doDialogAction(nullptr, DIALOG_ACTION_CONTINUED);
    EXPECT_EQ(g->time_left, 15);
}

TEST_F(LayerGameDialogsTest, ASecondLossAfterAContinueOffersTheContinueAgain) {
    for (const char* limit : {"moves_total", "time_total"}) {
        SCOPED_TRACE(limit);
        // A score out of reach: the level is never won here.
        ASSERT_NE(openText(LevelText(5, 5).key(limit, "20").key("target_score", "900000").text()), nullptr);
        int offers = 0;
        // The callback holds offers by reference, and offers lives for one pass of the outer loop,
        // so it belongs to the scene opened in this pass.
        layer->on_continue_offered = [&offers](DialogContinue*) { ++offers; };
        for (int loss = 1; loss <= 2; ++loss) {
            // Both counters go to zero so that one body serves both kinds of level; the argument
            // of of_game_end then tells them apart, 0 for moves and 1 for time.
            g->moves_left = 0;
            g->time_left = 0;
            board().of_game_end(std::string(limit) == "moves_total" ? 0 : 1);
            TestDriver::advance(3);
            ASSERT_EQ(offers, loss);
            DialogContinue* dialog = childOf<DialogContinue>(layer);
            ASSERT_NE(dialog, nullptr);
            layer->doDialogAction(dialog, DIALOG_ACTION_CONTINUED);
            TestDriver::advance(1);
            EXPECT_TRUE(layer->clock_running);
        }
        // The finish panel must still be missing: after two losses and two continues the level has
        // not been ended.
        EXPECT_EQ(layer->panel_finish, nullptr);
    }
}

TEST_F(LayerGameDialogsTest, TheGoonBombGiftPlacesOneBombAndIsClearedAfterUse) {
    ASSERT_NE(openSample(0), nullptr);
    ASSERT_EQ(bombs(), 0);
    g->moves_left = 0;
    g->hand_over = "goon_bomb";
    layer->doDialogAction(nullptr, DIALOG_ACTION_CONTINUED);
    EXPECT_EQ(bombs(), 1);
    EXPECT_TRUE(g->hand_over.empty());
    // The same code a second time finds hand_over empty, so the count stays at 1 instead of rising
    // to 2.
    layer->doDialogAction(nullptr, DIALOG_ACTION_CONTINUED);
    EXPECT_EQ(bombs(), 1);
}

TEST_F(LayerGameDialogsTest, PauseHomeAndRetryTakeALifeAndLeaveTheFrozenLevel) {
    const struct {
        const char* name;
        bool retry;
        bool unlimited;
        std::int64_t lives_after;
    } cases[] = {
        {"home", false, false, 4},
        {"retry", true, false, 4},
        {"home while unlimited", false, true, 5},
        {"retry while unlimited", true, true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openSample(0), nullptr);
        ASSERT_TRUE(settle());
        // Starting from 5 lives a taken life reads as 4, and an end of the unlimited time one hour
        // ahead must keep all 5. The streak starts above zero so that its reset can be seen.
        g->items->lives = 5;
        g->items->unlimited_end = c.unlimited ? engine::Clock::wholeSeconds() + 3600 : 0;
        g->box_treasure->streak = 2;
        DialogPause* dialog = pause();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(layer->clock_running);
        // on_ask receives the choice by name, and a step later the button of the same choice is
        // clicked. The life and the streak are checked after that click.
        dialog->on_ask(c.retry ? "retry" : "home");
        TestDriver::step();
        ASSERT_TRUE(TestDriver::click(PUI::of_find_by_name(dialog->ui_root, c.retry ? "button_retry" : "button_home")));
        EXPECT_EQ(g->items->lives, c.lives_after);
        EXPECT_EQ(g->box_treasure->streak, 0);
        if (c.retry) {
            // A fresh scene of the same level replaces the frozen one.
            LayerGame* fresh = running();
            ASSERT_NE(fresh, nullptr);
            // layer still holds the pointer of the scene that was paused, so here it serves for
            // comparison and is not followed.
            EXPECT_NE(fresh, layer);
            EXPECT_EQ(g->level, 1);
        } else {
            // The loading layer shows, and a second later the map takes the level's place.
            EXPECT_NE(PUI::of_find_by_name(layer, "sp_loading_help0"), nullptr);
            TestDriver::advance(1.1);
            EXPECT_EQ(running(), nullptr);
            EXPECT_NE(TestDriver::find(LayerStageMap::kNodeName), nullptr);
        }
    }
}

TEST_F(LayerGameDialogsTest, NextOnTheLastLevelRetriesIt) {
    const int last = static_cast<int>(g->level_list->entries.size()) - 1;
    ASSERT_NE(openSample(last), nullptr);
    layer->doDialogAction(nullptr, DIALOG_ACTION_RANK_RESULT_CLOSED);
    // g->level counts from 1 and openSample from 0, so the entry at index last is level last + 1.
    // An unchanged number together with a new scene means a retry. From index 0 the same code
    // moves on to level 2.
    EXPECT_EQ(g->level, last + 1);
    EXPECT_NE(running(), layer);
    ASSERT_NE(openSample(0), nullptr);
    layer->doDialogAction(nullptr, DIALOG_ACTION_RANK_RESULT_CLOSED);
    EXPECT_EQ(g->level, 2);
}

TEST_F(LayerGameDialogsTest, ALevelThatFailsToLoadLeavesForTheMap) {
    for (const DialogAction code : {DIALOG_ACTION_RETRY, DIALOG_ACTION_NEXT_LEVEL, DIALOG_ACTION_PAUSE_RETRY,
                                    DIALOG_ACTION_RANK_RESULT_CLOSED}) {
        SCOPED_TRACE(code);
        ASSERT_NE(openSample(0), nullptr);
        // Some of these codes load the same level and others the next, so the path of every entry
        // is spoiled and the load fails whichever one is asked for.
        for (LevelEntry& entry : g->level_list->entries) {
            entry.path = "screen/missing.level";
        }
        layer->doDialogAction(nullptr, code);
        // The failed load must not tear down the old scene at once: it keeps running under the
        // loading layer until the map replaces it about a second later.
        EXPECT_EQ(running(), layer);
        EXPECT_NE(PUI::of_find_by_name(layer, "sp_loading_help0"), nullptr);
        TestDriver::advance(1.1);
        EXPECT_EQ(running(), nullptr);
        EXPECT_NE(TestDriver::find(LayerStageMap::kNodeName), nullptr);
        // The next pass opens sample 0 again and needs a level list that loads, so the spoiled
        // paths must not outlast this pass.
        g->of_set_model("001");
    }
}

TEST_F(LayerGameDialogsTest, DecliningTheContinueBreaksTheStreakBeforeTheFailFlow) {
    ASSERT_NE(openSample(0), nullptr);
    g->box_treasure->streak = 3;
    layer->doDialogAction(nullptr, DIALOG_ACTION_CONTINUE_DECLINED);
    // Checked before any time passes: the streak is gone within the call itself, while the finish
    // panel is still missing and turns up during the next 5 seconds.
    EXPECT_EQ(g->box_treasure->streak, 0);
    EXPECT_EQ(layer->panel_finish, nullptr);
    TestDriver::advance(5);
    EXPECT_NE(layer->panel_finish, nullptr);
}

TEST_F(LayerGameDialogsTest, TheBoosterBuyDialogsCloseResumesPlay) {
    ASSERT_NE(openSample(0), nullptr);
    layer->clock_running = false;
    // The purchase code alone leaves the clock stopped; it is the code for the closed dialog that
    // sets it going again.
    layer->doDialogAction(nullptr, DIALOG_ACTION_MAGIC_BOUGHT);
    EXPECT_FALSE(layer->clock_running);
    layer->doDialogAction(nullptr, DIALOG_ACTION_BUY_MAGIC_CLOSED);
    EXPECT_TRUE(layer->clock_running);
    // Codes the scene does not act on change nothing.
    for (const DialogAction code : {DIALOG_ACTION_BUY_COINS_CLOSED, DIALOG_ACTION_AWARD_CLOSED,
                                    DIALOG_ACTION_TIGER_CLOSED, static_cast<DialogAction>(99)}) {
        layer->doDialogAction(nullptr, code);
        EXPECT_TRUE(layer->clock_running);
        EXPECT_EQ(running(), layer);
    }
}

TEST_F(LayerGameDialogsTest, TheRateCodesOpenTheRateDialogAFifthOfASecondLater) {
    for (const DialogAction code : {DIALOG_ACTION_OPEN_RATE, DIALOG_ACTION_OPEN_RATE_AGAIN}) {
        ASSERT_NE(openSample(0), nullptr);
        layer->doDialogAction(nullptr, code);
        // The looks at 0.15 and 0.25 seconds lie on both sides of the 0.2 second delay.
        TestDriver::advance(0.15);
        EXPECT_EQ(childOf<DialogRate>(layer), nullptr);
        TestDriver::advance(0.1);
        DialogRate* rate = childOf<DialogRate>(layer);
        ASSERT_NE(rate, nullptr);
        EXPECT_EQ(rate->getLocalZOrder(), 999);
        EXPECT_EQ(rate->listener, nullptr);
    }
}

TEST_F(LayerGameDialogsTest, ASkippedLevelMeetsEveryTargetAndIsWon) {
    ASSERT_NE(openSample(0), nullptr);
    ASSERT_TRUE(settle());
    // With no moves left, the pass must come from the targets that the skip fills and not from
    // further play.
    g->moves_left = 0;
    layer->doDialogAction(nullptr, DIALOG_ACTION_LEVEL_SKIPPED);
    EXPECT_TRUE(g->target->is_passed());
    // Steps frame by frame and stops as soon as the panel is there. The bound of 60 seconds of
    // game time keeps a level that never finishes from hanging the test, and the assertion after
    // the loop reports it.
    for (double t = 0; t < 60 && layer->panel_finish == nullptr; t += TestDriver::kFrame) {
        TestDriver::step();
    }
    ASSERT_NE(layer->panel_finish, nullptr);
    EXPECT_TRUE(layer->panel_finish->passed);
}

}  // namespace
