/*
 * Checks what MatchRule::do_clear makes of one swap or tap, given as two cells and an action. The
 * call marks cells in the clear records and, for many combinations, queues a ToolNeed that carries
 * the rest of the effect; wheels keep their mode on their own cell instead, and a pair of colour
 * bombs has a slot of its own. do_clear does not exchange the pieces, so a board here shows them
 * as they stand after the swap. Board pictures list the top row first, so the last line is row 0.
 */
#include "board/MatchRule.h"

#include "board/SwapAction.h"
#include "level/LevelScreen.h"
#include "tests/support/BoardMarks.h"
#include "tests/support/BoardText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Picture = std::vector<std::string>;
using Positions = std::vector<CellPos>;

// A row of five cells without pieces. They can still be marked, unlike the token # that stands for
// no cell at all.
const std::string E5 = ". . . . .";

// Turns a need into text so that a whole queue compares in one expectation: kind 7 at (2, 2) with
// colour 0 reads 7@2,2:0.
std::string describe(const ToolNeed& need) {
    return std::to_string(need.kind) + "@" + std::to_string(need.pos.row) + "," + std::to_string(need.pos.col) +
           ":" + std::to_string(need.color);
}

std::vector<std::string> describe(const std::vector<ToolNeed>& needs) {
    std::vector<std::string> result;
    for (const ToolNeed& need : needs) {
        result.push_back(describe(need));
    }
    return result;
}

// In the causes picture a token strings together the cause numbers of one cell, so 13 means causes
// 1 and 3. The needs are compared in queue order.
struct ComboCase {
    const char* name;
    Picture board;
    CellPos a;
    CellPos b;
    int action;
    Picture causes;
    std::vector<std::string> needs;  // kind@row,col:colour
};

TEST(CombinationTest, EachActionMarksItsArea) {
    // In the line and bomb rows the need takes the colour of the line, whichever of the two cells
    // holds it: 0b beside 3r gives 7@0,0:3. The 3x3 block around b is marked at once with cause 4,
    // clipped at the board's edge, and the queued kind 7 or 8 brings the long rows or columns
    // later.
    const ComboCase cases[] = {
        {"tap on a row line: no match pass", {E5, E5, "0 0r 0 . .", E5, E5}, {2, 1}, {2, 1}, SWAP_PLAIN,
         {E5, E5, ". 1 . . .", E5, E5}, {}},
        {"plain swap: the marks of the match pass", {E5, E5, E5, ". 4 . . .", "0 0 0 . ."}, {0, 1}, {1, 1},
         SWAP_PLAIN, {E5, E5, E5, E5, "1 1 1 . ."}, {}},
        {"a moved line without a match fires alone", {E5, E5, E5, E5, "0r 3 . . ."}, {0, 0}, {0, 1}, SWAP_PLAIN,
         {E5, E5, E5, E5, "1 . . . ."}, {}},
        {"a moved line inside a match keeps its match cause", {E5, E5, E5, ". 3 . . .", "0 0r 0 . ."}, {0, 1},
         {1, 1}, SWAP_PLAIN, {E5, E5, E5, E5, "1 1 1 . ."}, {}},
        {"line + line: b's row and column", {E5, E5, ". 0r 3c . .", E5, E5}, {2, 1}, {2, 2}, SWAP_LINE_LINE,
         {". . 3 . .", ". . 3 . .", "3 13 1 3 3", ". . 3 . .", ". . 3 . ."}, {"3@2,2:3"}},
        {"bomb + bomb: two big bombs", {E5, E5, ". 0b 3b . .", E5, E5}, {2, 1}, {2, 2}, SWAP_BOMB_BOMB,
         {E5, E5, ". 1 1 . .", E5, E5}, {}},
        {"line + bomb along a row: three rows first", {E5, E5, ". 0r 3b . .", E5, E5}, {2, 1}, {2, 2},
         SWAP_LINE_BOMB, {E5, ". 4 4 4 .", ". 4 4 4 .", ". 4 4 4 .", E5}, {"7@2,2:0"}},
        {"line + bomb along a column: three columns first", {E5, E5, ". . 3c . .", ". . 0b . .", E5}, {1, 2},
         {2, 2}, SWAP_LINE_BOMB, {E5, ". 4 4 4 .", ". 4 4 4 .", ". 4 4 4 .", E5}, {"8@2,2:3"}},
        {"line + bomb at the edge", {E5, E5, E5, E5, "0b 3r . . ."}, {0, 1}, {0, 0}, SWAP_LINE_BOMB,
         {E5, E5, E5, "4 4 . . .", "4 4 . . ."}, {"7@0,0:3"}},
        {"colour bomb + colour: a hit on the colour bomb", {"3 . . . .", E5, ". S 3 . .", E5, ". . . . 3"},
         {2, 1}, {2, 2}, SWAP_SAME_COLOR, {E5, E5, ". 1 . . .", E5, E5}, {"9@2,1:3"}},
        {"colour bomb + line", {E5, E5, ". 3r S . .", E5, E5}, {2, 1}, {2, 2}, SWAP_SAME_LINE,
         {E5, E5, ". . 1 . .", E5, E5}, {"10@2,2:3"}},
        {"colour bomb + colour bomb", {E5, E5, ". S S . .", E5, E5}, {2, 1}, {2, 2}, SWAP_SAME_SAME,
         {E5, E5, ". 9 9 . .", E5, E5}, {}},
        {"fish + colour bomb", {E5, E5, ". 0f S . .", E5, E5}, {2, 1}, {2, 2}, SWAP_FISH_SAME,
         {E5, E5, ". . 1 . .", E5, E5}, {"17@2,2:0"}},
        {"fish + line", {E5, E5, ". 0f 3r . .", E5, E5}, {2, 1}, {2, 2}, SWAP_FISH_LINE,
         {E5, E5, ". 1 1 . .", E5, E5}, {"15@2,2:0", "5@2,2:0"}},
        {"fish + bomb", {E5, E5, ". 3b 0f . .", E5, E5}, {2, 1}, {2, 2}, SWAP_FISH_BOMB,
         {E5, E5, ". 1 1 . .", E5, E5}, {"14@2,2:0", "5@2,2:0"}},
        {"fish + fish: the second fish takes cause 7", {E5, E5, ". 0f 3f . .", E5, E5}, {2, 1}, {2, 2},
         SWAP_FISH_FISH, {E5, E5, ". 1 7 . .", E5, E5}, {"4@2,2:0"}},
        {"wheel + colour: nothing queued", {E5, E5, ". W 3 . .", E5, E5}, {2, 1}, {2, 2}, SWAP_WHEEL_COLOR,
         {E5, E5, ". 1 1 . .", E5, E5}, {}},
        {"wheel + wheel", {E5, E5, ". W W . .", E5, E5}, {2, 1}, {2, 2}, SWAP_WHEEL_WHEEL,
         {E5, E5, ". 1 1 . .", E5, E5}, {}},
        {"the burst of a stone block marks nothing", {E5, E5, E5, E5, "0 0 0 . ."}, {0, 0}, {0, 1},
         SWAP_BLOCK_BURST, {E5, E5, E5, E5, E5}, {}},
    };
    for (const ComboCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScreen screen(BoardText(c.board).text());
        screen.same_bomb_type = 1;
        const int marked = screen.match_rule->do_clear(c.a, c.b, c.action);
        EXPECT_EQ(BoardMarks::causes(screen), c.causes);
        EXPECT_EQ(describe(screen.tool_needs), c.needs);
        // The return value has to agree with the screen's own count of clearing cells, whichever
        // action did the marking.
        EXPECT_EQ(marked, screen.of_count_clearing());
        EXPECT_TRUE(screen.tool_needs_later.empty());
        // Both cells enter the history in the order a, b, even for a tap, where they are the same
        // cell twice.
        EXPECT_EQ(screen.match_rule->swap_history, (Positions{c.a, c.b}));
    }
}

// A move is refused before anything changes when the action is SWAP_NONE or a cell is off the
// board; row 5 does not exist on five rows. The need queued by hand and the empty history prove
// that neither was touched.
TEST(CombinationTest, RefusedActionsLeaveTheRoundAlone) {
    LevelScreen screen(BoardText({E5, E5, E5, E5, "0 0 0 . ."}).text());
    MatchRule& rule = *screen.match_rule;
    screen.tool_needs.emplace_back(NEED_BOMB);
    EXPECT_EQ(rule.do_clear({0, 0}, {0, 1}, SWAP_NONE), 0);
    EXPECT_EQ(rule.do_clear({0, 0}, {5, 0}, SWAP_PLAIN), 0);
    EXPECT_TRUE(rule.swap_history.empty());
    EXPECT_EQ(screen.tool_needs.size(), 1u);
    // Action 19 still starts a new move: the queue goes, the history grows.
    screen.clear_records[3][3].of_add_cause(CAUSE_HIT);
    // Set by hand to show that a new move also clears this flag on the cells, along with the old
    // marks and needs.
    screen.cell_at(0, 0).blasted_once = true;
    EXPECT_EQ(rule.do_clear({0, 0}, {0, 0}, SWAP_BLOCK_BURST), 0);
    EXPECT_TRUE(screen.tool_needs.empty());
    EXPECT_EQ(screen.of_count_clearing(), 0);
    EXPECT_FALSE(screen.cell_at(0, 0).blasted_once);
    // Two entries, both from the accepted call: the refused calls before it added none.
    EXPECT_EQ(rule.swap_history.size(), 2u);
    // The pair method checks its cells itself and returns false for row -1, so it does not depend
    // on do_clear having done so.
    EXPECT_FALSE(rule.do_clear_line_line({0, 0}, {-1, 0}));
}

// A match of four leaves a line piece, and its place depends on the last move. The 0 comes down
// from (1, 1) to (0, 1) and completes 0 0 0 0 in row 0, so the new piece belongs at (0, 1).
// Without a move the same row puts it at column 3, as the reset test below shows.
TEST(CombinationTest, FourAfterASwapPutsTheLineOnTheMovedCell) {
    LevelScreen screen(BoardText({E5, E5, E5, ". 0 . . .", "0 3 0 0 ."}).text());
    const CellPos a(1, 1);
    const CellPos b(0, 1);
    MatchRule& rule = *screen.match_rule;
    // The action is asked for while the pieces are still in their old places; the exchange
    // follows, and do_clear comes last.
    ASSERT_EQ(rule.of_get_action(a.row, a.col, b.row, b.col), SWAP_PLAIN);
    Cell::do_exchange(&screen.cell_at(a.row, a.col), &screen.cell_at(b.row, b.col));
    EXPECT_EQ(rule.do_clear(a, b, SWAP_PLAIN), 4);
    EXPECT_EQ(BoardMarks::kinds(screen), (Picture{E5, E5, E5, E5, ". 2 . . ."}));
    // The history remembers the move: a later fall onto the same cells still favours it.
    rule.of_reset_clear_records();
    // The four pieces are still on the board, since marking removes nothing, so the same match is
    // found again. Resetting the clear records must keep swap_history, or the new piece would lose
    // its link to the moved cell.
    rule.of_mark_matches();
    EXPECT_EQ(BoardMarks::kinds(screen), (Picture{E5, E5, E5, E5, ". 2 . . ."}));
}

// The need of a colour bomb lists the cells of its partner's colour, row by row from the bottom.
// Whether the partner itself is listed depends on the pair: a bomb that turns into a colour bomb
// and a fish that is already hit are left out, while a plain piece or a line stays in.
TEST(CombinationTest, SameColourTargetsAndChangedCells) {
    struct Case {
        const char* name;
        std::string pair;  // the tokens of (2, 1) and (2, 2)
        int same_bomb_type;
        int action;
        CellPos same;
        int kind;
        Positions targets;
    };
    // Colour 3 stands at (0, 0) and (4, 4) besides the pair.
    const Case cases[] = {
        {"colour", "S 3", 1, SWAP_SAME_COLOR, {2, 1}, NEED_SAME, {{0, 0}, {2, 2}, {4, 4}}},
        {"line", "3c S", 1, SWAP_SAME_LINE, {2, 2}, NEED_SAME_LINE, {{0, 0}, {2, 1}, {4, 4}}},
        {"bomb, type 2: the bomb is a target", "S 3b", 2, SWAP_SAME_BOMB, {2, 1}, NEED_SAME_BOMB,
         {{0, 0}, {2, 2}, {4, 4}}},
        {"bomb, type 3", "3b S", 3, SWAP_SAME_BOMB, {2, 2}, NEED_SAME_BOMB, {{0, 0}, {2, 1}, {4, 4}}},
        {"bomb, type 1: the bomb turns colour bomb", "3b S", 1, SWAP_SAME_BOMB, {2, 2}, NEED_SAME_BOMB,
         {{0, 0}, {4, 4}}},
        {"bomb, any other type plays type 1", "S 3b", 0, SWAP_SAME_BOMB, {2, 1}, NEED_SAME_BOMB, {{0, 0}, {4, 4}}},
        {"fish: the pieces no hit has reached", "3f S", 1, SWAP_FISH_SAME, {2, 2}, NEED_SAME_FISH,
         {{0, 0}, {4, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScreen screen(BoardText({". . . . 3", E5, ". " + c.pair + " . .", E5, "3 . . . ."}).text());
        screen.same_bomb_type = c.same_bomb_type;
        screen.match_rule->do_clear({2, 1}, {2, 2}, c.action);
        ASSERT_EQ(screen.tool_needs.size(), 1u);
        const ToolNeed& need = screen.tool_needs.front();
        EXPECT_EQ(need.kind, c.kind);
        EXPECT_EQ(need.pos, c.same);
        EXPECT_EQ(need.same_color, 3);
        EXPECT_EQ(need.same_targets, c.targets);
        // The colour bomb's effect now lives in the queued need, so the flag keeps the piece
        // itself from setting off a second blast.
        EXPECT_TRUE(screen.cell_at(c.same.row, c.same.col).no_second_blast);
    }
}

// With same_bomb_type 1 the bomb at (2, 2) becomes a colour bomb in place. It must outlast the
// rest of the turn, so it is made unclearable and counts as already blasted, and a further match
// pass marks nothing. The next do_clear lifts both locks but leaves the tool.
TEST(CombinationTest, ColourBombMadeFromABombSurvivesTheTurn) {
    LevelScreen screen(BoardText({E5, E5, ". S 3b . .", E5, E5}).text());
    screen.same_bomb_type = 1;
    screen.match_rule->do_clear({2, 1}, {2, 2}, SWAP_SAME_BOMB);
    // A reference into the board, so the checks after the next move read the cell's new state.
    const Cell& made = screen.cell_at(2, 2);
    EXPECT_EQ(made.symbol, SYMBOL_HOLDER);
    EXPECT_EQ(made.tool, TOOL_SAME);
    EXPECT_TRUE(made.blasted_once);
    EXPECT_FALSE(made.clearable);
    screen.match_rule->of_reset_clear_records();
    EXPECT_EQ(screen.match_rule->of_mark_matches(), 0);
    // The next move frees it as an ordinary colour bomb.
    screen.match_rule->do_clear({0, 0}, {0, 0}, SWAP_BLOCK_BURST);
    EXPECT_TRUE(made.clearable);
    EXPECT_FALSE(made.blasted_once);
    EXPECT_EQ(made.tool, TOOL_SAME);
}

// Two bombs stay on the board as armed big bombs and may blast again, hence no_second_blast stays
// false. A line and a bomb instead lose their tools, because the queued need, at stage 1, now
// carries their joint effect; with the tools left on they could go off separately as well.
TEST(CombinationTest, BigBombsAndLineBombPiecesChange) {
    LevelScreen bombs(BoardText({E5, E5, ". 0b 3b . .", E5, E5}).text());
    bombs.match_rule->do_clear({2, 1}, {2, 2}, SWAP_BOMB_BOMB);
    EXPECT_EQ(bombs.cell_at(2, 1).tool_state, BOMB_BIG_ARMED);
    EXPECT_EQ(bombs.cell_at(2, 2).tool_state, BOMB_BIG_ARMED);
    EXPECT_FALSE(bombs.cell_at(2, 1).no_second_blast);

    LevelScreen line_bomb(BoardText({E5, E5, ". 0r 3b . .", E5, E5}).text());
    line_bomb.match_rule->do_clear({2, 1}, {2, 2}, SWAP_LINE_BOMB);
    EXPECT_EQ(line_bomb.cell_at(2, 1).tool, TOOL_NONE);
    EXPECT_EQ(line_bomb.cell_at(2, 2).tool, TOOL_NONE);
    EXPECT_TRUE(line_bomb.cell_at(2, 2).no_second_blast);
    EXPECT_EQ(line_bomb.tool_needs.front().stage, 1);
}

// Two colour bombs fill same_same_need rather than the ordinary queue. The targets run column by
// column and upwards within a column: (1, 0) and (4, 0) come before (0, 1), and (2, 4) is last.
// The pair itself is not among them.
TEST(CombinationTest, ColourBombPairSweepsTheBoardColumnByColumn) {
    LevelScreen screen(BoardText({"0 . . . .", E5, ". S S . 1", "2 . . . .", ". 4 . . x"}).text());
    screen.match_rule->do_clear({2, 1}, {2, 2}, SWAP_SAME_SAME);
    const ToolNeed& need = *screen.same_same_need;
    EXPECT_EQ(need.kind, NEED_SAME_SAME);
    EXPECT_EQ(need.pos, CellPos(2, 2));
    // pos holds the second cell of the swap and pos2 the first, while pos3 starts out on the
    // second cell again.
    EXPECT_EQ(need.pos2, CellPos(2, 1));
    EXPECT_EQ(need.pos3, CellPos(2, 2));
    // Goods cannot be cleared, empty cells have nothing to clear.
    EXPECT_EQ(need.board_targets, (Positions{{1, 0}, {4, 0}, {0, 1}, {2, 4}}));
    EXPECT_TRUE(screen.tool_needs.empty());
}

TEST(CombinationTest, FishPairsAimOneFishAwayFromThePair) {
    // A fixed seed keeps the draw of the fish's target the same from run to run. The checks only
    // ask that the target lies off the pair, so they do not depend on which cell is drawn.
    std::srand(7);
    LevelScreen screen(BoardText(BoardText::with(BoardText::with(BoardText::dead(5, 5), {2, 1}, "1f"), {2, 2}, "2c")).text());
    screen.match_rule->do_clear({2, 1}, {2, 2}, SWAP_FISH_LINE);
    const ToolNeed& fish = screen.tool_needs.front();
    // The carried colour is that of the fish (1), not that of the line (2).
    EXPECT_EQ(fish.carry_color, 1);
    EXPECT_EQ(fish.fish_count, 1);
    ASSERT_EQ(fish.fish_targets.size(), 1u);
    EXPECT_NE(fish.fish_targets.front(), CellPos(2, 1));
    EXPECT_NE(fish.fish_targets.front(), CellPos(2, 2));
    EXPECT_TRUE(screen.cell_at(2, 1).no_second_blast);
    EXPECT_TRUE(screen.cell_at(2, 2).no_second_blast);

    LevelScreen fishes(BoardText({E5, E5, ". 0f 3f . .", E5, E5}).text());
    fishes.match_rule->do_clear({2, 1}, {2, 2}, SWAP_FISH_FISH);
    EXPECT_TRUE(fishes.cell_at(2, 1).no_second_blast);
    // Only the first fish is barred from a second blast here; the second, which took cause 7,
    // keeps its own.
    EXPECT_FALSE(fishes.cell_at(2, 2).no_second_blast);
}

// Wheel directions: 1 right (column + 1), 2 down (row - 1), 3 left (column - 1), 4 up (row + 1).
TEST(CombinationTest, WheelTakesItsModeAndTheSideOfItsPartner) {
    // wheel_kind is the mode taken from the partner and wheel_arg the side the partner stands on,
    // seen from the wheel. With the wheel at (2, 2), a partner at (1, 2) is one row lower and
    // gives 2.
    struct Case {
        const char* name;
        std::string partner;
        CellPos partner_pos;
        bool wheel_first;
        int action;
        int wheel_kind;
        int wheel_arg;
    };
    const Case cases[] = {
        {"colour piece above", "3", {3, 2}, true, SWAP_WHEEL_COLOR, 0, 4},
        {"line below", "3r", {1, 2}, true, SWAP_WHEEL_LINE, 1, 2},
        {"bomb to the left, wheel second", "3b", {2, 1}, false, SWAP_WHEEL_BOMB, 4, 3},
        {"colour bomb to the right", "S", {2, 3}, true, SWAP_WHEEL_SAME, 2, 1},
        {"fish above, wheel second", "3f", {3, 2}, false, SWAP_WHEEL_FISH, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CellPos wheel(2, 2);
        LevelScreen screen(BoardText(BoardText::with({E5, E5, ". . W . .", E5, E5}, c.partner_pos, c.partner)).text());
        // The wheel may be either end of the swap. Mode and side must come out the same, so two
        // cases pass the partner as the first cell.
        const CellPos a = c.wheel_first ? wheel : c.partner_pos;
        const CellPos b = c.wheel_first ? c.partner_pos : wheel;
        screen.match_rule->do_clear(a, b, c.action);
        EXPECT_EQ(screen.cell_at(wheel.row, wheel.col).wheel_kind, c.wheel_kind);
        EXPECT_EQ(screen.cell_at(wheel.row, wheel.col).wheel_arg, c.wheel_arg);
        EXPECT_TRUE(screen.tool_needs.empty());
    }
    // Each of two wheels looks towards the other: the one at (2, 2) gets 4, up, and the one at (3,
    // 2) gets 2, down.
    LevelScreen wheels(BoardText({E5, ". . W . .", ". . W . .", E5, E5}).text());
    wheels.match_rule->do_clear({2, 2}, {3, 2}, SWAP_WHEEL_WHEEL);
    EXPECT_EQ(wheels.cell_at(2, 2).wheel_kind, 3);
    EXPECT_EQ(wheels.cell_at(2, 2).wheel_arg, 4);
    EXPECT_EQ(wheels.cell_at(3, 2).wheel_arg, 2);
    // The shared method for a wheel and another partner turns down the wheel pair, which needs
    // both wheels set.
    EXPECT_FALSE(wheels.match_rule->do_clear_wheel_pub({2, 2}, {3, 2}, SWAP_WHEEL_WHEEL));
}

TEST(CombinationTest, FootclothUnderTheSwappedPair) {
    // The carpet picture is the board's footcloth layer before the move, and spread shows which
    // clear records carry it afterwards. Both list the top row first.
    struct Case {
        const char* name;
        Picture board;
        CellPos a;
        CellPos b;
        int action;
        Picture carpet;
        Picture spread;
    };
    // In the second case the carpet lies under (2, 2) while the line fires from (2, 1), so it can
    // only have come from the partner's cell. In the third the moved cell is part of an ordinary
    // match, and the carpet at (1, 1) stays where it is.
    const Case cases[] = {
        {"a combination spreads it to every marked cell", {E5, E5, ". 0r 3c . .", E5, E5}, {2, 1}, {2, 2},
         SWAP_LINE_LINE, {"00000", "00000", "01000", "00000", "00000"},
         {". . f . .", ". . f . .", "f f f f f", ". . f . .", ". . f . ."}},
        {"a moved special takes its partner's carpet", {E5, E5, ". 0r 3 . .", E5, E5}, {2, 1}, {2, 2},
         SWAP_PLAIN, {"00000", "00000", "00100", "00000", "00000"}, {E5, E5, ". f . . .", E5, E5}},
        {"a plain match does not take it from the swap", {E5, E5, E5, ". 4 . . .", "0 0 0 . ."}, {0, 1},
         {1, 1}, SWAP_PLAIN, {"00000", "00000", "00000", "01000", "00000"}, {E5, E5, E5, E5, E5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScreen screen(BoardText(c.board).layer("footcloth", c.carpet).text());
        screen.match_rule->do_clear(c.a, c.b, c.action);
        EXPECT_EQ(BoardMarks::footcloth(screen), c.spread);
        // A combination lays carpet under both swapped cells at once, although only (2, 1) had it.
        // Plain swaps are left out of this check.
        if (c.action >= SWAP_LINE_LINE) {
            EXPECT_EQ(screen.cell_at(c.a.row, c.a.col).footcloth, 1);
            EXPECT_EQ(screen.cell_at(c.b.row, c.b.col).footcloth, 1);
        }
    }
}

// stone_hit and allow_goods are the two switches of a booster hit. On a stone_20 block, stone_hit
// decides between cause 2 and cause 1. Bare goods need allow_goods, but travelling oil above them
// lets the hit through without it.
TEST(CombinationTest, BoosterHitOnOneCell) {
    struct Case {
        const char* name;
        std::string token;
        bool stone_hit;
        bool allow_goods;
        int moveoil;
        std::string causes;
    };
    const Case cases[] = {
        {"hammer on a piece", "3", true, true, 0, "1"},
        {"hammer on goods", "x", true, true, 0, "1"},
        {"bomb cross skips bare goods", "x", false, false, 0, "."},
        {"bomb cross takes goods under travelling oil", "x", false, false, 1, "1"},
        {"hammer on a stone_20 block", "m", true, true, 0, "2"},
        {"charge stone hit on a stone_20 block", "m", false, false, 0, "1"},
        {"no cell", "#", true, true, 0, "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScreen screen(BoardText(BoardText::with({E5, E5, E5, E5, E5}, {1, 1}, c.token)).text());
        screen.cell_at(1, 1).moveoil = c.moveoil;
        screen.match_rule->do_clear_cell_by_magic(1, 1, c.stone_hit, c.allow_goods);
        // Index 3 of the picture is row 1, because the top row, row 4, comes first.
        EXPECT_EQ(BoardMarks::causes(screen)[3], ". " + c.causes + " . . .");
    }
    LevelScreen wind(BoardText({E5, E5, E5, E5, E5}).layer("wind", {"00000", "00000", "00000", "02000", "00000"}).text());
    // Wind on the cell refuses the hit even with both switches on, and so does a position off the
    // board.
    EXPECT_FALSE(wind.match_rule->do_clear_cell_by_magic(1, 1, true, true));
    EXPECT_FALSE(wind.match_rule->do_clear_cell_by_magic(5, 1, true, true));
}

// The two resets cover different ground. of_reset_round drops the marks, the kinds of new pieces
// and the blasted flags but keeps combine_sources; of_reset_clear_records empties those and the
// group sizes too.
TEST(CombinationTest, ResetsEmptyTheRound) {
    LevelScreen screen(BoardText({E5, E5, E5, E5, "0 0 0 0 ."}).text());
    MatchRule& rule = *screen.match_rule;
    rule.of_mark_matches();
    screen.cell_at(0, 0).blasted_once = true;
    rule.of_reset_round();
    EXPECT_EQ(screen.of_count_clearing(), 0);
    EXPECT_EQ(screen.combine_kinds[0][3], 0);
    EXPECT_FALSE(screen.cell_at(0, 0).blasted_once);
    EXPECT_EQ(screen.combine_sources[0][0], CellPos(0, 3));  // left for the clear round's reset
    // The match is marked afresh so that the second reset has something to empty.
    rule.of_mark_matches();
    rule.of_reset_clear_records();
    EXPECT_EQ(screen.of_count_clearing(), 0);
    EXPECT_EQ(screen.combine_sources[0][0], CellPos());
    EXPECT_EQ(screen.combine_group_sizes[0][3], 0);
}

}  // namespace
