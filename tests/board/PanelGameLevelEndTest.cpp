/*
 * Brings an opened board to the point where its level is won or lost and checks the state left
 * behind: the fail count, the continue dialog, the lives, the bonus phase and the saved progress.
 * The tests share the global g and the fixture's layer. They set up an ending by writing counters
 * or cells directly and then call the board's turn-end, turn-step or time-over entry point.
 * Setting play.busy first stands for a turn that is still being resolved. Delayed results show
 * once TestDriver has advanced the simulated time, so checks before and after an advance test
 * different things.
 */
#include "board/PanelGame.h"

#include "board/GameEndReason.h"
#include "common/DialogAction.h"
#include "common/PF.h"
#include "common/PUI.h"
#include "engine/TestDriver.h"
#include "game/DialogContinue.h"
#include "game/LayerGame.h"
#include "game/PanelFinish.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/LevelEntry.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"

#include "tests/support/BoardPlayTest.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;

// Looked up both to prove that the dialog is open and, by a null result, that it is not.
constexpr const char* kContinueDialog = "dialog_continue_csb";
// Both uses expect a count of 0: the sound stands for a time-over ending that must not have
// happened.
constexpr const char* kTimeOverSound = "tovelbraskquorp_sound/sound_time_over.mp3";

// Helpers that put the board a step away from its end, so that a test need not play a whole level
// to get there.
class PanelGameLevelEndTest : public BoardPlayTest {
protected:
    bool openTwoMoves(const std::string& moves = "20") {
        // The move count travels as text because it becomes a key of the level text. Tests that
        // need another number of moves left overwrite g->moves_left after opening.
        return openBoard(BoardText(kTwoMoves).key("moves_total", moves));
    }

    // Plays on until the level-end flow is made; false when it is not made within that much play.
    bool playToFinish(double seconds = 60) {
        // The limit counts simulated frames, not real time. The loop stops in the frame that makes
        // the flow, and takes no step at all when the flow is there already.
        for (double played = 0; layer->panel_finish == nullptr && played < seconds; played += TestDriver::kFrame) {
            TestDriver::step();
        }
        return layer->panel_finish != nullptr;
    }

    // The level becomes a timed one with that many seconds left.
    static void timeLeft(std::int64_t seconds) {
        // Both move counters go to 0 and a total time is set, so the level counts by its clock.
        // The argument is what remains of the 60, so timeLeft(0) is a timed level whose clock has
        // run out.
        g->moves_total = 0;
        g->moves_left = 0;
        g->time_total = 60;
        g->time_left = seconds;
    }

    // The timer ran out while a chain was resolved.
    void timeOverDuringAChain() {
        timeLeft(0);
        // Must be set before of_time_over: on a busy board the call leaves the ending pending, on
        // an idle one it could end the level at once.
        board().play.busy = true;
        board().of_time_over();
    }

    static void meetTargets() {
        // The row is const, but done and need are pointers, so the assignment writes through to
        // the counters they point at. Each done value ends up exactly equal to its need.
        for (const TargetItem& row : g->target->of_get_target_list()) {
            *row.done = *row.need;
        }
    }

    static void makeGhost(Cell& c) {
        // Changes the cell's data alone; the shown piece is not rebuilt here.
        c.symbol = SYMBOL_MOVE_STONE;
        c.move_type = MOVE_GHOST;
        c.move_hp = 1;
    }
};

// After 5 s both shuffles are used up but the level-end flow is not made yet; it has to come
// within the next 15 s. The player gets no offer, yet the loss costs the same as a declined one:
// one life.
TEST_F(PanelGameLevelEndTest, TheShuffleTriesTwiceAndThenTheLevelEndsWithoutAnOffer) {
    // Two pieces among stones can never make a match, however they are shuffled.
    const std::vector<std::string> picture = {"a a a", "a 0 a", "a a a", "a 1 a"};
    // Read before the board is opened, so the difference of 1 covers the whole way from opening to
    // finish.
    const std::int64_t lives = g->items->lives;
    ASSERT_NE(openText(BoardText(picture).key("moves_total", "20").text()), nullptr);
    TestDriver::advance(5);
    EXPECT_EQ(board().turn.shuffles_in_row, 2);
    EXPECT_EQ(layer->panel_finish, nullptr);
    ASSERT_TRUE(playToFinish(15));
    EXPECT_FALSE(layer->panel_finish->passed);
    EXPECT_EQ(TestDriver::find(kContinueDialog), nullptr);
    EXPECT_FALSE(board().play.end_dialog_allowed);
    // Compares the stored text with the counter in memory: the fail count must have been written
    // out by now, not just raised.
    EXPECT_EQ(PF::read_string(TovelManager::kFailCountKey), std::to_string(g->fail_count));
    EXPECT_EQ(g->items->lives, lives - 1);
}

// One way to lose. The setup changes the board just before its turn ends, and fail_text is the
// reason expected in g->hand_over.
struct EndCase {
    const char* name;
    std::function<void(PanelGame&)> setup;
    const char* fail_text;
};

TEST_F(PanelGameLevelEndTest, EachLossOffersToContinueWithItsReason) {
    const EndCase cases[] = {
        {"no moves left", [](PanelGame&) { g->moves_left = 0; }, "fail_moves_out"},
        {"out of time", [](PanelGame&) { timeLeft(0); }, "fail_time_out"},
        {"a timer bomb reaches 0",
         [](PanelGame& board) {
             // The turn end has to count this bomb down from 1 to 0, so the setup releases its
             // hold and records a move for the turn. The reason given is the same as for running
             // out of moves.
             Cell& bomb = g->screen->cell_at(2, 2);
             bomb.tool = TOOL_TIMER_BOMB;
             bomb.timer_count = 1;
             bomb.timer_hold = false;
             board.turn.moved_this_turn = 1;
         },
         "fail_moves_out"},
        {"a ghost at the top escapes from the second turn end on",
         [](PanelGame& board) {
             // Rows count up from the bottom, so row 4 is the top of this five-row board and the
             // next climb takes the ghost off it. With turns_ended at 1 this is no longer the
             // first turn end, and bugs_climbed = false leaves the climb still to be done.
             makeGhost(g->screen->cell_at(4, 0));
             board.turn.turns_ended = 1;
             board.turn.bugs_climbed = false;
         },
         "fail_bug_escape"},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case, since continues_used is expected to be 1 every time and a
        // loss closes end_dialog_allowed.
        ASSERT_TRUE(openTwoMoves());
        const std::int32_t fails = g->fail_count;
        c.setup(board());
        board().play.busy = true;
        board().of_turn_end();
        // The loss is booked at once, while the dialog takes up to 1.1 s to appear. Closing
        // end_dialog_allowed here keeps another loss in that gap from being counted or offered as
        // well.
        EXPECT_FALSE(board().play.end_dialog_allowed);
        EXPECT_EQ(g->fail_count, fails + 1);
        std::vector<DialogContinue*> offered;
        // Has to be set before the time advances, because the dialog opens during the advance.
        layer->on_continue_offered = [&](DialogContinue* dialog) { offered.push_back(dialog); };
        EXPECT_EQ(TestDriver::find(kContinueDialog), nullptr);
        TestDriver::advance(1.1);
        ASSERT_NE(TestDriver::find(kContinueDialog), nullptr);
        // The scene tells its watcher of the dialog it opened.
        ASSERT_EQ(offered.size(), 1u);
        // The node found by name is the dialog's content; its parent is the DialogContinue object,
        // which in turn hangs on the layer.
        EXPECT_EQ(TestDriver::find(kContinueDialog)->getParent(), offered[0]);
        EXPECT_EQ(offered[0]->getParent(), layer);
        EXPECT_EQ(g->hand_over, c.fail_text);
        // The offer itself raises the count; nobody has accepted it yet.
        EXPECT_EQ(g->continues_used, 1);
        // A second loss before the scene allows it again opens nothing more.
        board().of_game_end(GAME_END_NO_MOVES);
        // As long as the first dialog was given, so a second one would have opened by now.
        TestDriver::advance(1.1);
        EXPECT_EQ(offered.size(), 1u);
        EXPECT_EQ(g->fail_count, fails + 1);
    }
}

// Follows a loss from the turn end with 0 moves through the dialog and its close button to the
// level-end flow. The lives are read before the loss, so the cost is one life for the whole path,
// whichever step takes it.
TEST_F(PanelGameLevelEndTest, DecliningTheOfferEndsTheLevelAndCostsALife) {
    ASSERT_TRUE(openTwoMoves());
    const std::int64_t lives = g->items->lives;
    g->moves_left = 0;
    board().play.busy = true;
    board().of_turn_end();
    TestDriver::advance(1.1);
    engine::Node* dialog = TestDriver::find(kContinueDialog);
    ASSERT_NE(dialog, nullptr);
    // Searched below the dialog node, so that a button of the same name elsewhere in the scene
    // cannot be hit instead.
    ASSERT_TRUE(TestDriver::click(TestDriver::find(dialog, "button_close")));
    ASSERT_TRUE(playToFinish(5));
    EXPECT_FALSE(layer->panel_finish->passed);
    EXPECT_EQ(g->items->lives, lives - 1);
    EXPECT_TRUE(board().play.finish_started);
}

TEST_F(PanelGameLevelEndTest, ContinuingGivesMovesBackAndAllowsTheNextOffer) {
    ASSERT_TRUE(openTwoMoves());
    g->moves_left = 0;
    board().play.busy = true;
    board().of_turn_end();
    // Set to false so that the check at the end proves the continue action started the clock.
    layer->clock_running = false;
    // No time has passed since the loss, so the dialog is not open yet; the layer gets the action
    // directly, without a sender.
    layer->doDialogAction(nullptr, DIALOG_ACTION_CONTINUED);
    EXPECT_EQ(g->moves_left, 5);
    EXPECT_FALSE(board().play.busy);
    EXPECT_TRUE(board().play.end_dialog_allowed);
    EXPECT_TRUE(layer->clock_running);
}

TEST_F(PanelGameLevelEndTest, AWonLevelTurnsItsMovesIntoSpecialsAndSavesTheProgress) {
    // The first move lines up three 1s: the target is met with 9 moves left.
    ASSERT_TRUE(openBoard(BoardText(kTwoMoves).key("moves_total", "10").key("target_s1", "3")));
    swap({0, 2}, {1, 2});
    bool specials_seen = false;
    // -1 means not taken yet; the score is stored in the first frame that shows the level as
    // passed.
    std::int64_t score_after_move = -1;
    for (double played = 0; layer->panel_finish == nullptr && played < 60; played += TestDriver::kFrame) {
        TestDriver::step();
        if (board().play.passed && score_after_move < 0) {
            score_after_move = g->target->score();
        }
        for (const auto& row : g->screen->cells) {
            for (const auto& c : row) {
                // Looked for in each frame, because the specials go off and are gone again before
                // the level-end flow appears.
                specials_seen = specials_seen || ((c->tool == TOOL_ROW || c->tool == TOOL_COL) && c->blasted_once);
            }
        }
    }
    ASSERT_NE(layer->panel_finish, nullptr);
    EXPECT_TRUE(layer->panel_finish->passed);
    EXPECT_TRUE(specials_seen);
    EXPECT_EQ(g->moves_left, 0);
    // The swap used one of the 10 moves; the other 9 become specials worth 2000 each, so at least
    // 18000 is added. What their blasts score may come on top.
    EXPECT_GE(g->target->score(), score_after_move + 9 * 2000);
    EXPECT_TRUE(g->plain_refill);
    // The level played is entry 0, and winning it must open entry 1.
    const LevelEntry& entry = g->level_list->entries[0];
    EXPECT_GE(entry.stars, 1);
    EXPECT_EQ(entry.best_score, g->target->best_score);
    EXPECT_TRUE(g->level_list->entries[1].open);
}

// One way into the bonus phase; win is called after the targets have been met.
struct WinPathCase {
    const char* name;
    std::function<void(PanelGame&)> win;
};

TEST_F(PanelGameLevelEndTest, TheTimerAndTheTurnEndEnterTheBonusPhaseAlike) {
    const WinPathCase cases[] = {
        {"the timer runs out with the targets met", [](PanelGame& board) { board.of_time_over(); }},
        {"the turn ends with the targets met",
         [](PanelGame& board) {
             // The turn path continues a turn in progress, so the board has to be busy first.
             board.play.busy = true;
             board.of_turn_step();
         }},
    };
    for (const WinPathCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openTwoMoves());
        timeLeft(7);
        // These two start with the opposite of what is expected later, so the checks prove that
        // entering the bonus phase wrote them.
        g->plain_refill = false;
        g->target->bonus_cascades = 3;
        meetTargets();
        c.win(board());
        EXPECT_TRUE(board().play.passed);
        EXPECT_TRUE(board().play.bonus_started);
        EXPECT_TRUE(g->plain_refill);
        // The 7 seconds left at the win must be kept, and the clock must stop, or the time to be
        // turned into specials would go on running down.
        EXPECT_EQ(g->pause_snapshot, 7);
        EXPECT_EQ(g->target->bonus_cascades, 0);
        EXPECT_FALSE(layer->clock_running);
    }
}

TEST_F(PanelGameLevelEndTest, EachBonusSpecialOfATimedLevelTakesThreeSeconds) {
    ASSERT_TRUE(openTwoMoves());
    timeLeft(10);
    // From 10 in steps of 3: 7, 4, 1, and then 0 rather than -2. The last special still earns its
    // full 2000 points although just one second was left to pay for it.
    const std::vector<std::int64_t> left = {7, 4, 1, 0};
    const CellPos cells[] = {{0, 0}, {0, 1}, {2, 0}, {4, 4}};
    for (std::size_t i = 0; i < left.size(); ++i) {
        const std::int64_t score = g->target->score();
        board().of_make_bonus_special(cells[i].row, cells[i].col);
        EXPECT_EQ(g->time_left, left[i]);
        EXPECT_EQ(g->target->score(), score + 2000);
        EXPECT_TRUE(cell(cells[i].row, cells[i].col).blasted_once);
    }
}

// A bonus special takes a move (or three seconds): the counter it comes from and the extra-moves label hop
// once, 10 points high over 0.1 s, and come down where they were.
TEST_F(PanelGameLevelEndTest, EachBonusSpecialMakesTheTopCountersJump) {
    for (const bool timed : {false, true}) {
        SCOPED_TRACE(timed ? "timed level" : "move level");
        ASSERT_TRUE(openTwoMoves());
        if (timed) {
            timeLeft(10);
        }
        engine::Node* up = layer->of_panel_up_node();
        ASSERT_NE(up, nullptr);
        // Two labels hop in both modes: the counter that pays for the special and the extra-moves
        // label. The counter of the other mode must stay where it is.
        const std::vector<std::string> jumping = {timed ? "label_time" : "label_moves", "label_moves_left_added"};
        const std::string still = timed ? "label_moves" : "label_time";
        std::vector<engine::Node*> nodes;
        std::vector<engine::Vec2> before;
        for (const std::string& name : jumping) {
            nodes.push_back(PUI::of_find_by_name(up, name));
            ASSERT_NE(nodes.back(), nullptr) << name;
            before.push_back(nodes.back()->getPosition());
        }
        engine::Node* other = PUI::of_find_by_name(up, still);
        ASSERT_NE(other, nullptr);
        const engine::Vec2 other_before = other->getPosition();
        board().of_make_bonus_special(0, 0);
        // Half of the 0.1 s hop. The labels should then be between 8 and 10 points up; the extra
        // 0.01 allows for float rounding.
        TestDriver::advance(0.05);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // Near the top of the hop.
            EXPECT_GT(nodes[i]->getPosition().y - before[i].y, 8) << jumping[i];
            EXPECT_LE(nodes[i]->getPosition().y - before[i].y, 10.01f) << jumping[i];
        }
        EXPECT_EQ(other->getPosition(), other_before);
        // Now 0.15 s in, so the hop is over. The positions are compared exactly: a hop that left a
        // small remainder would let the label drift with each special.
        TestDriver::advance(0.1);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(nodes[i]->getPosition(), before[i]) << jumping[i];
        }
    }
}

TEST_F(PanelGameLevelEndTest, TheTimerWaitsForTheTurnAndEndsTheLevelOnce) {
    ASSERT_TRUE(openTwoMoves());
    timeOverDuringAChain();
    // The board stays busy throughout, so the time over must remain unhandled however long this
    // lasts.
    TestDriver::advance(0.5);
    EXPECT_FALSE(board().play.time_over_handled);
    EXPECT_TRUE(board().play.end_dialog_allowed);
    board().play.busy = false;
    // Once the turn is over, the wait has 0.25 s to notice it and end the level.
    TestDriver::advance(0.25);
    EXPECT_TRUE(board().play.time_over_handled);
    EXPECT_FALSE(board().play.end_dialog_allowed);
    // Taken after the first ending was counted, so a second time-over call must add nothing.
    const std::int32_t fails = g->fail_count;
    board().of_time_over();
    EXPECT_EQ(g->fail_count, fails);
}

// The timer ran out during the chain, and the turn was lost to an escaping ghost: continuing gives the
// clock time back, and the old wait for the turn must not end the level again.
TEST_F(PanelGameLevelEndTest, AContinueAfterALossDuringATimeOverWaitKeepsItsTime) {
    ASSERT_TRUE(openTwoMoves());
    timeOverDuringAChain();
    makeGhost(cell(4, 0));
    board().turn.turns_ended = 1;
    board().turn.bugs_climbed = false;
    // The ghost ends the level here while the time-over wait is still pending, so two causes of a
    // loss overlap.
    board().of_turn_end();
    TestDriver::advance(1.1);
    ASSERT_NE(TestDriver::find(kContinueDialog), nullptr);
    const std::int32_t fails = g->fail_count;
    layer->doDialogAction(nullptr, DIALOG_ACTION_CONTINUED);
    ASSERT_GT(g->time_left, 0);
    // The gift hammers the ghost in a chain of its own; the clock is stopped to keep the time given back.
    layer->clock_running = false;
    ASSERT_TRUE(settle());
    // Twice the 0.25 s in which a pending wait ends the level in the test above, and on a board
    // that is no longer busy. A wait still alive would have counted another fail by now.
    TestDriver::advance(0.5);
    EXPECT_EQ(g->fail_count, fails);
    EXPECT_TRUE(board().play.end_dialog_allowed);
    EXPECT_FALSE(board().play.time_over_handled);
    EXPECT_EQ(soundsPlayed(kTimeOverSound), 0);
}

TEST_F(PanelGameLevelEndTest, ATimerThatRunsOutDuringAWinningChainLeavesTheWinAlone) {
    ASSERT_TRUE(openTwoMoves());
    timeOverDuringAChain();
    meetTargets();
    // Carries on the busy turn with the targets met, so the win is decided while the time-over
    // wait is pending. end_dialog_allowed staying true shows that no loss was booked afterwards.
    board().of_turn_step();
    TestDriver::advance(1);
    EXPECT_TRUE(board().play.passed);
    EXPECT_TRUE(board().play.end_dialog_allowed);
    EXPECT_EQ(soundsPlayed(kTimeOverSound), 0);
}

}  // namespace
