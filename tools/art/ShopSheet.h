#pragma once
// The shop's and the reward dialogs' sheet: the coin shop's banner, rows, coin stacks, packs and price button,
// the sale offers' frames, the purchase's progress ring, the buy-lives and buy-booster frames and buttons, the
// award items' icons, the rate dialog, the spin wheel with its eight slots, and the seven-day login's frame,
// boxes, marks and buttons. Sizes are layout points of the 1080-wide screen.

#include "tools/art/SheetPacker.h"

namespace art {

class ShopSheet {
public:
    static void fill(SheetPacker& sheet);

private:
    static void shop(SheetPacker& sheet);
    static void dialogs(SheetPacker& sheet);
    static void icons(SheetPacker& sheet);
    static void wheel(SheetPacker& sheet);
    static void sevenDay(SheetPacker& sheet);
};

}  // namespace art
