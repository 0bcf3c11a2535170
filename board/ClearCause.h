#pragma once
// Why a cell is hit in a clear round; the hit rule of Cell decides what each cause removes.

enum ClearCause : int {
    CAUSE_NONE = 0,           // no hit at all
    CAUSE_HIT = 1,            // ordinary hit: match, tap, hammer, cleared neighbour; the only one that takes goods
    CAUSE_STONE_20_HIT = 2,   // hammer or neighbour hit on a stone_20 block
    CAUSE_LINE = 3,
    CAUSE_BOMB = 4,
    CAUSE_SAME_COLOR = 5,     // same-colour effect, also the double colour bomb's sweep
    CAUSE_FISH = 6,
    CAUSE_FISH_FISH = 7,      // the second cell of fish + fish
    CAUSE_BLOCK_BLAST = 8,    // board-wide blast of a bursting stone_10 block
    CAUSE_SAME_SAME = 9,      // the two cells of colour bomb + colour bomb
    CAUSE_STONE_20_BURST = 10,
    CAUSE_MUSHROOMS = 11,     // all mushrooms break together
    CAUSE_WIND = 12,          // wind sweep
};
