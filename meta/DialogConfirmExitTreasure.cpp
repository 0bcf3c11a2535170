/*
 * Builds the leave prompt from its layout, binds both buttons to report, and picks one box picture
 * from the current treasure stage. A press only passes an action code on to the listener, so
 * without one it does nothing.
 */
#include "meta/DialogConfirmExitTreasure.h"

#include "common/DialogListener.h"
#include "common/PUI.h"
#include "manager/TovelManager.h"
#include "meta/BoxTreasure.h"

#include <string>

DialogConfirmExitTreasure* DialogConfirmExitTreasure::make(engine::Node* parent, int z_order,
                                                           DialogListener* listener) {
    return make_dialog<DialogConfirmExitTreasure>(parent, z_order, listener);
}

void DialogConfirmExitTreasure::of_init_ui() {
    of_load_ui(kLayout, kOpenEndFrame);
    exit_frame = kExitFrame;
    of_bind_button("button_yes", [this](engine::Node*) { report(DIALOG_ACTION_CONFIRM_EXIT_YES); });
    of_bind_button("button_no", [this](engine::Node*) { report(DIALOG_ACTION_CONFIRM_EXIT_NO); });
    engine::Node* message = PUI::of_find_by_name(this, "node_message_confirm_treasure");
    const int stage = g->box_treasure->of_get_stage();
    // Each picture is set to shown or hidden, so stage 2 leaves only sp_box2 showing, and a stage
    // outside 1 to kTopStage leaves none.
    for (int box = 1; box <= BoxTreasure::kTopStage; ++box) {
        PUI::of_find_by_name_set_visible(message, "sp_box" + std::to_string(box), box == stage);
    }
}

void DialogConfirmExitTreasure::report(DialogAction action) {
    if (listener != nullptr) {
        listener->doDialogAction(this, action);
    }
}
