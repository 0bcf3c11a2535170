/*
 * Checks how a swap of two cells, or a tap on one, becomes an action code. Each table case is a
 * drawn board, two cells and the expected code; the loop builds a screen from the drawing, lets
 * the case edit cells, takes the colour grid and asks the match rule. For cases without the check
 * flag the same code has to come back without the grid, and for swaps also with the two cells
 * exchanged. A second test asks the wall rule directly, since a wall belongs to one side of a cell
 * and so depends on the direction of the move.
 */
#include "board/MatchRule.h"

#include "board/SwapAction.h"
#include "level/LevelScreen.h"
#include "tests/support/BoardText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Picture = std::vector<std::string>;

// Four rows of three; the pair under test lies in the bottom row unless a case says otherwise.
Picture board(const std::string& bottom) {
    // The last string is row 0, since rows count from the bottom: with "0 3 4" as the bottom, cell
    // {0, 1} holds the 3.
    return {". . .", ". . .", ". . .", bottom};
}

// Equal a and b stand for a tap on that cell.
struct SwapCase {
    const char* name;
    Picture board;
    CellPos a;
    CellPos b;
    int expected;
    // Last argument of of_get_action. With true, walls and locks stop a swap; with false they do
    // not, though a lock still stops a tap.
    bool check = false;
    // Sets state on the built screen that the drawing does not give, such as a lock, a wall or a
    // timer; null when the drawing is enough.
    std::function<void(LevelScreen&)> tweak = nullptr;
};

TEST(SwapActionTest, EveryCodeFromItsPair) {
    // In the second case the swap brings the 0 from column 1 under the 0s in rows 1 and 2 of
    // column 0, so three stand in line and the code is SWAP_PLAIN. The first case has no such 0s
    // and gives SWAP_NONE. A line or fish needs no match beside a plain piece, yet gets no code of
    // its own there.
    const SwapCase cases[] = {
        {"plain pair without a match", board("0 3 4"), {0, 0}, {0, 1}, SWAP_NONE},
        {"plain pair making a match", {". . .", "0 . .", "0 . .", "3 0 ."}, {0, 0}, {0, 1}, SWAP_PLAIN},
        {"match at the second cell", {". . .", ". 3 .", ". 3 .", "3 0 ."}, {0, 0}, {0, 1}, SWAP_PLAIN},
        {"line with a plain piece", board("0r 3 4"), {0, 0}, {0, 1}, SWAP_PLAIN},
        {"fish with a plain piece", board("0 3f 4"), {0, 0}, {0, 1}, SWAP_PLAIN},
        {"line + line", board("0r 3c 4"), {0, 0}, {0, 1}, SWAP_LINE_LINE},
        {"bomb + bomb", board("0b 3b 4"), {0, 0}, {0, 1}, SWAP_BOMB_BOMB},
        {"line + bomb", board("0b 3c 4"), {0, 0}, {0, 1}, SWAP_LINE_BOMB},
        {"colour bomb + plain piece", board("S 3 4"), {0, 0}, {0, 1}, SWAP_SAME_COLOR},
        {"colour bomb + a piece with a timer", board("S 3 4"), {0, 0}, {0, 1}, SWAP_SAME_COLOR, false,
         [](LevelScreen& s) { s.cell_at(0, 1).tool = TOOL_TIMER_BOMB; }},
        {"colour bomb + line, not 5", board("3r S 4"), {0, 0}, {0, 1}, SWAP_SAME_LINE},
        {"colour bomb + bomb", board("S 3b 4"), {0, 0}, {0, 1}, SWAP_SAME_BOMB},
        {"colour bomb + colour bomb", board("S S 4"), {0, 0}, {0, 1}, SWAP_SAME_SAME},
        {"fish + colour bomb", board("0f S 4"), {0, 0}, {0, 1}, SWAP_FISH_SAME},
        {"fish + line", board("0f 3c 4"), {0, 0}, {0, 1}, SWAP_FISH_LINE},
        {"fish + bomb", board("0f 3b 4"), {0, 0}, {0, 1}, SWAP_FISH_BOMB},
        {"fish + fish", board("0f 3f 4"), {0, 0}, {0, 1}, SWAP_FISH_FISH},
        {"wheel + plain piece", board("W 3 4"), {0, 0}, {0, 1}, SWAP_WHEEL_COLOR},
        {"wheel + line", board("W 3r 4"), {0, 0}, {0, 1}, SWAP_WHEEL_LINE},
        {"wheel + bomb", board("3b W 4"), {0, 0}, {0, 1}, SWAP_WHEEL_BOMB},
        {"wheel + colour bomb", board("W S 4"), {0, 0}, {0, 1}, SWAP_WHEEL_SAME},
        {"wheel + fish", board("W 3f 4"), {0, 0}, {0, 1}, SWAP_WHEEL_FISH},
        {"wheel + wheel", {". . .", ". . .", "W . .", "W . ."}, {0, 0}, {1, 0}, SWAP_WHEEL_WHEEL},
        {"colour bomb + obstacle without colour", board("S a 4"), {0, 0}, {0, 1}, SWAP_NONE},
        {"colour bomb + empty cell", board("S . 4"), {0, 0}, {0, 1}, SWAP_NONE},
        {"wheel + goods", board("W x 4"), {0, 0}, {0, 1}, SWAP_NONE},
        {"bomb after its first blast + bomb: still a moved bomb", board("0b 3b 4"), {0, 0}, {0, 1}, SWAP_PLAIN,
         false, [](LevelScreen& s) { s.cell_at(0, 0).tool_state = BOMB_BLASTED; }},
        {"a special about to go off pairs with nothing", board("0r 3r 4"), {0, 0}, {0, 1}, SWAP_PLAIN, false,
         [](LevelScreen& s) { s.cell_at(0, 1).blasted_once = true; }},
        {"diagonal", board("0r 3c 4"), {0, 0}, {1, 1}, SWAP_NONE},
        {"two apart", board("0r 3 3c"), {0, 0}, {0, 2}, SWAP_NONE},
        {"off the board", board("0r 3c 4"), {0, 0}, {-1, 0}, SWAP_NONE},
        {"tap on a line", board("0r 3 4"), {0, 0}, {0, 0}, SWAP_PLAIN},
        {"tap on a fish", board("0f 3 4"), {0, 0}, {0, 0}, SWAP_PLAIN},
        {"tap on a colour bomb", board("S 3 4"), {0, 0}, {0, 0}, SWAP_NONE},
        {"tap on a wheel", board("W 3 4"), {0, 0}, {0, 0}, SWAP_NONE},
        {"tap on a plain piece", board("0 3 4"), {0, 0}, {0, 0}, SWAP_NONE},
        {"tap on a locked line", board("0r 3 4"), {0, 0}, {0, 0}, SWAP_NONE, false,
         [](LevelScreen& s) { s.cell_at(0, 0).lock = 1; }},
        {"tap off the board", board("0r 3 4"), {4, 0}, {4, 0}, SWAP_NONE},
        {"wall, checked", board("0r 3c 4"), {0, 0}, {0, 1}, SWAP_NONE, true,
         [](LevelScreen& s) { s.cell_at(0, 0).bar_right = true; }},
        {"wall, not checked", board("0r 3c 4"), {0, 0}, {0, 1}, SWAP_LINE_LINE, false,
         [](LevelScreen& s) { s.cell_at(0, 0).bar_right = true; }},
        {"only the first cell's wall is read", board("0r 3c 4"), {0, 0}, {0, 1}, SWAP_LINE_LINE, true,
         [](LevelScreen& s) { s.cell_at(0, 1).bar_left = true; }},
        {"a locked cell cannot be moved, checked", board("0r 3c 4"), {0, 0}, {0, 1}, SWAP_NONE, true,
         [](LevelScreen& s) { s.cell_at(0, 1).lock = 1; }},
        {"a locked cell, not checked", board("0r 3c 4"), {0, 0}, {0, 1}, SWAP_LINE_LINE, false,
         [](LevelScreen& s) { s.cell_at(0, 1).lock = 1; }},
    };
    for (const SwapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case keeps one tweak from leaking into the next.
        LevelScreen screen(BoardText(c.board).text());
        if (c.tweak) {
            c.tweak(screen);
        }
        MatchRule& rule = *screen.match_rule;
        // Taken after the tweak, so that the grid and the cells describe the same board.
        MatchRule::Grid grid = screen.of_get_color_matrix();
        // A trial swap left behind in the grid would show up as a difference from this copy.
        const MatchRule::Grid before = grid;
        EXPECT_EQ(rule.of_get_action(c.a.row, c.a.col, c.b.row, c.b.col, grid, c.check), c.expected);
        EXPECT_EQ(grid, before);
        if (!c.check) {
            EXPECT_EQ(rule.of_get_action(c.a.row, c.a.col, c.b.row, c.b.col), c.expected);
        }
        // Either cell may hold either piece.
        if (c.a != c.b && !c.check) {
            // Checked cases stay out of this: only the first cell's wall is read, so the reverse
            // move may rightly get another code.
            EXPECT_EQ(rule.of_get_action(c.b.row, c.b.col, c.a.row, c.a.col), c.expected);
        }
    }
}

TEST(SwapActionTest, WallsBlockTheMoveFromTheFirstCell) {
    LevelScreen screen(BoardText(board("0 3 4")).text());
    // Both walls belong to (1, 1). Moving from there to (0, 1) is blocked, while (0, 1) to (1, 1)
    // is free because (0, 1) has no wall of its own.
    screen.cell_at(1, 1).bar_down = true;
    screen.cell_at(1, 1).bar_left = true;
    const MatchRule& rule = *screen.match_rule;
    struct Case {
        CellPos a;
        CellPos b;
        bool blocked;
    };
    // The last three pairs cross no wall set here: a diagonal, a pair two apart and a cell off the
    // board count as blocked because they are not neighbours on the board.
    const Case cases[] = {
        {{1, 1}, {0, 1}, true},  {{0, 1}, {1, 1}, false}, {{1, 1}, {1, 0}, true}, {{1, 1}, {1, 2}, false},
        {{1, 1}, {2, 1}, false}, {{1, 1}, {2, 2}, true},  {{0, 0}, {0, 2}, true}, {{0, 0}, {-1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a.row) + "," + std::to_string(c.a.col) + " to " + std::to_string(c.b.row) +
                     "," + std::to_string(c.b.col));
        EXPECT_EQ(rule.of_exists_bar(c.a.row, c.a.col, c.b.row, c.b.col), c.blocked);
    }
}

}  // namespace
