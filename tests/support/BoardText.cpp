/*
 * Turns a board picture into level text. The constructor splits each line into tokens and writes
 * them to three parallel grids, map, symbol and tool, held in level_. Later layer, section and key
 * calls append to the same LevelText, and text() renders it, adding a score target when no target
 * key came. Pictures list the top row first, while dead and with count rows from the bottom.
 */
#include "tests/support/BoardText.h"

#include <sstream>

namespace {

std::vector<std::string> tokens(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> result;
    for (std::string token; stream >> token;) {
        result.push_back(token);
    }
    return result;
}

// The first line alone sets the column count, so all lines of a picture need the same number of
// tokens.
int columnsOf(const std::vector<std::string>& picture) {
    return picture.empty() ? 0 : static_cast<int>(tokens(picture.front()).size());
}

// Tool number for a special's letter; 0 stands for a plain piece and is also the answer for an
// unlisted letter.
int specialCode(char letter) {
    switch (letter) {
    case 'r': return 1;
    case 'c': return 2;
    case 'b': return 4;
    case 'f': return 6;
    default: return 0;
    }
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

}  // namespace

BoardText::BoardText(const std::vector<std::string>& picture, int colors)
    : rows_(static_cast<int>(picture.size())), columns_(columnsOf(picture)), level_(rows_, columns_, colors) {
    std::vector<std::string> map_lines;
    std::vector<std::string> symbol_lines;
    std::vector<std::string> tool_lines;
    for (const std::string& line : picture) {
        // The line "2r . #" becomes map "110", symbol "2,-1,-1" and tool "1,0,0". An empty cell
        // and a missing one share symbol -1, so only the map digit tells them apart.
        std::string map_line;
        std::string symbols;
        std::string tools;
        for (const std::string& token : tokens(line)) {
            std::string symbol = token;
            int tool = 0;
            if (token == "S" || token == "W") {
                symbol = "8";
                tool = token == "S" ? 5 : 7;
            } else if (token == "." || token == "#") {
                symbol = "-1";
            } else if (token.size() == 2 && token[0] >= '0' && token[0] <= '7') {
                symbol = token.substr(0, 1);
                tool = specialCode(token[1]);
            }
            map_line += token == "#" ? "0" : "1";
            symbols += (symbols.empty() ? "" : ",") + symbol;
            tools += (tools.empty() ? "" : ",") + std::to_string(tool);
        }
        map_lines.push_back(map_line);
        symbol_lines.push_back(symbols);
        tool_lines.push_back(tools);
    }
    level_.section("map", joined(map_lines)).section("symbol", joined(symbol_lines)).section("tool", joined(tool_lines));
}

BoardText& BoardText::layer(const std::string& name, const std::vector<std::string>& rows) {
    level_.section(name, joined(rows));
    return *this;
}

BoardText& BoardText::section(const std::string& name, const std::string& value) {
    level_.section(name, value);
    return *this;
}

BoardText& BoardText::key(const std::string& name, const std::string& value) {
    // The flag stays set once a name beginning with target_ was seen, whatever keys follow.
    has_target_ = has_target_ || name.rfind("target_", 0) == 0;
    level_.key(name, value);
    return *this;
}

std::vector<std::string> BoardText::dead(int rows, int columns) {
    std::vector<std::string> picture;
    for (int row = rows - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < columns; ++col) {
            // With 2 rows and 3 columns, row 1 comes first as "3 4 5", then row 0 as "0 1 2".
            line += (col > 0 ? " " : "") + std::to_string((3 * row + col) % 6);
        }
        picture.push_back(line);
    }
    return picture;
}

std::vector<std::string> BoardText::with(std::vector<std::string> picture, const CellPos& pos, const std::string& token) {
    // Row 0 is the last line: in a picture of 4 lines, row 1 is at index 4 - 1 - 1 = 2. The
    // position must lie inside the picture.
    const std::size_t line_index = picture.size() - 1 - static_cast<std::size_t>(pos.row);
    std::vector<std::string> cells = tokens(picture[line_index]);
    cells[static_cast<std::size_t>(pos.col)] = token;
    std::string line;
    for (const std::string& cell : cells) {
        line += (line.empty() ? "" : " ") + cell;
    }
    picture[line_index] = line;
    return picture;
}

std::string BoardText::text() const {
    if (has_target_) {
        return level_.text();
    }
    // A level without targets is won by its first settle; a board without its own target plays on.
    LevelText level = level_;
    // The key goes to the copy, so this object stays unchanged and a real target can still be
    // added after a call.
    return level.key("target_score", kUnreachableScore).text();
}
