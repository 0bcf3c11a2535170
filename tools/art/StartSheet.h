#pragma once
// The level start's sheet: the frames of the booster dialog and of the targets panel (each with its title
// banner), the play buttons (plain and after a video) and the pointing hand of the try-a-booster hint. Sizes
// are layout points of the 1080-wide screen.

#include "tools/art/SheetPacker.h"

namespace art {

class StartSheet {
public:
    static void fill(SheetPacker& sheet);
};

}  // namespace art
