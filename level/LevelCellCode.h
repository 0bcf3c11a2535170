#pragma once
// The integer code of one cell's content in a level text. The [symbol] grid and the spawn queues share the
// codes but accept different sets of them.

enum LevelCellCode : int {
    CODE_EMPTY = -1,
    // 0..5 colours; 6 and 7 random colours; 8 the colour-bomb holder (every code up to 99 is a SymbolType)
    CODE_HOLDER = 8,
    CODE_STONE = 9,
    CODE_CHOCOLATE = 10,
    CODE_MOVE_STONE = 11,
    CODE_GOODS_12 = 12,
    CODE_GOODS_13 = 13,
    CODE_LAST_SYMBOL = 99,

    CODE_STONE_FAMILY = 900,  // 901..905 stone with 1..5 hit points
    CODE_STONE_HP_1 = 901,
    CODE_STONE_HP_5 = 905,
    CODE_OIL_STONE = 910,
    CODE_STONE_10_BLOCK = 921,  // lower-left corner of a 2 x 2 block
    CODE_STONE_20_BLOCK = 931,

    CODE_CHOCOLATE_FAMILY = 1000,  // 1001, 1002: chocolate with 1 or 2 layers
    CODE_CHOCOLATE_1 = 1001,
    CODE_CHOCOLATE_2 = 1002,

    CODE_MOVE_FAMILY = 1100,  // 1101..1105 move stone with 1..5 hit points
    CODE_MOVE_STONE_1 = 1101,
    CODE_MOVE_STONE_2 = 1102,
    CODE_MOVE_STONE_3 = 1103,
    CODE_MOVE_STONE_4 = 1104,
    CODE_MOVE_STONE_5 = 1105,
    CODE_GHOST = 1120,
    CODE_HARD_MOVE_STONE_1 = 1131,  // 1131..1135, spawn queues only
    CODE_BOTTLE = 1140,

    CODE_TIMER_BOMB = 8000,  // + 100 x colour + countdown, spawn queues only
    CODE_SPECIAL = 9000,     // + 10 x SpecialKind + colour, spawn queues only
};
