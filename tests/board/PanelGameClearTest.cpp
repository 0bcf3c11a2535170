/*
 * Plays moves on small boards and checks what a clear chain does, from the accepted swap through
 * its clear rounds to the fall that refills the board. Tests open a board from text, sometimes
 * with an edit of single cells, then start a chain with swap() or call do_clear() directly. Frames
 * are stepped by hand, so a test can stop between a clear and its fall and look at the cells,
 * sprites and timers there. settle() then runs the chain to its end. Rows count from the bottom,
 * while pictures and layers list the top row first.
 */
#include "board/PanelGame.h"

#include "board/ClearCause.h"
#include "board/ClearRecord.h"
#include "board/SwapAction.h"

#include "boardview/SpriteSymbol.h"
#include "common/PF.h"
#include "engine/Clock.h"
#include "engine/TestDriver.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"

#include "tests/support/BoardPlayTest.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;

constexpr const char* kClearSound = "tovelbraskquorp_sound/sound_clear_box.mp3";
constexpr const char* kComboSound = "tovelbraskquorp_sound/sound_combo1.mp3";

class PanelGameClearTest : public BoardPlayTest {
protected:
    // Gives the board 20 moves, so a test that swaps once expects 19 to be left.
    bool openMoves(const std::vector<std::string>& picture, const std::function<void(LevelScreen&)>& edit = {}) {
        return openBoard(BoardText(picture).key("moves_total", "20"), edit);
    }

    // Steps frames until the cell is empty; false when it is still full after a second.
    static bool waitUntilEmpty(int row, int col) {
        // An empty cell has a negative symbol. Stepping stops on the first frame that shows it,
        // before the fall fills the cell again; a fixed advance could run past that moment.
        for (int frame = 0; frame < 60 && cell(row, col).symbol >= 0; ++frame) {
            TestDriver::step();
        }
        // Reads the cell once more, since the loop also ends when its 60 frames run out.
        return cell(row, col).symbol < 0;
    }
};

TEST_F(PanelGameClearTest, AnAcceptedSwapClearsItsThreeAndTheBoardRefillsAndTakesTheNextMove) {
    ASSERT_TRUE(openMoves(kTwoMoves));
    // Kept as pointers, so the test can tell that these same sprites moved down one row, not just
    // that equal colours lie there.
    SpriteSymbol* above = symbol(2, 0);
    SpriteSymbol* top = symbol(4, 1);
    const double swapped_at = engine::Clock::now();
    // Row 1 reads 1 1 2 4 1 and the cell below the 2 holds a 1, so the swap makes 1 1 1 in columns
    // 0 to 2.
    swap({0, 2}, {1, 2});
    ASSERT_TRUE(waitUntilEmpty(1, 0));
    // The first round comes after the 0.3 s opening wait.
    EXPECT_GE(engine::Clock::now() - swapped_at, 0.3 - 1e-6);
    EXPECT_EQ(colours(), "23450\n45012\n02301\n...41\n03254");
    // Exact equality holds because waitUntilEmpty() stopped on the very frame of the clear.
    EXPECT_DOUBLE_EQ(board().fall.emptied_at[1][1], engine::Clock::now());
    EXPECT_EQ(soundsPlayed(kClearSound), 1);
    // The fall waits for the end of the chain.
    EXPECT_FALSE(board().fall.fall_active);

    ASSERT_TRUE(settle());
    EXPECT_EQ(emptyCells(), 0);
    // Skips the top line, five characters and a line break, because its first three pieces are new
    // and their colours aren't fixed. Below it columns 0 to 2 have dropped one row: row 1 was . .
    // . 4 1 and took 0 2 3 from row 2.
    EXPECT_EQ(colours().substr(6), "23412\n45001\n02341\n03254");
    EXPECT_EQ(symbol(1, 0), above);
    EXPECT_EQ(symbol(3, 1), top);
    EXPECT_FALSE(above->falling);
    // Once the landing squash is over.
    TestDriver::advance(1);
    EXPECT_EQ(above->getPosition(), board().of_cell_center(1, 0));
    // The spawn cells took new pieces.
    for (int col = 0; col < 3; ++col) {
        ASSERT_NE(symbol(4, col), nullptr);
        EXPECT_EQ(symbol(4, col)->getPosition(), board().of_cell_center(4, col));
    }
    EXPECT_EQ(g->moves_left, 19);

    // Puts the 1 of (3, 3) above the 1s of (1, 4) and (2, 4). Columns 3 and 4 did not fall, so
    // this match doesn't depend on the new pieces.
    swap({3, 3}, {3, 4});
    EXPECT_TRUE(board().play.busy);
    EXPECT_EQ(g->moves_left, 18);
    ASSERT_TRUE(settle());
    EXPECT_EQ(emptyCells(), 0);
}

TEST_F(PanelGameClearTest, AFourInARowLeavesItsLinePieceOnTheMovedCell) {
    // Row 1 becomes 1 1 2 1 5, so bringing a 1 to (1, 2) makes four in a row; the 5 replaces a 1
    // that would have made it five.
    ASSERT_TRUE(openMoves(BoardText::with(BoardText::with(kTwoMoves, {1, 3}, "1"), {1, 4}, "5")));
    swap({0, 2}, {1, 2});
    ASSERT_TRUE(waitUntilEmpty(1, 0));
    const Cell& line = cell(1, 2);
    EXPECT_EQ(line.symbol, 1);
    EXPECT_TRUE(line.tool == TOOL_ROW || line.tool == TOOL_COL) << line.tool;
    EXPECT_TRUE(cell(1, 1).symbol < 0 && cell(1, 3).symbol < 0);
    ASSERT_NE(symbol(1, 2), nullptr);
    EXPECT_EQ(symbol(1, 2)->special, line.tool);
    ASSERT_TRUE(settle());
    EXPECT_EQ(emptyCells(), 0);
    EXPECT_EQ(cell(1, 2).tool, line.tool);
}

TEST_F(PanelGameClearTest, TheMoveCountsItsScoreAndItsTargets) {
    // The fourth line of the layer is row 1, so the jelly lies at (1, 0), one of the three cleared
    // cells. The targets stay out of reach, 5000 points and 10 pieces against 1060 and 3.
    const BoardText text = BoardText(kTwoMoves)
                               .key("moves_total", "20")
                               .key("target_score", "5000")
                               .key("target_s1", "10")
                               .layer("jelly", {"00000", "00000", "00000", "10000", "00000"});
    ASSERT_TRUE(openBoard(text));
    const LevelTarget& target = *g->target;
    swap({0, 2}, {1, 2});
    ASSERT_TRUE(settle());
    // 20 points a piece in the first round, 1000 for the jelly.
    EXPECT_EQ(target.score(), 1060);
    EXPECT_EQ(target.turn_score, 1060);
    EXPECT_EQ(target.turn_cleared, 3);
    EXPECT_EQ(target.turn_rounds, 1);
    EXPECT_EQ(target.done[TARGET_COLOR_1], 3);
    EXPECT_EQ(target.done[TARGET_JELLY], 1);
    EXPECT_EQ(cell(1, 0).jelly, 0);
    EXPECT_FALSE(target.is_passed());
}

TEST_F(PanelGameClearTest, ACascadeAfterTheFallPlaysTheFirstComboSound) {
    neverShuffle();
    // After the first move row 2 reads 4 5 0 0 0.
    ASSERT_TRUE(openMoves(BoardText::with(kTwoMoves, {2, 4}, "0")));
    // Columns 0 to 2 drop one row, so the 4 5 0 of row 3 comes down beside the 0 0 of columns 3
    // and 4: a second round without a second swap.
    swap({0, 2}, {1, 2});
    ASSERT_TRUE(settle());
    EXPECT_EQ(soundsPlayed(kClearSound), 1);
    EXPECT_EQ(soundsPlayed(kComboSound), 1);
    EXPECT_EQ(g->target->turn_rounds, 2);
    EXPECT_EQ(emptyCells(), 0);
}

struct SpecialCase {
    const char* name;
    int tool;
    std::function<void()> check;
};

TEST_F(PanelGameClearTest, ClearedBonusPiecesPayOut) {
    // The luck ratios roll two coins every time.
    const SpecialCase cases[] = {
        {"add five moves", TOOL_ADD_MOVES, [] { EXPECT_EQ(g->moves_left, 24); }},
        {"luck piece",
         TOOL_LUCK,
         [] {
             EXPECT_EQ(g->items->coins, 102);
             // The coins are saved with the items at once.
             PlayerItems saved;
             saved.of_load();
             EXPECT_EQ(saved.coins, 102);
         }},
    };
    for (const SpecialCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BoardText text = BoardText(kTwoMoves)
                                   .key("moves_total", "20")
                                   .key("radio_egg_good", "[radio_coin_2]1[radio_coin_2]");
        // (1, 1) is in the match, so the swap clears the bonus piece. The first case ends at 20 -
        // 1 + 5 = 24 moves, the second at 100 + 2 = 102 coins.
        ASSERT_TRUE(openBoard(text, [&c](LevelScreen& screen) { screen.cell_at(1, 1).tool = c.tool; }));
        g->items->coins = 100;
        // Stores 100 first, so a payout that changed the coins without saving them would show up
        // as 100 on reload.
        g->items->of_save();
        swap({0, 2}, {1, 2});
        ASSERT_TRUE(settle());
        c.check();
        EXPECT_EQ(emptyCells(), 0);
    }
}

TEST_F(PanelGameClearTest, ARoundWithNothingMarkedHandsOverToTheFallAfterAThirdOfASecond) {
    ASSERT_TRUE(openMoves(kTwoMoves));
    // No cell has a clear cause, yet the round must still hand over, or the board would stay busy.
    board().do_clear(1);
    EXPECT_TRUE(board().play.busy);
    EXPECT_FALSE(board().fall.fall_active);
    TestDriver::advance(0.3);
    EXPECT_FALSE(board().fall.fall_active);
    TestDriver::advance(0.05);
    // With no holes to fill, the fall may start and end between two looks, so a board that is no
    // longer busy counts too.
    EXPECT_TRUE(board().fall.fall_active || !board().play.busy);
    ASSERT_TRUE(settle());
    EXPECT_EQ(colours(), "23450\n45012\n02301\n11241\n03154");
}

// setup runs on the open board just before the round; wait is the time in seconds from do_clear()
// to the start of the fall.
struct FinalWaitCase {
    const char* name;
    int action;
    std::function<void()> setup;
    double wait;
};

// The end of a chain waits for its effects: at least half a second while a piece is pushed by a shock,
// 0.6 s when goods left the board, 1.2 s after a stone block's burst; else the round's own third of a second.
TEST_F(PanelGameClearTest, TheEndOfAChainWaitsForItsLongestEffect) {
    const FinalWaitCase cases[] = {
        {"nothing marked", 1, [] {}, 0.33},
        {"a piece pushed by a shock", 1, [this] { symbol(3, 3)->pushed = true; }, 0.5},
        {"goods leave the board",
         1,
         [] {
             cell(0, 0).symbol = SYMBOL_GOODS_12;
             g->screen->clear_records[0][0].of_add_cause(CAUSE_HIT);
         },
         0.6},
        {"a stone block's burst", SWAP_BLOCK_BURST, [] {}, 1.2},
    };
    for (const FinalWaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        neverShuffle();
        ASSERT_TRUE(openMoves(kTwoMoves));
        c.setup();
        const double start = engine::Clock::now();
        board().do_clear(c.action);
        // The three second limit ends the loop if the fall never starts, and the assertion after
        // it reports that.
        while (!board().fall.fall_active && engine::Clock::now() - start < 3) {
            TestDriver::step();
        }
        ASSERT_TRUE(board().fall.fall_active);
        EXPECT_GE(engine::Clock::now() - start, c.wait - 1e-6);
        EXPECT_LT(engine::Clock::now() - start, c.wait + 2 * TestDriver::kFrame);
        ASSERT_TRUE(settle());
    }
}

// A broken egg hatches in place: the egg ratios of this level always give a bomb.
TEST_F(PanelGameClearTest, ABrokenEggHatchesWhatItsRatiosGive) {
    const BoardText text =
        BoardText(kTwoMoves).key("moves_total", "20").key("radio_egg", "[radio_tool_4]1[radio_tool_4]");
    ASSERT_TRUE(openBoard(text, [](LevelScreen& screen) { screen.cell_at(1, 1).tool = TOOL_EGG; }));
    swap({0, 2}, {1, 2});
    // Watches (1, 0), since the egg's own cell (1, 1) gets its new piece in place and may never be
    // seen empty.
    ASSERT_TRUE(waitUntilEmpty(1, 0));
    // Its neighbours in the match are gone; the egg's cell holds the new piece, drawn at once.
    EXPECT_LT(cell(1, 2).symbol, 0);
    EXPECT_TRUE(Cell::is_color_kind(cell(1, 1).symbol));
    EXPECT_EQ(cell(1, 1).tool, TOOL_BOMB);
    ASSERT_NE(symbol(1, 1), nullptr);
    EXPECT_EQ(symbol(1, 1)->special, TOOL_BOMB);
    ASSERT_TRUE(settle());
}

TEST_F(PanelGameClearTest, TheChainWaitsForFlyingPiecesBeforeTheFall) {
    ASSERT_TRUE(openMoves(kTwoMoves));
    // Stands for one piece still in flight, until of_pending_move_done() below takes it back.
    board().fall.pending_moves = 1;
    swap({0, 2}, {1, 2});
    // Longer than the 0.3 s opening wait and the longest end wait tested above, 1.2 s, together,
    // so neither can explain why the fall hasn't started.
    TestDriver::advance(2);
    EXPECT_FALSE(board().fall.fall_active);
    EXPECT_EQ(emptyCells(), 3);
    board().of_pending_move_done();
    ASSERT_TRUE(settle());
    EXPECT_EQ(emptyCells(), 0);
}

}  // namespace
