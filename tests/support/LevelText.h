#pragma once
// Builds small level texts for tests: the top keys and the sections of the "screen" and "help" blocks.

#include <string>
#include <utility>
#include <vector>

class LevelText {
public:
    // A board of rows x columns with that many colours; every cell playable unless a "map" is given.
    LevelText(int rows, int columns, int colors = 5);

    LevelText& key(const std::string& name, const std::string& value);
    LevelText& section(const std::string& name, const std::string& value);
    LevelText& help(const std::string& name, const std::string& value);
    // The whole level text.
    std::string text() const;

    // A grid text of rows lines of columns copies of cell, joined by separator; top line first.
    static std::string grid(int rows, int columns, const std::string& cell, const std::string& separator = "");
    // The same grid with one cell replaced; row 0 is the last line.
    static std::string grid_with(int rows, int columns, const std::string& cell, const std::string& separator,
                                 const std::vector<std::pair<std::pair<int, int>, std::string>>& changes);

private:
    int rows_;
    int columns_;
    std::vector<std::pair<std::string, std::string>> keys_;
    std::vector<std::pair<std::string, std::string>> sections_;
    std::vector<std::pair<std::string, std::string>> help_;
};
