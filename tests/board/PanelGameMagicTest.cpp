/*
 * Uses the hammer, the bomb and the colour bomb on a sample level by touching cells, and checks
 * what they hit, show and cost. A tool is armed by its selected flag. A touch then either uses it,
 * which lowers count, clears the flag and makes the board busy, or is refused and changes none of
 * these. Hammer and bomb leave causes in the screen's clear_records, while the colour bomb queues
 * an entry in tool_needs. Both can be read right after the touch, before the clear round has run.
 */
#include "board/PanelGame.h"

#include "board/ClearRecord.h"
#include "board/ToolNeed.h"
#include "boardview/EffectManager.h"
#include "engine/AudioEngine.h"
#include "engine/ClippingNode.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/Achieve.h"
#include "meta/DailyTask.h"

#include "tests/support/BoardPlayTest.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;

constexpr const char* kMagicFolder = "csb/tovelbraskquorp_effect_2021/eff_magic/";

// The tools used on the first sample level, armed as the bottom panel arms them: by their selected flag.
class PanelGameMagicTest : public BoardPlayTest {
protected:
    void SetUp() override {
        BoardPlayTest::SetUp();
        ASSERT_NE(openSample(0), nullptr);
        g->target->need[TARGET_SCORE] = 1000000000;  // no tool wins the level here
        // The board has to be at rest before the first touch, or the checks on busy and on the
        // clear records would see the opening's own activity.
        ASSERT_TRUE(settle());
        // With two of each, a use leaves 1, which tells a spent tool from one that had run out.
        for (const auto& tool : g->items->tools) {
            tool->count = 2;
            tool->selected = false;
        }
        // As on a level that lists it among its in-level tools (the sample levels keep the default two).
        g->items->of_get_magic("same")->usable_in_game = true;
    }

    // Returns the shared tool object, not a copy, so a test sees count and selected change after
    // the touch.
    static MagicTool& arm(const std::string& name) {
        MagicTool* tool = g->items->of_get_magic(name);
        EXPECT_EQ(tool->name, name);
        tool->selected = true;
        return *tool;
    }

    // A finger on the cell and off it again.
    void touch(int row, int col) const {
        // Both events are at the same point, so the touch is a tap and not a drag that would swap
        // pieces.
        TestDriver::touchBegan(cellPoint(row, col));
        TestDriver::touchEnded(cellPoint(row, col));
    }

    // Needed after a test writes a cell directly, so that the shown piece follows the changed
    // data.
    void refresh(int row, int col) const { board().of_init_symbol_single(row, col); }

    // Tells a cell hit once from one hit twice, which causedCells cannot do.
    static std::size_t causesAt(int row, int col) { return g->screen->clear_records[row][col].causes.size(); }

    // Counts cells with at least one cause; a cell with several still counts as one.
    static int causedCells() {
        int count = 0;
        for (const auto& row : g->screen->clear_records) {
            for (const ClearRecord& record : row) {
                count += record.is_empty() ? 0 : 1;
            }
        }
        return count;
    }

    // Sees just the movies that are on the effect plate at this moment, so it has to be asked soon
    // after the touch.
    int moviesPlayed(const std::string& movie) const {
        int count = 0;
        for (const engine::Node* child : board().plates.effect_plate->getChildren()) {
            count += child->getName() == movie ? 1 : 0;
        }
        return count;
    }
};

TEST_F(PanelGameMagicTest, EachToolArmedOnTheBottomPanelIsUsedByATouchAndSpent) {
    const struct {
        const char* tool;
        const char* movie;
        double wait;  // before the clear round
        const char* sound;
    } cases[] = {
        {"hammer", "eff_tool_hammer_do", 0.8, "tovelbraskquorp_sound/sound_magic_hammer.mp3"},
        {"bomb", "eff_tool_bomb_do", 1.5, "tovelbraskquorp_sound/sound_tool_bomb_line.mp3"},
        {"same", "eff_tool_same_do", 0, "tovelbraskquorp_sound/word/word_cool.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        MagicTool& tool = arm(c.tool);
        const std::int64_t tools_used = g->daily_task->tools_used;
        const std::int64_t counted = Achieve::of_load_key(Achieve::kToolsUsedKey);
        const std::int64_t score = g->target->score();
        const std::int64_t moves = g->moves_left;
        // Empties the sound log, so that the count after settling belongs to this tool alone.
        engine::AudioEngine::instance().clear();
        touch(4, 4);
        EXPECT_TRUE(board().play.busy);
        EXPECT_FALSE(tool.selected);
        EXPECT_EQ(tool.count, 1);
        EXPECT_EQ(g->daily_task->tools_used, tools_used + 1);
        EXPECT_EQ(Achieve::of_load_key(Achieve::kToolsUsedKey), counted + 1);
        EXPECT_EQ(moviesPlayed(c.movie), 1);
        EXPECT_FALSE(g->items->is_magic_selected());
        // The price is checked before this and the effect after it: sound and score come with the
        // clear round, which needs time to run.
        ASSERT_TRUE(settle());
        EXPECT_EQ(soundsPlayed(c.sound), 1);
        EXPECT_GT(g->target->score(), score);
        EXPECT_EQ(g->moves_left, moves);  // a tool spends no move
        EXPECT_EQ(emptyCells(), 0);
        tool.count = 2;
    }
}

TEST_F(PanelGameMagicTest, TheBombHitsItsRowAndColumnOnceEachAndTheCornerOnce) {
    arm("bomb");
    touch(0, 0);
    // Nine cells in the row and nine in the column share the touched corner: 9 + 9 - 1 = 17.
    EXPECT_EQ(causedCells(), 9 + 9 - 1);
    for (int i = 0; i < 9; ++i) {
        // For i = 0 both checks read the corner. One cause there means that the second line did
        // not mark it again.
        EXPECT_EQ(causesAt(0, i), 1u) << i;
        EXPECT_EQ(causesAt(i, 0), 1u) << i;
    }
    // Its line sweeps follow at 1.5 s, with the clear round.
    TestDriver::advance(1.45);
    // At 1.45 s no sweep may exist; at 1.55 s there must be at least two, one for the row and one
    // for the column.
    EXPECT_EQ(board().effects->sweep_layer()->getChildrenCount(), 0u);
    TestDriver::advance(0.1);
    EXPECT_GE(board().effects->sweep_layer()->getChildrenCount(), 2u);
}

TEST_F(PanelGameMagicTest, TheBombSpreadsTheCarpetFromTheFirstCarpetedCellOutward) {
    // The single carpeted cell lies three to the right of the bomb. Going right, columns 4 and 5
    // stay bare and the carpet spreads from column 6 to the edge. The left arm and the column meet
    // no carpet, so they spread none.
    g->screen->cell_at(4, 6).footcloth = 1;
    arm("bomb");
    touch(4, 3);
    const auto spread = [](int row, int col) { return g->screen->clear_records[row][col].footcloth_spread == 1; };
    EXPECT_FALSE(spread(4, 3));
    EXPECT_FALSE(spread(4, 5));
    EXPECT_TRUE(spread(4, 6));
    EXPECT_TRUE(spread(4, 8));
    EXPECT_FALSE(spread(4, 0));
    EXPECT_FALSE(spread(8, 3));
}

TEST_F(PanelGameMagicTest, AUseThatWouldHitNothingIsRefusedAndSpendsNothing) {
    // Each case turns the same cell into something and states whether the tool may be used on it.
    // For the hammer an empty cell is worth a hit if it holds jelly: with jelly 1 it is used, with
    // jelly 0 refused.
    const struct {
        const char* name;
        const char* tool;
        std::function<void(Cell& cell)> make;
        bool used;
    } cases[] = {
        {"hammer on a piece", "hammer", [](Cell&) {}, true},
        {"hammer on empty jelly", "hammer", [](Cell& c) { c.symbol = SYMBOL_SPACE, c.jelly = 1; }, true},
        {"hammer on an empty cell", "hammer", [](Cell& c) { c.symbol = SYMBOL_SPACE, c.jelly = 0; }, false},
        {"hammer on a wind", "hammer", [](Cell& c) { c.wind = WIND_BROKEN; }, false},
        {"hammer on a spinning wind", "hammer", [](Cell& c) { c.wind = WIND_SPINNING; }, false},
        {"hammer on a covering", "hammer", [](Cell& c) { c.covered = 1; }, false},
        {"hammer on a charge stone", "hammer",
         [](Cell& c) { c.symbol = SYMBOL_STONE, c.stone_type = STONE_CHARGE, c.stone_color = 1, c.hp = 3; }, false},
        {"colour bomb on a stone", "same", [](Cell& c) { c.symbol = SYMBOL_STONE, c.hp = 2; }, false},
        {"colour bomb on a piece", "same", [](Cell&) {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(g->screen->cell_at(5, 2));
        refresh(5, 2);
        MagicTool& tool = arm(c.tool);
        touch(5, 2);
        EXPECT_EQ(tool.count, c.used ? 1 : 2);
        EXPECT_EQ(tool.selected, !c.used);
        EXPECT_EQ(board().play.busy, c.used);
        // The test for hammer and used is evaluated before the question mark, so a refused hammer
        // and any colour bomb expect 0 here. A used colour bomb shows up in tool_needs instead.
        EXPECT_EQ(causedCells(), c.tool == std::string("hammer") && c.used ? 1 : 0);
        EXPECT_EQ(g->screen->tool_needs.size(), c.tool == std::string("same") && c.used ? 1u : 0u);
        // A refused use leaves the board idle, so there is nothing to wait for.
        if (c.used) {
            ASSERT_TRUE(settle());
        }
        // A refused tool is still armed and would otherwise be armed together with the next case's
        // tool.
        tool.selected = false;
        tool.count = 2;
        // Back to a plain piece for the next case.
        Cell& cell = g->screen->cell_at(5, 2);
        cell.symbol = 1;
        cell.stone_type = STONE_PLAIN;
        cell.hp = 0;
        cell.jelly = 0;
        cell.wind = WIND_NONE;
        cell.covered = 0;
        refresh(5, 2);
    }
}

TEST_F(PanelGameMagicTest, AToolWithoutPiecesLeftOrNotArmedIsNotUsed) {
    MagicTool& hammer = arm("hammer");
    // Armed with nothing left: the touch must neither take the count below 0 nor disarm the tool.
    hammer.count = 0;
    touch(3, 3);
    EXPECT_TRUE(hammer.selected);
    EXPECT_EQ(hammer.count, 0);
    EXPECT_FALSE(board().play.busy);
    EXPECT_EQ(causedCells(), 0);
    // Not armed: the touch is an ordinary pick of a piece.
    hammer.selected = false;
    hammer.count = 2;
    TestDriver::advance(0.5);  // not a double tap
    TestDriver::touchBegan(cellPoint(3, 3));
    // Checked while the finger is still down, since the touched cells belong to the running
    // gesture.
    EXPECT_EQ(board().gesture.touched_cells, std::vector<CellPos>{CellPos(3, 3)});
    TestDriver::touchEnded(cellPoint(3, 3));
    EXPECT_EQ(hammer.count, 2);
}

TEST_F(PanelGameMagicTest, TheHammerKnocksAGhostOffTheBoard) {
    Cell& cell = g->screen->cell_at(2, 6);
    cell.symbol = SYMBOL_MOVE_STONE;
    cell.move_type = MOVE_GHOST;
    cell.move_hp = 1;
    refresh(2, 6);
    arm("hammer");
    touch(2, 6);
    // The cell is emptied at once; the ghost that flies off is a separate node on the effect
    // layer.
    EXPECT_EQ(g->screen->cell_at(2, 6).symbol, SYMBOL_SPACE);
    ASSERT_EQ(board().plates.effect_layer->getChildrenCount(), 1u);
    engine::Node* ghost = board().plates.effect_layer->getChildren().front();
    // Keeps the node alive after the effect layer lets go of it, so its parent and final position
    // can still be read. The release at the end balances this.
    ghost->retain();
    TestDriver::advance(1.75);
    EXPECT_EQ(ghost->getParent(), nullptr);
    EXPECT_NEAR(ghost->getPositionX(), 200, 1e-3);
    EXPECT_NEAR(ghost->getPositionY(), 800, 1e-3);
    ghost->release();
}

TEST_F(PanelGameMagicTest, TheColourBombTakesEveryPieceOfTheTouchedColour) {
    // Read before the touch, because the clear may change the cell.
    const int colour = g->screen->cell_at(6, 6).symbol;
    int pieces = 0;
    for (const auto& row : g->screen->cells) {
        for (const auto& cell : row) {
            // Includes the touched cell, so the tool's target list has to contain that one too.
            pieces += cell->symbol == colour ? 1 : 0;
        }
    }
    arm("same");
    touch(6, 6);
    ASSERT_EQ(g->screen->tool_needs.size(), 1u);
    const ToolNeed& need = g->screen->tool_needs.front();
    EXPECT_EQ(need.kind, NEED_SAME);
    EXPECT_EQ(need.pos, CellPos(6, 6));
    EXPECT_EQ(need.color, colour);
    EXPECT_EQ(static_cast<int>(need.same_targets.size()), pieces);
    // The round starts at once and sends a beam to each piece.
    TestDriver::step();
    TestDriver::step();
    EXPECT_TRUE(g->screen->tool_needs.empty());
    TestDriver::advance(0.25);
    // The queue entry is gone, but its beams are still under way, and the board must count them as
    // effects in flight.
    EXPECT_GT(board().fall.effects_in_flight, 0);
    ASSERT_TRUE(settle());
}

}  // namespace
