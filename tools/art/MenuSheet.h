#pragma once
// The home screen's, the level map's and the coin panel's sheet: the logo, the loading bar and the home
// buttons; the level buttons with their star, lock and boss states, the current-level marker, the gift icon,
// the map's decorations and its settings buttons; the coin and life plates, the activity buttons of the
// panel and of the bottom row, the award box and the developer's keypad. With the map's and the home
// screen's backdrops, which the game loads as files (a quarter of the screen's size). Sizes are layout points
// of the 1080-wide screen (the keypad's of its 480-wide design); tools/layouts_menu.py places them.

#include "tools/art/SheetPacker.h"

#include <functional>
#include <string>
#include <vector>

namespace art {

class MenuSheet {
public:
    // The winding road of the map, in design points: x at a map height (the level buttons stand on it).
    static float roadX(float y);

    struct File {
        const char* path;
        std::function<engine::Bitmap()> paint;
    };

    static void fill(SheetPacker& sheet);
    static std::vector<File> files();

private:
    static void home(SheetPacker& sheet);
    static void levelButtons(SheetPacker& sheet);
    static void map(SheetPacker& sheet);
    static void coinPanel(SheetPacker& sheet);
    static void activityRow(SheetPacker& sheet);
};

}  // namespace art
