#pragma once
// The activities' dialogs, in two sheets: the ranking race's start and result frames, rows, medals, avatars
// and prize boxes with the win streak's frames, treasure boxes and steps; and the snowman's frame, bar, gift
// boxes and their messages and its still picture with the photo album's page, card, gifts and book. Sizes
// are layout points of the 1080-wide screen, the album's of its 480-wide page.

#include "tools/art/SheetPacker.h"

namespace art {

class ActivitySheet {
public:
    static void fillRankingAndStreak(SheetPacker& sheet);
    static void fillSnowmanAndAlbum(SheetPacker& sheet);

private:
    static void ranking(SheetPacker& sheet);
    static void rankingRows(SheetPacker& sheet);
    static void snowman(SheetPacker& sheet);
    static void streak(SheetPacker& sheet);
    static void album(SheetPacker& sheet);
};

}  // namespace art
