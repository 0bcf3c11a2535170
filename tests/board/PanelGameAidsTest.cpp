/*
 * Tests the aids around play: the hint for an idle player, the gift for continuing a level and the
 * video box button. The tests share a board that offers moves, call the aid directly and read the
 * cells, actions or play state it changed. The idle timer is never waited for; each call of the
 * hint function stands for one tick.
 */
#include "board/PanelGame.h"

#include "board/MatchRule.h"
#include "boardview/SpriteSymbol.h"
#include "boardview/SymbolActionTag.h"
#include "engine/Button.h"
#include "engine/TestDriver.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

#include "tests/support/BoardPlayTest.h"

#include <vector>

namespace {

using engine::TestDriver;

class PanelGameAidsTest : public BoardPlayTest {
protected:
    bool openTwoMoves() { return openBoard(BoardText(kTwoMoves).key("moves_total", "20")); }

    // True when each piece of the hinted move has the wobble action. An empty hint would pass as
    // well, so this needs a board with a move.
    bool hintWobbles() const {
        for (const CellPos& pos : g->screen->match_rule->of_get_hint_move()) {
            if (symbol(pos.row, pos.col)->getActionByTag(TAG_HINT_WOBBLE) == nullptr) {
                return false;
            }
        }
        return true;
    }
};

struct HintCase {
    const char* name;
    bool tutorial;
    // The tick on which the wobble begins: with 7, six idle ticks pass without one.
    int ticks;
};

TEST_F(PanelGameAidsTest, TheIdleHintWobblesTheHintedPiecesOnTheirTick) {
    const HintCase cases[] = {{"a plain level", false, 7}, {"a tutorial level", true, 2}};
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openTwoMoves());
        g->screen->has_help = c.tutorial;
        // Stops one tick short. The call made while busy must not count, so only the one after it
        // completes the number.
        for (int tick = 1; tick < c.ticks; ++tick) {
            board().of_timing_hint();
        }
        EXPECT_FALSE(hintWobbles());
        // A turn in progress counts no tick.
        board().play.busy = true;
        board().of_timing_hint();
        board().play.busy = false;
        EXPECT_FALSE(hintWobbles());
        board().of_timing_hint();
        EXPECT_TRUE(hintWobbles());
        // The count starts again after a hint.
        EXPECT_EQ(board().play.idle_ticks, 0);
        const std::vector<CellPos> hint = g->screen->match_rule->of_get_hint_move();
        const auto& tags = symbol(hint[0].row, hint[0].col)->tags;
        EXPECT_NE(std::find(tags.begin(), tags.end(), TAG_HINT_WOBBLE), tags.end());
    }
}

TEST_F(PanelGameAidsTest, NoIdleHintOnceTheMovesAreSpent) {
    ASSERT_TRUE(openTwoMoves());
    g->moves_left = 0;
    // Ten ticks are more than the seven a plain level needs, so a running count would have shown.
    for (int tick = 0; tick < 10; ++tick) {
        board().of_timing_hint();
    }
    EXPECT_EQ(board().play.idle_ticks, 0);
}

TEST_F(PanelGameAidsTest, TheContinueGiftHammersGhostsAndDelaysLowTimerBombs) {
    ASSERT_TRUE(openTwoMoves());
    Cell& ghost = cell(1, 1);
    ghost.symbol = SYMBOL_MOVE_STONE;
    ghost.move_type = MOVE_GHOST;
    ghost.move_hp = 1;
    Cell& low = cell(3, 3);
    low.tool = TOOL_TIMER_BOMB;
    low.timer_count = 5;
    // Cleared here so that the hold found later can only come from the gift.
    low.timer_hold = false;
    Cell& high = cell(3, 0);
    high.tool = TOOL_TIMER_BOMB;
    high.timer_count = 6;
    const std::int64_t rounds = g->target->turn_rounds;
    board().of_apply_continue_gift();
    EXPECT_FALSE(cell(1, 1).is_ghost());
    // A count of 5 is raised to 10 and held, while 6 stays: the limit for a low timer lies between
    // them.
    EXPECT_EQ(cell(3, 3).timer_count, 10);
    EXPECT_TRUE(cell(3, 3).timer_hold);
    EXPECT_EQ(cell(3, 0).timer_count, 6);
    EXPECT_TRUE(board().play.busy);
    TestDriver::advance(1.05);
    // Removing the ghost leads to one clear round, which starts after a short delay.
    EXPECT_EQ(g->target->turn_rounds, rounds + 1);
    EXPECT_TRUE(settle());
}

TEST_F(PanelGameAidsTest, AContinueGiftWithNothingToDoChangesNothing) {
    ASSERT_TRUE(openTwoMoves());
    const std::string before = colours();
    board().of_apply_continue_gift();
    EXPECT_FALSE(board().play.busy);
    EXPECT_EQ(colours(), before);
}

TEST_F(PanelGameAidsTest, TheVideoBoxButtonLightsUp) {
    ASSERT_TRUE(openTwoMoves());
    auto* button = dynamic_cast<engine::Button*>(TestDriver::find("button_video_box_gaming"));
    ASSERT_NE(button, nullptr);
    // Switched off first, so that the enabled state below proves the call did it.
    button->setEnabled(false);
    board().of_light_video_box();
    EXPECT_TRUE(board().play.gift_box_lit);
    EXPECT_TRUE(button->isEnabled());
}

}  // namespace
