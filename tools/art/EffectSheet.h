#pragma once
// The effects sheet: the white flash squares, the turning coin, the timer bomb's blast, the cell light and
// the eight-frame bursts of each piece colour ("movie_f" + colour + "_0000" + frame + ".png").

#include "tools/art/SheetPacker.h"

namespace art {

class EffectSheet {
public:
    static constexpr int kBurstFrames = 8;
    static constexpr int kCoinFrames = 10;

    static void fill(SheetPacker& sheet);
};

}  // namespace art
