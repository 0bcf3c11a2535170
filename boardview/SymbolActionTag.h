#pragma once
// The tags that a piece sprite's animations carry, so that a new animation can stop the running ones.

enum SymbolActionTag : int {
    TAG_DOWN = 10000,          // drop along a recorded path
    TAG_JUMP = 10001,          // shuffle jump to a new cell
    TAG_WOBBLE = 11001,        // a special piece is made on the cell
    TAG_PUSH = 20001,          // pushed away from a blast
    TAG_HINT_WOBBLE = 20002,   // the board's idle hint
    TAG_MOVE = 30001,          // move to a point
    TAG_MOVE_PULSE = 30002,    // the scale pulse of that move
    TAG_MOVE_BACK = 30009,     // a swap that goes there and back
    TAG_SHAKE_SMALL = 30050,   // a refused swipe
    TAG_LANDING = 40001,       // the squash at the end of a fall
    TAG_SHAKE = 180001,        // rotation shake under a same-colour beam
};
