#pragma once
// The win-streak treasure's progress: the five boxes (those already passed are disabled), the fifteen
// steps lit by the streak, and the event's countdown, refreshed every second. Its buttons only close it; it
// reports nothing.

#include "common/DialogPub.h"

class DialogBoxTreasureShow : public DialogPub {
public:
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_box_treasure/layer_box_treasure_show.csb";
    static constexpr int kOpenEndFrame = 50;
    static constexpr float kRefreshSeconds = 1;

    static DialogBoxTreasureShow* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
    // Writes the time left and runs again a second later, for as long as the dialog exists.
    void of_refresh_time();

private:
    void show_boxes_and_steps();
};
