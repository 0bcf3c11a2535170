#pragma once
// The level scene's sheet: the top display (its plate, the level, score and moves plates, the targets'
// plate and slots with their check mark, the star bottle of the three progress stages, the pause button),
// the bottom tool panel (its plate, the three tool buttons, the selection ring, the count and buy badges,
// the lock, the charge meter's frame, ring and spark) and the scene's own buttons. Sizes are layout points
// of the 1080-wide screen; tools/make_layouts.py places the pictures and the labels over them.

#include "tools/art/SheetPacker.h"

namespace art {

class UiSheet {
public:
    // The number on the level and score plates stands this far below the plate's centre, under the caption.
    static constexpr int kCaptionDrop = 16;

    static void fill(SheetPacker& sheet);

private:
    static void topPanel(SheetPacker& sheet);
    static void targets(SheetPacker& sheet);
    static void bottomPanel(SheetPacker& sheet);
    static void toolIcons(SheetPacker& sheet);
    static void sceneButtons(SheetPacker& sheet);
};

}  // namespace art
