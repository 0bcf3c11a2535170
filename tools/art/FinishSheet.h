#pragma once
// The level end's sheet: the win and the fail dialog (frames, titles, the coin award's plate, the player's
// coin plate with its plus button, the next button, the lost life), the star box with its bar, the video gift
// box offer, the reward ladder's gift with its box, the treasure and the photo piece frames with their
// buttons, and the small star the effects throw. Sizes are layout points of the 1080-wide screen.

#include "tools/art/SheetPacker.h"

namespace art {

class FinishSheet {
public:
    static void fill(SheetPacker& sheet);

private:
    static void resultDialogs(SheetPacker& sheet);
    static void starBox(SheetPacker& sheet);
    static void gifts(SheetPacker& sheet);
};

}  // namespace art
