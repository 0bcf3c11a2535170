/*
 * Plays the steps a board takes once it has settled after a fall, from cascades, winds and
 * chocolate to ghosts, the charge meter and the gift box. Most tests open a board without matches,
 * edit a few cells, set the turn's counters or flags by hand and enter through the turn step; what
 * changed is read at once or after the board has settled. The flags in the turn state make a step
 * run once per turn, so a test clears one to begin a new turn and leaves it alone to stay in the
 * same turn. Roads, wheels and one ghost case call their step directly.
 */
#include "board/PanelGame.h"

#include "board/ClearRecord.h"
#include "board/ToolNeed.h"
#include "boardview/SpriteSymbol.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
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

constexpr const char* kRoadSound = "tovelbraskquorp_sound/sound_road.mp3";
constexpr const char* kChocolateSound = "tovelbraskquorp_sound/sound_create_chocolate.mp3";

// A board on which no swap makes a match: the steps under test are the only things that change it.
class PanelGameAfterFallTest : public BoardPlayTest {
protected:
    // Shuffling is switched off before the board opens: this board has no move to offer, and a
    // shuffle would displace pieces that the tests find by position.
    bool openDead() {
        neverShuffle();
        return openBoard(BoardText(BoardText::dead(5, 5)).key("moves_total", "20"));
    }

    // The board has settled after a fall of the current turn.
    void afterFall() {
        // The step belongs to a turn in progress, so the board is marked busy before it is
        // entered.
        board().play.busy = true;
        board().of_turn_step();
    }

    // Sets the cell's content and redraws it.
    void put(int row, int col, const std::function<void(Cell&)>& edit) {
        // The edit changes only the cell's data, so the redraw has to come after it for the sprite
        // to match.
        edit(cell(row, col));
        board().of_init_symbol_single(row, col);
    }

    // Finds cells row by row from the bottom and left to right within a row. Callers that take the
    // first or last result depend on this order.
    static std::vector<CellPos> cellsWhere(const std::function<bool(const Cell&)>& test) {
        std::vector<CellPos> found;
        for (int row = 0; row < g->screen->row_count; ++row) {
            for (int col = 0; col < g->screen->column_count; ++col) {
                if (test(cell(row, col))) {
                    found.emplace_back(row, col);
                }
            }
        }
        return found;
    }
};

TEST_F(PanelGameAfterFallTest, ACascadeComesBeforeTheOncePerTurnSteps) {
    ASSERT_TRUE(openDead());
    // Row 0 reads 0 1 2 3 4: two more 0s make a line.
    put(0, 1, [](Cell& c) { c.symbol = 0; });
    // Row 0 now reads 0 0 0 3 4.
    put(0, 2, [](Cell& c) { c.symbol = 0; });
    board().turn.turn_started = false;
    afterFall();
    // The step found the match and went to clear it, so the once-per-turn steps have not run yet.
    // They run after the last cascade, which the flag shows once the board has settled.
    EXPECT_FALSE(board().turn.turn_started);
    EXPECT_FALSE(g->screen->clear_records[0][1].is_empty());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(board().turn.turn_started);
}

TEST_F(PanelGameAfterFallTest, TwoColourPiecesSwapOncePerTurn) {
    ASSERT_TRUE(openDead());
    // A 0 at (2, 2) makes no line.
    put(2, 2, [](Cell& c) { c.color2 = 0; });
    const int first = cell(2, 2).symbol;
    // Clearing the flag makes the next fall the first of a turn, the only one in which the two
    // colours change places.
    board().turn.turn_started = false;
    afterFall();
    ASSERT_TRUE(settle());
    EXPECT_EQ(cell(2, 2).symbol, 0);
    EXPECT_EQ(cell(2, 2).color2, first);
    // The flag is left set, so this is a later fall of the same turn. A second exchange would
    // bring the first colour back.
    afterFall();
    ASSERT_TRUE(settle());
    EXPECT_EQ(cell(2, 2).symbol, 0);
}

TEST_F(PanelGameAfterFallTest, AWindMovesOnAndSweepsItsNewCellWithoutAMatch) {
    ASSERT_TRUE(openDead());
    put(2, 2, [](Cell& c) { c.wind = WIND_SPINNING; });
    board().turn.winds_done = false;
    afterFall();
    EXPECT_TRUE(board().turn.winds_done);
    EXPECT_EQ(cell(2, 2).wind, WIND_BROKEN);
    // The test does not fix which cell the wind moves to. It looks for the one spinning wind and
    // checks the sweep there.
    const std::vector<CellPos> spinning = cellsWhere([](const Cell& c) { return c.wind == WIND_SPINNING; });
    ASSERT_EQ(spinning.size(), 1u);
    const CellPos swept = spinning.front();
    EXPECT_TRUE(g->screen->clear_records[swept.row][swept.col].has_cause(CAUSE_WIND));
    EXPECT_TRUE(board().play.busy);
    // The sweep's clear round takes the cell's piece.
    ASSERT_TRUE(settle());
    EXPECT_GE(g->target->turn_rounds, 1);
    // The swept cell is not refilled: its symbol is still below 0, where the colours begin.
    EXPECT_LT(cell(swept.row, swept.col).symbol, 0);
}

TEST_F(PanelGameAfterFallTest, RoadsCarryTheirContentsOneCellTowardTheirStart) {
    ASSERT_TRUE(openDead());
    // Each road is listed from its start. The content of each cell moves to the cell before it and
    // the start's content goes round to the end, so 0 1 2 becomes 1 2 0.
    g->screen->roads = {{{0, 0}, {0, 1}, {0, 2}}, {{4, 0}, {4, 1}, {4, 2}}};
    SpriteSymbol* first = symbol(0, 0);
    const std::string before = colours();
    ASSERT_TRUE(board().of_move_roads());
    // Rows from the top: row 4 was 0 1 2, row 0 was 0 1 2 as well.
    EXPECT_EQ(colours().substr(0, 3), before.substr(1, 2) + before.substr(0, 1));
    EXPECT_EQ(cell(0, 0).symbol, 1);
    EXPECT_EQ(cell(0, 2).symbol, 0);
    // The sprite travels with its piece instead of being made anew at the far end.
    EXPECT_EQ(symbol(0, 2), first);
    // Both roads move in the one step (the second sound falls within the first one's gap).
    EXPECT_EQ(cell(4, 2).symbol, 0);
    EXPECT_EQ(soundsPlayed(kRoadSound), 1);
    // The cells have changed at once, but the sprite needs time to slide to its new place.
    TestDriver::advance(0.7);
    EXPECT_EQ(first->getPosition(), board().of_cell_center(0, 2));
}

// One prize wheel and the cells that get its tools.
struct WheelCase {
    const char* name;
    int kind;
    CellPos wheel;
    // 1 is right, 2 down, 3 left and 4 up, where up means a higher row number.
    int direction;
    // The cells in the order in which their tools appear, the wheel's own cell first.
    std::vector<CellPos> walk;
    int tool;
};

TEST_F(PanelGameAfterFallTest, APrizeWheelPlacesItsToolsAlongItsLineInOrder) {
    // A plain wheel covers its own cell and up to two more and stops at the edge: from (3, 2)
    // upwards only (4, 2) is left. The other kinds go through the whole line and wrap, so (1, 4)
    // to the right continues at column 0. Where the tool is a line, a horizontal walk places
    // column lines and a vertical walk row lines.
    const WheelCase cases[] = {
        {"two cells right", NEED_WHEEL, {2, 1}, 1, {{2, 1}, {2, 2}, {2, 3}}, TOOL_COL},
        {"two cells up, cut at the top", NEED_WHEEL, {3, 2}, 4, {{3, 2}, {4, 2}}, TOOL_ROW},
        {"right from the last column wraps to column 0", NEED_WHEEL_SAME, {1, 4}, 1,
         {{1, 4}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}, TOOL_COL},
        {"down wraps to the top row", NEED_WHEEL_LINE, {2, 3}, 2, {{2, 3}, {1, 3}, {0, 3}, {4, 3}, {3, 3}}, TOOL_ROW},
        {"left wraps to the last column", NEED_WHEEL_BOMB, {3, 0}, 3, {{3, 0}, {3, 4}, {3, 3}, {3, 2}, {3, 1}},
         TOOL_BOMB},
        {"up wraps to row 0", NEED_WHEEL_FISH, {3, 1}, 4, {{3, 1}, {4, 1}, {0, 1}, {1, 1}, {2, 1}}, TOOL_FISH},
    };
    for (const WheelCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openDead());
        ToolNeed need(c.kind);
        need.pos = c.wheel;
        need.wheel_direction = c.direction;
        g->screen->tool_needs_later = {need};
        board().play.busy = true;
        ASSERT_EQ(board().of_fire_wheel(), 1);
        EXPECT_TRUE(g->screen->tool_needs_later.empty());
        // Every cell of the walk is counted up front, before the first tool has been placed.
        EXPECT_EQ(board().fall.wheel_tools_left, static_cast<int>(c.walk.size()));
        std::vector<CellPos> walked;
        // The frame limit turns a wheel that never finishes into a failed comparison instead of an
        // endless loop.
        for (int frame = 0; frame < 600 && board().fall.wheel_tools_left > 0; ++frame) {
            TestDriver::step();
            // The board starts without tools, so a cell counts as walked in the frame its tool
            // first shows. Looking after each single frame is what gives the order; two tools in
            // one frame would be listed in scan order.
            for (const CellPos& pos : cellsWhere([](const Cell& cell) { return cell.tool > 0; })) {
                if (std::find(walked.begin(), walked.end(), pos) == walked.end()) {
                    walked.push_back(pos);
                }
            }
        }
        EXPECT_EQ(walked, c.walk);
        for (const CellPos& pos : c.walk) {
            EXPECT_EQ(cell(pos.row, pos.col).tool, c.tool);
        }
        // The placed tools go off in the clear round that follows the line's last cell.
        EXPECT_TRUE(settle());
    }
}

TEST_F(PanelGameAfterFallTest, AWheelSkipsALockedCellButStillCountsIt) {
    ASSERT_TRUE(openDead());
    // The walk is (2, 1), (2, 2), (2, 3), with the lock on the middle cell.
    put(2, 2, [](Cell& c) { c.lock = 1; });
    ToolNeed need(NEED_WHEEL);
    need.pos = {2, 1};
    need.wheel_direction = 1;
    engine::Sprite* wheel = engine::Sprite::create();
    wheel->retain();  // kept to see it leave its parent
    board().plates.effect_plate->addChild(wheel);
    need.wheel_sprite = wheel;
    g->screen->tool_needs_later = {need};
    board().play.busy = true;
    ASSERT_EQ(board().of_fire_wheel(), 1);
    const int rounds = static_cast<int>(g->target->turn_rounds);
    TestDriver::advance(0.7);
    // The wheel's own cell and the locked one have had their turn, so 3 has gone down to 1
    // although only one tool was placed. If the locked cell were not counted, the count would
    // never reach 0.
    EXPECT_EQ(board().fall.wheel_tools_left, 1);
    EXPECT_EQ(cell(2, 2).tool, TOOL_NONE);
    // No clear round may start while a cell of the walk is still to come.
    EXPECT_EQ(g->target->turn_rounds, rounds);
    TestDriver::advance(0.5);
    EXPECT_EQ(board().fall.wheel_tools_left, 0);
    EXPECT_EQ(cell(2, 3).tool, TOOL_COL);
    EXPECT_EQ(wheel->getParent(), nullptr);
    // Matches the retain above and has to follow the check of the parent, since the sprite may be
    // freed here.
    wheel->release();
    EXPECT_TRUE(settle());
    EXPECT_GT(g->target->turn_rounds, rounds);
}

TEST_F(PanelGameAfterFallTest, ALaterRecordThatIsNoWheelIsDropped) {
    ASSERT_TRUE(openDead());
    ToolNeed bomb(NEED_BOMB);
    bomb.pos = {1, 1};
    g->screen->tool_needs_later = {bomb};
    // The return value 0 says that no wheel was fired. The record is still taken off the list, so
    // it cannot come up again after the next fall.
    EXPECT_EQ(board().of_fire_wheel(), 0);
    EXPECT_TRUE(g->screen->tool_needs_later.empty());
}

struct GroupCase {
    const char* name;
    // Turns one cell into its part of the group. The position is passed because each cell of a
    // block has a different corner type.
    std::function<void(Cell&, const CellPos&)> stone;
    bool under_broken_wind;
    bool breaks;
};

// A group or block that a broken wind keeps from its hit would be marked again after every fall.
TEST_F(PanelGameAfterFallTest, StoneGroupsAndBlocksBreakOnceAndNeverHoldTheTurn) {
    const auto mushroom = [](Cell& c, const CellPos&) {
        c.symbol = SYMBOL_STONE;
        c.stone_type = STONE_MUSHROOM;
        c.hp = 1;
    };
    // Row 1 is the lower half and column 1 the left one, so (1, 1) is the lower left corner and
    // (2, 2) the upper right.
    const auto block = [](Cell& c, const CellPos& part) {
        c.symbol = SYMBOL_STONE;
        c.hp = 1;
        c.stone_type = part == CellPos(1, 1)   ? STONE_10_LOWER_LEFT
                       : part == CellPos(2, 1) ? STONE_10_UPPER_LEFT
                       : part == CellPos(2, 2) ? STONE_10_UPPER_RIGHT
                                               : STONE_10_LOWER_RIGHT;
    };
    const GroupCase cases[] = {
        {"mushrooms break together", mushroom, false, true},
        {"mushrooms under a broken wind stay and the turn ends", mushroom, true, false},
        {"a stone block bursts", block, false, true},
        {"a stone block under a broken wind stays and the turn ends", block, true, false},
    };
    // Four cells in a two by two square, which serve as one block or as four touching mushrooms.
    const std::vector<CellPos> parts = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openDead());
        for (const CellPos& part : parts) {
            put(part.row, part.col, [&](Cell& cell) {
                c.stone(cell, part);
                cell.wind = c.under_broken_wind ? WIND_BROKEN : WIND_NONE;
            });
        }
        afterFall();
        // The turn has to come to an end even when the wind keeps the stones, since marking them
        // again after each fall would go on for ever.
        ASSERT_TRUE(settle(10));
        const auto stones = cellsWhere([](const Cell& cell) { return cell.symbol == SYMBOL_STONE; });
        EXPECT_EQ(stones.empty(), c.breaks);
        // Stones that stayed may not keep their mark either.
        EXPECT_TRUE(cellsWhere([](const Cell& cell) { return cell.group_marked; }).empty());
    }
}

TEST_F(PanelGameAfterFallTest, ChocolateGrowsIntoANeighbourOnlyAfterAMove) {
    ASSERT_TRUE(openDead());
    put(2, 2, [](Cell& c) {
        c.symbol = SYMBOL_CHOCOLATE;
        c.chocolate = 1;
    });
    const auto chocolate = [] { return cellsWhere([](const Cell& c) { return c.symbol == SYMBOL_CHOCOLATE; }); };
    // With no move made since the last growth, the fall leaves the chocolate as it is.
    board().turn.moves_since_chocolate = 0;
    afterFall();
    ASSERT_TRUE(settle());
    EXPECT_EQ(chocolate().size(), 1u);

    board().turn.moves_since_chocolate = 1;
    afterFall();
    ASSERT_TRUE(settle());
    const std::vector<CellPos> grown = chocolate();
    ASSERT_EQ(grown.size(), 2u);
    // The new cell may come before or after (2, 2) in scan order: (1, 2) is found first, (2, 3)
    // last.
    const CellPos next = grown.front() == CellPos(2, 2) ? grown.back() : grown.front();
    // The row and column distances add up to 1 for a direct neighbour; a diagonal one would give
    // 2.
    EXPECT_EQ(std::abs(next.row - 2) + std::abs(next.col - 2), 1);
    // Growing resets the count, so the next growth needs another move.
    EXPECT_EQ(board().turn.moves_since_chocolate, 0);
    EXPECT_EQ(soundsPlayed(kChocolateSound), 1);
}

TEST_F(PanelGameAfterFallTest, GhostsClimbOncePerTurnFromTheSecondTurnOn) {
    ASSERT_TRUE(openDead());
    put(1, 2, [](Cell& c) {
        c.symbol = SYMBOL_MOVE_STONE;
        c.move_type = MOVE_GHOST;
        c.move_hp = 1;
    });
    // With no turn ended yet, the ghost stays in row 1 although its flag allows a climb.
    board().turn.turns_ended = 0;
    board().turn.bugs_climbed = false;
    afterFall();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(cell(1, 2).is_ghost());

    // Only the climb flag is reset. The first pass has ended a turn, so this time the ghost goes
    // up to row 2.
    board().turn.bugs_climbed = false;
    afterFall();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(cell(2, 2).is_ghost());
    EXPECT_TRUE(board().turn.bugs_climbed);
    // The flag is still set from the climb, so another fall in the same turn leaves the ghost in
    // row 2.
    afterFall();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(cell(2, 2).is_ghost());
}

TEST_F(PanelGameAfterFallTest, AGhostThatCanEscapeKeepsEveryGhostDown) {
    ASSERT_TRUE(openDead());
    // Row 4 is the top of this board, so the ghost at (4, 0) is the one that can escape, while the
    // one at (1, 2) still has room to climb.
    for (const CellPos pos : {CellPos(1, 2), CellPos(4, 0)}) {
        put(pos.row, pos.col, [](Cell& c) {
            c.symbol = SYMBOL_MOVE_STONE;
            c.move_type = MOVE_GHOST;
            c.move_hp = 1;
        });
    }
    ASSERT_FALSE(g->screen->of_get_bug_escape_positions().empty());
    EXPECT_FALSE(board().of_climb_ghosts());
    EXPECT_TRUE(cell(1, 2).is_ghost());
}

// A full meter that no cell can take would hand the turn back after every fall.
TEST_F(PanelGameAfterFallTest, AFullChargeMeterHandsBackOnlyWhenItCanRelease) {
    // Puts an r behind each piece, so "0 1 2" becomes "0r 1r 2r". With every piece a line, no
    // plain one is left to take the meter's special.
    std::vector<std::string> specials = BoardText::dead(5, 5);
    for (std::string& line : specials) {
        std::string marked;
        for (const char c : line) {
            marked += c;
            marked += c == ' ' ? "" : "r";
        }
        line = marked;
    }
    neverShuffle();
    ASSERT_TRUE(openBoard(BoardText(specials).key("moves_total", "20")));
    g->items->charge_need = 10;
    g->items->charge_now = 10;
    const std::int64_t rounds = g->target->turn_rounds;
    afterFall();
    ASSERT_TRUE(settle(2));
    // The meter is full, but the turn ended without another clear round.
    EXPECT_EQ(g->target->turn_rounds, rounds);

    // One plain piece can take the meter's special: the turn goes to a clear round.
    put(2, 2, [](Cell& c) { c.tool = TOOL_NONE; });
    ASSERT_TRUE(board().is_charge_release_ready());
    afterFall();
    TestDriver::advance(0.6);
    EXPECT_EQ(g->target->turn_rounds, rounds + 1);
}

TEST_F(PanelGameAfterFallTest, PackTwoDropsALuckPieceOnEveryTenthMoveOnce) {
    ASSERT_TRUE(openBoard(BoardText(kTwoMoves).key("moves_total", "20")));
    g->level_pack = "002";
    // Ten puts the turn on a tenth move, and the cleared flag below says that its piece has not
    // dropped yet.
    g->drop_step = 10;
    board().turn.luck_drop_done = false;
    afterFall();
    const auto lucks = [] { return cellsWhere([](const Cell& c) { return c.tool == TOOL_LUCK; }); };
    ASSERT_EQ(lucks().size(), 1u);
    EXPECT_TRUE(board().turn.luck_drop_done);
    EXPECT_EQ(board().fall.pending_moves, 1);
    TestDriver::advance(1.45);
    // The piece in flight counts as a pending move until it lands, between 1.45 and 1.65 seconds
    // after the fall.
    EXPECT_EQ(board().fall.pending_moves, 1);
    TestDriver::advance(0.2);
    EXPECT_EQ(board().fall.pending_moves, 0);
    ASSERT_TRUE(settle());
    afterFall();
    ASSERT_TRUE(settle());
    // The flag was not cleared for the second fall, so no second piece may appear.
    EXPECT_LE(lucks().size(), 1u);
}

TEST_F(PanelGameAfterFallTest, TheVideoGiftBoxPlacesItsSpecialAtTheEndOfTheTurn) {
    ASSERT_TRUE(openDead());
    board().turn.gift_box_pending = true;
    afterFall();
    EXPECT_FALSE(board().turn.gift_box_pending);
    // The special may be of any of these three kinds. The board had none before, so the single
    // match is the gift.
    const auto gifts = cellsWhere([](const Cell& c) { return c.tool == TOOL_ROW || c.tool == TOOL_COL || c.tool == TOOL_BOMB; });
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(board().fall.pending_moves, 1);
    EXPECT_TRUE(settle());
    EXPECT_EQ(board().fall.pending_moves, 0);
}

TEST_F(PanelGameAfterFallTest, TheGiftBoxOpensWhenItsSpecialFliesOut) {
    ASSERT_TRUE(openDead());
    // The layout holds a plain node by that name; the box is a skeleton in its place.
    engine::Node* slot = TestDriver::find("spine_lihe_panel_down");
    ASSERT_NE(slot, nullptr);
    // The name has to be free before the skeleton takes it, or a lookup by name could still find
    // the plain node.
    slot->setName("spine_slot");
    engine::SkeletonAnimation* box = engine::SkeletonAnimation::createWithData(nullptr);
    box->setName("spine_lihe_panel_down");
    slot->addChild(box);
    // Starts in a looping idle animation, so that the change to a single run of the opening one
    // can be seen.
    box->setAnimation("act_normal", true);
    board().turn.gift_box_pending = true;
    afterFall();
    EXPECT_FALSE(board().turn.gift_box_pending);
    EXPECT_EQ(box->getCurrentAnimation(), "act_open");
    EXPECT_FALSE(box->isCurrentLooping());
    EXPECT_TRUE(settle());
}

}  // namespace
