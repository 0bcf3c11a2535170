#pragma once
// The pieces sheet: the faces "f0.png" to "f7.png", their specials (row, column, bomb, fish and its swim
// frame, timer bomb, egg, luck), the colour bomb and the wheel, the goods, the marks laid over pieces (added
// time and moves, timer numbers, the colour change, collect targets, the line shimmer, coins) and the
// target and tool icons drawn from them.

#include "tools/art/SheetPacker.h"

namespace art {

class PieceSheet {
public:
    static constexpr int kLargestTimerNumber = 50;

    static void fill(SheetPacker& sheet);

private:
    static void faces(SheetPacker& sheet);
    static void specials(SheetPacker& sheet);
    static void goods(SheetPacker& sheet);
    static void marks(SheetPacker& sheet);
    static void icons(SheetPacker& sheet);
};

}  // namespace art
