#pragma once
// The level scene's dialogs sheet: the pause dialog (its frame with the title, the close, home and resume
// buttons, the sound and music switches on and off), the leave question (its frame, the retry button, the
// heart of the life it costs, the light behind it) and the continue offer (its frame, the three titles and
// offers by fail reason, the play-on buttons for coins and for a video, the skip and free-coin buttons).
// Sizes are layout points of the 1080-wide screen.

#include "tools/art/SheetPacker.h"

namespace art {

class DialogSheet {
public:
    static void fill(SheetPacker& sheet);

private:
    static void frames(SheetPacker& sheet);
    static void pauseButtons(SheetPacker& sheet);
    static void continueOffers(SheetPacker& sheet);
    static void continueButtons(SheetPacker& sheet);
};

}  // namespace art
