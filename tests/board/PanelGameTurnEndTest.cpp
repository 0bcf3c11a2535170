// The end of a turn: the shuffle of a board without a move (and the pack that never shuffles), and lotus
// flowers growing back.

#include "board/PanelGame.h"

#include "board/MatchRule.h"
#include "boardview/SpriteSymbol.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

#include "tests/support/BoardPlayTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;

class PanelGameTurnEndTest : public BoardPlayTest {
protected:
    bool openMoves(const std::vector<std::string>& picture) {
        return openBoard(BoardText(picture).key("moves_total", "20"));
    }

    // The colours of the board, sorted: what a shuffle keeps.
    static std::string colourCounts() {
        std::string all = colours();
        all.erase(std::remove(all.begin(), all.end(), '\n'), all.end());
        std::sort(all.begin(), all.end());
        return all;
    }

    // Every piece sprite stands on its cell and shows the cell's piece.
    ::testing::AssertionResult spritesOnTheirCells() const {
        for (int row = 0; row < g->screen->row_count; ++row) {
            for (int col = 0; col < g->screen->column_count; ++col) {
                const SpriteSymbol* piece = symbol(row, col);
                if (piece == nullptr) {
                    continue;
                }
                if (piece->getPosition().distance(board().of_cell_center(row, col)) > 0.01f ||
                    piece->kind != cell(row, col).symbol) {
                    return ::testing::AssertionFailure() << "cell " << row << ", " << col;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
};

// Shuffled pieces jump to their new cells; once a move exists the board snaps them home and gives the
// player the board back.
TEST_F(PanelGameTurnEndTest, AShuffleThatLeavesAMoveHandsTheBoardBack) {
    ASSERT_TRUE(openMoves(kTwoMoves));
    const std::string before = colourCounts();
    const std::string picture = colours();
    board().play.busy = true;
    board().do_finish_down_reset_screen_array(false);
    EXPECT_EQ(board().turn.shuffles_in_row, 1);
    EXPECT_TRUE(board().play.busy);
    EXPECT_TRUE(board().is_any_symbol_jumping());
    EXPECT_NE(colours(), picture);
    ASSERT_TRUE(settle(10));
    EXPECT_FALSE(board().is_any_symbol_jumping());
    EXPECT_TRUE(spritesOnTheirCells());
    EXPECT_FALSE(g->screen->match_rule->of_get_hint_move().empty());
    EXPECT_EQ(layer->panel_finish, nullptr);
    // Only a match the shuffle made could have changed the colours.
    if (g->target->turn_cleared == 0) {
        EXPECT_EQ(colourCounts(), before);
    }
}

// The turn end of a board without a move shuffles it after a second, and play goes on.
TEST_F(PanelGameTurnEndTest, TheTurnEndShufflesABoardWithoutAMove) {
    // Kept as it is while it opens; the main pack shuffles once the turn ends.
    neverShuffle();
    ASSERT_TRUE(openMoves(BoardText::dead(6, 6)));
    g->level_pack = "001";
    ASSERT_TRUE(g->screen->match_rule->of_get_hint_move().empty());
    board().play.busy = true;
    board().of_turn_end();
    TestDriver::advance(0.9);
    EXPECT_EQ(board().turn.shuffles_in_row, 0);
    TestDriver::advance(0.2);
    EXPECT_GE(board().turn.shuffles_in_row, 1);
    ASSERT_TRUE(settle(15));
    EXPECT_FALSE(g->screen->match_rule->of_get_hint_move().empty());
    EXPECT_EQ(layer->panel_finish, nullptr);
}

// Pack "100" never shuffles: a board without a move stays as it is, and the player keeps control.
TEST_F(PanelGameTurnEndTest, PackOneHundredNeverShuffles) {
    neverShuffle();
    ASSERT_TRUE(openMoves(BoardText::dead(6, 6)));
    const std::string picture = colours();
    board().play.busy = true;
    board().do_finish_down_reset_screen_array(false);
    EXPECT_FALSE(board().play.busy);
    EXPECT_EQ(board().turn.shuffles_in_row, 0);
    EXPECT_FALSE(board().is_any_symbol_jumping());
    board().play.busy = true;
    board().of_turn_end();
    TestDriver::advance(5);
    EXPECT_FALSE(board().play.busy);
    EXPECT_EQ(colours(), picture);
    EXPECT_EQ(layer->panel_finish, nullptr);
}

// An open lotus that was hit down to one grows back to two at the turn's end; a closed one only opens.
TEST_F(PanelGameTurnEndTest, AnOpenLotusGrowsBackAndEveryLotusOpens) {
    ASSERT_TRUE(openMoves(kTwoMoves));
    const struct {
        CellPos pos;
        int hp;
        int open;
        int grown;
    } lotuses[] = {{{3, 0}, 1, 1, 2}, {{3, 4}, 1, 0, 1}, {{2, 2}, 2, 1, 2}};
    for (const auto& lotus : lotuses) {
        Cell& c = cell(lotus.pos.row, lotus.pos.col);
        c.symbol = SYMBOL_STONE;
        c.stone_type = STONE_LOTUS;
        c.tool = TOOL_NONE;
        c.hp = lotus.hp;
        c.lotus_open = lotus.open;
        board().of_init_symbol_single(lotus.pos.row, lotus.pos.col);
    }
    SpriteSymbol* grown_before = symbol(3, 0);
    grown_before->retain();
    board().play.busy = true;
    board().of_turn_end();
    for (const auto& lotus : lotuses) {
        SCOPED_TRACE(lotus.pos.col);
        EXPECT_EQ(cell(lotus.pos.row, lotus.pos.col).hp, lotus.grown);
        EXPECT_EQ(cell(lotus.pos.row, lotus.pos.col).lotus_open, 1);
    }
    // The grown lotus is drawn anew.
    EXPECT_NE(symbol(3, 0), grown_before);
    EXPECT_FALSE(board().play.busy);
    grown_before->release();
}

}  // namespace
