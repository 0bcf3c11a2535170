/*
 * Lets tests open a board from text, play on it by dragging and read its cells back. The drag goes
 * through simulated touches, whereas the readers look straight at the level's data or the view's
 * symbols.
 */
#include "tests/support/BoardPlayTest.h"

#include "board/PanelGame.h"
#include "boardview/SpriteSymbol.h"
#include "common/DisplayRandom.h"
#include "engine/TestDriver.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "manager/TovelManager.h"


// The top row comes first. Swapping the 2 and the 1 at columns 2 of the two lowest rows lines up 1
// 1 1, and so does swapping the last two cells of the second line, down the last column.
const std::vector<std::string> BoardPlayTest::kTwoMoves = {
    "2 3 4 5 0",
    "4 5 0 1 2",
    "0 2 3 0 1",
    "1 1 2 4 1",
    "0 3 1 5 4",
};

void BoardPlayTest::SetUp() {
    LevelSceneTest::SetUp();
    // A fixed seed makes the random choices for display repeat from run to run.
    DisplayRandom::of_seed_all(11);
}

bool BoardPlayTest::openBoard(const BoardText& text, const std::function<void(LevelScreen&)>& edit) {
    // settle() is skipped when the board could not be opened.
    return openText(text.text(), edit) != nullptr && settle();
}

void BoardPlayTest::neverShuffle() {
    g->level_pack = "100";
}

void BoardPlayTest::swap(const CellPos& a, const CellPos& b) const {
    engine::TestDriver::drag(cellPoint(a.row, a.col), cellPoint(b.row, b.col));
}

Cell& BoardPlayTest::cell(int row, int col) {
    return g->screen->cell_at(row, col);
}

SpriteSymbol* BoardPlayTest::symbol(int row, int col) const {
    return board().nodes.symbols[row][col];
}

int BoardPlayTest::emptyCells() {
    int count = 0;
    for (const auto& row : g->screen->cells) {
        for (const auto& cell : row) {
            // Counts only cells with map 1; others may lack a symbol without being empty.
            count += cell->map == 1 && cell->symbol < 0 ? 1 : 0;
        }
    }
    return count;
}

std::string BoardPlayTest::colours() {
    const LevelScreen& screen = *g->screen;
    std::string text;
    for (int row = screen.row_count - 1; row >= 0; --row) {
        for (int col = 0; col < screen.column_count; ++col) {
            // One character a cell, so colours have to stay within 0 to 9; negative ones become a
            // dot.
            const int colour = screen.cell_at(row, col).of_get_color();
            text += colour >= 0 ? static_cast<char>('0' + colour) : '.';
        }
        text += row > 0 ? "\n" : "";
    }
    return text;
}

