#pragma once
// The whole level model the manager built at a level start, as one text: the board of the main and the
// hidden level text cell by cell, the targets, the refill ratios and the limits. Two level starts that built
// the same model give the same text.

#include <string>

std::string levelModelText();
