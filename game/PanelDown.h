#pragma once
// The bottom tool panel of a level in play: the three booster tools and the charge meter, in the level
// scene's layout under "node_panel_down".

class LayerGame;

namespace engine {
class Node;
}  // namespace engine

class PanelDown {
public:
    static constexpr const char* kRootName = "node_panel_down";
    // Tag of the charge bar's running animation.
    static constexpr int kChargeBarTag = 88001;

    explicit PanelDown(LayerGame* owner);

    // Refreshes the three tool items and the charge bar.
    void of_refresh();
    // Runs the charge bar to the player's charge.
    void of_refresh_charge();

    LayerGame* owner = nullptr;
    engine::Node* root = nullptr;  // "node_panel_down"
};
