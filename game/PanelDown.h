#pragma once
// The bottom tool panel of a level in play, in the level scene's layout under "node_panel_down": the three
// booster tools ("hammer", "bomb", "same"), armed or disarmed by taps and bought when used up, the charge meter
// that the board fills, and the video gift box that the board drops into the panel. The tools are the player's
// MagicTool records: each draws its own widget; the panel binds the widgets and decides what a tap does.

#include <cstdint>
#include <string>

class LayerGame;

namespace engine {
class Node;
class ProgressTimer;
}  // namespace engine

class PanelDown {
public:
    static constexpr const char* kRootName = "node_panel_down";
    // Tag of the charge bar's running animation.
    static constexpr int kChargeBarTag = 88001;
    static constexpr const char* kVideoPlace = "n_video_gaming_box";
    static constexpr const char* kVideoBoxButton = "button_video_box_gaming";
    // The special piece of a charge kind that has no picture of its own.
    static constexpr int kWheelKind = 7;
    static constexpr int kToolCount = 3;

    // Builds the panel in the scene's layout and shows the tools and the charge.
    explicit PanelDown(LayerGame* owner);
    // The tools outlive the layout: those still drawn by this panel's widgets forget them.
    ~PanelDown();
    PanelDown(const PanelDown&) = delete;
    PanelDown& operator=(const PanelDown&) = delete;

    void of_init();
    // Refreshes the three tools' widgets, then the charge bar. Called after a tool was bought or applied.
    void of_refresh();
    // The tap on a tool's "button_magic_for_touch": arms, disarms or buys the tool.
    void on_magic(const std::string& name);
    void of_init_charge();
    // Runs the charge bar to the player's charge; nothing when the level needs no charge.
    void of_refresh_charge();
    // The tap on the gift box: starts its video.
    void on_video_box();
    // Polls the gift box's video every 0.1 s and grants its reward.
    void of_check_video_box();
    // Opens the pause dialog; nothing binds it.
    void on_pause();
    // The frame of the charge special's icon for the charge kind and colour; a kind without a picture of its
    // own is rewritten to the wheel.
    static std::string of_charge_icon_frame(std::int32_t& kind, std::int32_t colour);

    LayerGame* owner = nullptr;
    engine::Node* panel = nullptr;               // "node_panel_down"
    engine::ProgressTimer* charge_bar = nullptr;  // made from "sp_charge_progressbar_demo"
    engine::Node* fire_node = nullptr;           // "node_fire_progress", turned with the fill
    engine::Node* widgets[kToolCount] = {};      // the widgets given to "hammer", "bomb" and "same"

private:
    void of_grant_video_box();
};
