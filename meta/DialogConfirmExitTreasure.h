#pragma once
// Warns that leaving the level loses the win streak, showing the box reached: "yes" reports 25 and "no"
// reports 26, each with the dialog as sender when there is a listener. It never closes itself: the
// listener closes it.

#include "common/DialogAction.h"
#include "common/DialogPub.h"

class DialogConfirmExitTreasure : public DialogPub {
public:
    static constexpr const char* kLayout =
        "csb/tovelbraskquorp_ui_box_treasure/dialog_confirm_exit_treasure_box.csb";
    static constexpr int kOpenEndFrame = 40;
    static constexpr int kExitFrame = 115;

    static DialogConfirmExitTreasure* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;

private:
    void report(DialogAction action);
};
