#pragma once
// What a queued special-piece effect does; the kind code of a ToolNeed.

enum ToolNeedKind : int {
    NEED_NONE = 0,         // not chosen yet, or the emptied colour bomb + colour bomb record
    NEED_ROW_LINE = 1,
    NEED_COL_LINE = 2,
    NEED_LINE_CROSS = 3,   // line + line: the cells were marked when the pair was made
    NEED_BOMB = 4,         // 3 x 3
    NEED_FISH_BLAST = 5,   // the four neighbours
    NEED_BIG_BOMB = 6,     // 5 x 5
    NEED_THREE_ROWS = 7,
    NEED_THREE_COLS = 8,
    NEED_SAME = 9,         // colour bomb: every target is hit
    NEED_SAME_LINE = 10,   // targets become line pieces
    NEED_SAME_BOMB = 11,   // targets are hit or become bombs
    NEED_SAME_SAME = 12,   // the whole board; kept in LevelScreen::same_same_need only
    NEED_FISH = 13,        // 13..16 are the fish kinds; nothing makes 16
    NEED_FISH_BOMB = 14,
    NEED_FISH_LINE = 15,
    NEED_SAME_FISH = 17,   // targets become fish
    NEED_WHEEL = 18,       // 18..23: prize-wheel runs, run at the end of the turn
    NEED_WHEEL_LINE = 19,
    NEED_WHEEL_BOMB = 20,
    NEED_WHEEL_SAME = 21,
    NEED_WHEEL_FISH = 22,
    NEED_WHEEL_WHEEL = 23,
};
