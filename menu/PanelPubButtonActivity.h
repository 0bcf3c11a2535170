#pragma once
// The row of activity buttons at the bottom of the booster and level-end dialogs: the spin wheel, the
// win-streak treasure and the little building, each shown while its activity is available, with their
// countdowns. Its owners find it by its node name.

#include "common/DialogPub.h"

class PanelPubButtonActivity : public DialogPub {
public:
    static constexpr const char* kNodeName = "dialognode_PanelPubButtonActivity";
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_2021/panel_button_down_activity.csb";
    static constexpr int kOpenEndFrame = 50;
    static constexpr float kLayoutRetrySeconds = 0.2f;
    static constexpr float kLabelSeconds = 0.5f;
    // The spin button shows from this level number on.
    static constexpr int kFirstSpinLevel = 5;
    static constexpr int kDialogZStep = 1000;

    static PanelPubButtonActivity* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
    void of_layout_buttons();
    void of_refresh_time_labels();
    void on_spin();
    void on_treasure_button();
    void on_little_building();

    // The x of the i-th of `shown` buttons, beside a level-end dialog or not.
    static float of_button_x(int i, int shown, bool beside_result);
};
