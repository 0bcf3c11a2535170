/*
 * Collects keys, sections and help entries in three lists and renders them in text(). Top keys
 * come first, then the screen block with its sections, then a help block if there are entries.
 * Entries keep the order in which they were added, and adding a name again appends a second record
 * instead of replacing the first.
 */
#include "tests/support/LevelText.h"

namespace {

// The same tag opens and closes a value: row_count with 8 gives "[row_count]8[row_count]" and a
// line break.
std::string record(const std::string& name, const std::string& value) {
    return "[" + name + "]" + value + "[" + name + "]\n";
}

bool has(const std::vector<std::pair<std::string, std::string>>& records, const std::string& name) {
    for (const auto& entry : records) {
        if (entry.first == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

LevelText::LevelText(int rows, int columns, int colors) : rows_(rows), columns_(columns) {
    key("row_count", std::to_string(rows));
    key("column_count", std::to_string(columns));
    key("color_count", std::to_string(colors));
}

LevelText& LevelText::key(const std::string& name, const std::string& value) {
    keys_.emplace_back(name, value);
    return *this;
}

LevelText& LevelText::section(const std::string& name, const std::string& value) {
    sections_.emplace_back(name, value);
    return *this;
}

LevelText& LevelText::help(const std::string& name, const std::string& value) {
    help_.emplace_back(name, value);
    return *this;
}

std::string LevelText::text() const {
    std::string result;
    for (const auto& entry : keys_) {
        result += record(entry.first, entry.second);
    }
    // Without a map of its own, a board of 2 rows and 3 columns gets the lines "111" and "111",
    // all cells playable.
    std::string screen = has(sections_, "map") ? "" : record("map", "\n" + grid(rows_, columns_, "1") + "\n");
    for (const auto& entry : sections_) {
        screen += record(entry.first, "\n" + entry.second + "\n");
    }
    result += record("screen", "\n" + screen);
    if (!help_.empty()) {
        std::string block;
        for (const auto& entry : help_) {
            block += record(entry.first, entry.second);
        }
        result += record("help", "\n" + block);
    }
    return result;
}

std::string LevelText::grid(int rows, int columns, const std::string& cell, const std::string& separator) {
    return grid_with(rows, columns, cell, separator, {});
}

// Each change is ((row, column), text), and the last one for a cell wins. With 2 rows, 3 columns,
// cell "0", separator "," and the change ((0, 1), "5"), the lines are "0,0,0" and "0,5,0".
std::string LevelText::grid_with(int rows, int columns, const std::string& cell, const std::string& separator,
                                 const std::vector<std::pair<std::pair<int, int>, std::string>>& changes) {
    std::string text;
    for (int row = rows - 1; row >= 0; --row) {
        for (int col = 0; col < columns; ++col) {
            std::string value = cell;
            for (const auto& change : changes) {
                if (change.first.first == row && change.first.second == col) {
                    value = change.second;
                }
            }
            text += (col > 0 ? separator : "") + value;
        }
        text += row > 0 ? "\n" : "";
    }
    return text;
}
