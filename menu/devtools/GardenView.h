#pragma once
// The test view of a large garden map: a scroll view as large as the screen over a grid of 9 x 9 garden
// tiles, 1000 units apart. Added over the home layer by hand during development. Developer builds only.

namespace engine {
class Node;
}

class GardenView {
public:
    static constexpr const char* kLayout = "home_test_map_big/layer_home_garden.csb";
    static constexpr const char* kTile = "home_test_map_big/home_background__01.png";
    static constexpr const char* kScrollView = "scrollview_main";
    static constexpr int kZOrder = 900;
    static constexpr int kTilesPerRow = 9;
    static constexpr float kTileSpacing = 1000;

    // Adds the view to the home layer at (0, 0); answers it, or null when the layout cannot be loaded.
    static engine::Node* of_show_test_garden_map(engine::Node* home_layer);
};
