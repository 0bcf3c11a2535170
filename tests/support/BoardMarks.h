#pragma once
// Pictures of what the board logic marked, laid out like a BoardText picture: top row first, one
// token per cell separated by spaces, "." where nothing is marked.

#include "level/LevelScreen.h"

#include <string>
#include <vector>

namespace BoardMarks {

// Each cell's clear causes in order, one character each (1..9, then a, b, c for 10, 11, 12).
std::vector<std::string> causes(const LevelScreen& screen);
// The special each cell gets from this round's match shapes.
std::vector<std::string> kinds(const LevelScreen& screen);
// Cells whose clear record has footcloth_spread, as "f".
std::vector<std::string> footcloth(const LevelScreen& screen);

}  // namespace BoardMarks
