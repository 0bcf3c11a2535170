#pragma once
// The strip of player status over the level map and the booster dialogs: coins, lives with the time to the
// next life, the free-spin countdown and the buttons of the sale offer, the ranking race, the win-streak
// treasure, the star award box and the photo album, each shown while it runs. It refreshes every 0.2 s and
// passes every report of the dialogs it opened on to its own listener as code 19.

#include "common/DialogListener.h"
#include "common/DialogPub.h"
#include "engine/Geometry.h"

#include <string>

class PanelCoinPub : public DialogPub, public DialogListener {
public:
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_2021/panel_ui_pub_info.csb";
    static constexpr const char* kClickSound = "tovelbraskquorp_sound/sound_button_clicked.mp3";
    static constexpr const char* kNotYetToast = "Pass more levels to get rewards.";
    static constexpr float kRefreshSeconds = 0.2f;
    static constexpr int kDialogZOrder = 999;

    static PanelCoinPub* make(engine::Node* parent, int z_order, DialogListener* listener);

    // Not an open dialog and no opening sound: only the ladders and the layout.
    bool init() override;
    void of_init_ui() override;

    void on_add_coin();
    void on_add_life();
    void on_spin();
    void on_discount();
    void on_competition();
    void on_treasure();
    void on_awardbox(engine::Node* button);
    void on_photoes();
    void of_test(const std::string& kind);

    void of_refresh();
    void of_refresh_coin();
    void of_refresh_award_box();
    void of_timing();
    void of_hide_node_other();
    void of_hide_test_buttons();
    void of_add_coin_show(std::int64_t amount);
    void doDialogAction(DialogPub* from, DialogAction action) override;

    // "%01d:%02d:%02d" from an hour on, else "%01d:%02d"; 0 below 0.
    static std::string of_race_time_text(std::int64_t seconds);

    engine::Node* panel_parent = nullptr;     // where the shop and the buy-lives dialog open; not owned
    DialogListener* panel_listener = nullptr;  // told code 19 of every report; may be null
    engine::Node* layout_root = nullptr;
    engine::Vec2 button_slots[3];  // "button_competition", "button_treasure", "button_discount_show" as loaded

private:
    void of_refresh_lives();
    void of_refresh_race();
    void of_layout_activity_buttons();
};
