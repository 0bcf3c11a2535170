#pragma once
// Level texts from small board pictures, for the board-logic tests.

#include "level/CellPos.h"
#include "tests/support/LevelText.h"

#include <string>
#include <vector>

// A picture has one line per row, the top row first, and one token per cell separated by spaces:
//   0..5   a piece of that colour; a letter after it adds a special: r row line, c column line,
//          b bomb, f fish ("2r")
//   S, W   a colour bomb, a wheel
//   .      an empty cell
//   #      no cell
// Any other token goes to the [symbol] section as it stands: "a" a stone with 1 hit point, "h"
// chocolate, "w" an empty bottle, "x" goods, "m" a stone_20 block, or a number code.
// Boards need at least 4 rows and 3 columns. A board that names no target gets an unreachable score target.
class BoardText {
public:
    // The score target of a board that names no target of its own.
    static constexpr const char* kUnreachableScore = "1000000000";

    explicit BoardText(const std::vector<std::string>& picture, int colors = 6);

    // A digit layer such as "lock", "oil", "wind", "moveoil" or "footcloth": one character per cell,
    // top row first.
    BoardText& layer(const std::string& name, const std::vector<std::string>& rows);
    BoardText& section(const std::string& name, const std::string& value);
    // A top key of the level text, such as "moves_total" or "target_s1".
    BoardText& key(const std::string& name, const std::string& value);
    std::string text() const;

    // A picture of six colours, (3 x row + column) mod 6, on which no swap makes a match.
    static std::vector<std::string> dead(int rows, int columns);
    // The picture with the token at pos replaced.
    static std::vector<std::string> with(std::vector<std::string> picture, const CellPos& pos, const std::string& token);

private:
    int rows_;
    int columns_;
    LevelText level_;
    bool has_target_ = false;  // a "target_..." key was given
};
