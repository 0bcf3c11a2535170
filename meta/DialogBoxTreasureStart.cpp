/*
 * Turns one tap into three steps in a fixed order: start the event, tell the listener, close the
 * dialog.
 */
#include "meta/DialogBoxTreasureStart.h"

#include "common/DialogListener.h"
#include "manager/TovelManager.h"
#include "meta/BoxTreasure.h"

DialogBoxTreasureStart* DialogBoxTreasureStart::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogBoxTreasureStart>(parent, z_order, listener);
}

void DialogBoxTreasureStart::of_init_ui() {
    of_load_ui(kLayout, kOpenEndFrame);
    // No exit animation: closing removes the dialog at once.
    ui_root = nullptr;
    of_bind_button("button_start_treasure", [this](engine::Node*) { on_start(); });
    // The base plays the opening sound.
    g->of_track_function("n_treasure_start");
}

void DialogBoxTreasureStart::on_start() {
    // Comes before the report, so a listener that reads the treasure while handling it finds the
    // event already started.
    g->box_treasure->of_start_event();
    if (listener != nullptr) {
        listener->doDialogAction(nullptr, DIALOG_ACTION_TREASURE_START_CLOSED);
    }
    of_close();
}
