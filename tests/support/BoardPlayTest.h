#pragma once
// Fixture of the tests that play moves on a board in its level scene: boards from pictures, swaps by drags
// between cell centres, and what the tests look at after a move.

#include "tests/support/BoardText.h"
#include "tests/support/LevelSceneTest.h"

#include "level/CellPos.h"

#include <functional>
#include <string>
#include <vector>

class Cell;
class SpriteSymbol;

class BoardPlayTest : public LevelSceneTest {
protected:
    // Swapping (0, 2) with (1, 2) lines up three 1s in row 1 and nothing else; after the fall, swapping
    // (3, 3) with (3, 4) lines up three 1s in column 4.
    static const std::vector<std::string> kTwoMoves;

    void SetUp() override;

    // Opens the board and lets its first clear round and fall end; false when the board stays busy.
    bool openBoard(const BoardText& text, const std::function<void(LevelScreen&)>& edit = {});
    // For boards too small to keep a possible move: the level pack that never shuffles leaves the board as
    // the moves left it. Call before openBoard.
    static void neverShuffle();
    // A finger from the centre of a to the centre of b.
    void swap(const CellPos& a, const CellPos& b) const;
    static Cell& cell(int row, int col);
    SpriteSymbol* symbol(int row, int col) const;
    // Playable cells that hold nothing.
    static int emptyCells();
    // The colours of the board, one text line per row from the top: a digit per colour piece, "." else.
    static std::string colours();
};
