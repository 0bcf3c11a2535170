#pragma once
// The in-level panels' own sheet, besides UiSheet: the pictures of the skeletons they show (the top display's
// girl, the story minigame's duck and green rabbit), the story scenes' parts (fire, drilling car, big ice,
// cages, buckets, water, hammer, progress bar), the coin counter's plate and the gift box's "GET" badge; with
// the story backdrops and the ice particle's texture, which the game loads as files. Sizes are layout points
// of the 1080-wide screen; tools/layouts_panels.py places them.

#include "engine/Bitmap.h"
#include "tools/art/SheetPacker.h"

#include <functional>
#include <vector>

namespace art {

class PanelSheet {
public:
    // A picture the game loads by its file name.
    struct File {
        const char* path;
        std::function<engine::Bitmap()> paint;
    };

    static void fill(SheetPacker& sheet);
    static std::vector<File> files();

private:
    static void skeletons(SheetPacker& sheet);
    static void storyParts(SheetPacker& sheet);
    static void storyProps(SheetPacker& sheet);
};

}  // namespace art
