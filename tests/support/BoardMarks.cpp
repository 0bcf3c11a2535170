/*
 * Turns per-cell marks of a LevelScreen into rows of text that a test can compare as a whole. The
 * public functions differ only in the token they give a cell; picture() does the layout and writes
 * a dot for an empty token.
 */
#include "tests/support/BoardMarks.h"

#include <functional>

namespace {

std::vector<std::string> picture(const LevelScreen& screen, const std::function<std::string(int, int)>& token) {
    std::vector<std::string> rows;
    // Row 0 is the bottom of the board, so counting down puts the top row first.
    for (int row = screen.row_count - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < screen.column_count; ++col) {
            const std::string text = token(row, col);
            line += (col > 0 ? " " : "") + (text.empty() ? std::string(".") : text);
        }
        rows.push_back(line);
    }
    return rows;
}

}  // namespace

namespace BoardMarks {

std::vector<std::string> causes(const LevelScreen& screen) {
    return picture(screen, [&screen](int row, int col) {
        std::string text;
        for (const ClearCause cause : screen.clear_records[row][col].causes) {
            // Keeps each cause to one character: 9 becomes '9', 10 becomes 'a' and 12 becomes 'c'.
            text += static_cast<char>(cause < 10 ? '0' + cause : 'a' + cause - 10);
        }
        return text;
    });
}

std::vector<std::string> kinds(const LevelScreen& screen) {
    return picture(screen, [&screen](int row, int col) {
        const int kind = screen.combine_kinds[row][col];
        return kind > 0 ? std::to_string(kind) : std::string();
    });
}

std::vector<std::string> footcloth(const LevelScreen& screen) {
    return picture(screen, [&screen](int row, int col) {
        return screen.clear_records[row][col].footcloth_spread != 0 ? std::string("f") : std::string();
    });
}

}  // namespace BoardMarks
