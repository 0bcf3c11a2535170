#pragma once
// The obstacles sheet: jelly of levels 1 to 5 and the jelly-bear frame, locks, oil and moving oil, wind,
// every stone family with its hit points (stones, coloured stones, oil stones, hard stones, mushrooms,
// lotuses, moving, static and hard moving stones, bottles), chocolate, the charge stone's frames, the
// pictures the piece layouts are built from (ghost, mailbox, cake layers, factories, big stones, covering,
// carpet) and the obstacle target icons.

#include "tools/art/SheetPacker.h"

namespace art {

class ObstacleSheet {
public:
    static constexpr int kStoneHitPoints = 5;

    static void fill(SheetPacker& sheet);

private:
    static void jellyAndCovers(SheetPacker& sheet);
    static void stones(SheetPacker& sheet);
    static void movers(SheetPacker& sheet);
    static void layoutParts(SheetPacker& sheet);
    static void targets(SheetPacker& sheet);
};

}  // namespace art
