#pragma once
// What swapping (or tapping) two cells does: refused, an ordinary move, or a pair of special pieces.

// The pairs are unordered; a line piece is a row or a column piece alike.
enum SwapAction : int {
    SWAP_NONE = 0,         // refused, the pieces slide back; also a tap on a piece that cannot fire
    SWAP_PLAIN = 1,        // makes a match or moves a line, bomb or fish piece; also a tap on one
    SWAP_LINE_LINE = 2,
    SWAP_BOMB_BOMB = 3,
    SWAP_LINE_BOMB = 4,
    SWAP_SAME_COLOR = 5,   // colour bomb + a colour piece without a special that pairs with it
    SWAP_SAME_LINE = 6,
    SWAP_SAME_BOMB = 7,
    SWAP_SAME_SAME = 8,
    SWAP_FISH_SAME = 9,
    SWAP_FISH_LINE = 10,
    SWAP_FISH_BOMB = 11,
    SWAP_FISH_FISH = 12,
    SWAP_WHEEL_COLOR = 13,  // wheel + a colour piece without a special that pairs with it
    SWAP_WHEEL_LINE = 14,
    SWAP_WHEEL_BOMB = 15,
    SWAP_WHEEL_SAME = 16,
    SWAP_WHEEL_FISH = 17,
    SWAP_WHEEL_WHEEL = 18,
    // Never the answer of a swap: the clear round after a stone block bursts at the end of a turn,
    // which only waits longer at its end.
    SWAP_BLOCK_BURST = 19,
};
