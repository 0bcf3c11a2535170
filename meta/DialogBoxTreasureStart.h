#pragma once
// Offers the win-streak treasure event: its one button starts the event, reports 27 with no sender and
// removes the dialog. The back key is not bound.

#include "common/DialogPub.h"

class DialogBoxTreasureStart : public DialogPub {
public:
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_box_treasure/dialog_box_treasure_start.csb";
    static constexpr int kOpenEndFrame = 50;

    static DialogBoxTreasureStart* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
    void on_start();
};
