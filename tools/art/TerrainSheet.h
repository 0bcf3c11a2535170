#pragma once
// The terrain sheet: the two checkerboard tiles, the board's outline (outer corners, half-edge bars, inner
// corners), the walls between cells, the exit marker, the road pieces, the portal door, the tutorial's hand
// and the blank "batch_back_128.png".
// Outline pictures lie outside the cells they border, so the tiles stay whole; each is drawn for a
// 128-pixel cell and anchored as the board places it (an outer corner reaches from the cell's centre past
// its corner, a bar runs half an edge just outside it).

#include "tools/art/SheetPacker.h"

namespace art {

class TerrainSheet {
public:
    // How far the outline reaches outside the cells.
    static constexpr int kBorder = 12;

    static void fill(SheetPacker& sheet);

private:
    static void tiles(SheetPacker& sheet);
    static void outline(SheetPacker& sheet);
    static void roads(SheetPacker& sheet);
    static void doorAndHand(SheetPacker& sheet);
};

}  // namespace art
