/*
 * Plays three suggested moves on a sample level with swaps and checks that each one costs a move,
 * scores, and leaves a full board at rest.
 */
#include "board/PanelGame.h"

#include "board/MatchRule.h"
#include "engine/TestDriver.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

#include "tests/support/BoardPlayTest.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using PanelGamePlayTest = BoardPlayTest;

TEST_F(PanelGamePlayTest, ThreeMovesOnTheFirstSampleLevelEachSettleTheBoard) {
    ASSERT_NE(openSample(0), nullptr);
    // Three moves that do not win the level yet.
    g->target->need[TARGET_SCORE] = 1000000000;
    // Fixes the sequence that rand() returns, so that a run can be repeated.
    std::srand(5);
    ASSERT_TRUE(settle());
    for (int move = 0; move < 3; ++move) {
        SCOPED_TRACE(move);
        const std::int64_t moves_before = g->moves_left;
        const std::int64_t score_before = g->target->score();
        // The move the game itself would suggest, played by a finger.
        const std::vector<CellPos> hint = g->screen->match_rule->of_get_hint_move();
        ASSERT_EQ(hint.size(), 2u);
        swap(hint[0], hint[1]);
        // Shows that the swap was accepted; without this, settling an untouched board would prove
        // nothing about the move.
        EXPECT_TRUE(board().play.busy);
        ASSERT_TRUE(settle());
        EXPECT_FALSE(board().is_any_symbol_moving());
        EXPECT_FALSE(board().fall.fall_active);
        EXPECT_EQ(emptyCells(), 0);
        // Cascades after the swap are free: however many rounds follow, one move is taken.
        EXPECT_EQ(g->moves_left, moves_before - 1);
        EXPECT_GT(g->target->score(), score_before);
    }
}

}  // namespace
