/*
 * Shows the invitation and leads both ways of answering it into on_continue.
 */
#include "meta/DialogRankStart.h"

#include "common/DialogListener.h"
#include "manager/TovelManager.h"
#include "meta/Competition.h"

DialogRankStart* DialogRankStart::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogRankStart>(parent, z_order, listener);
}

void DialogRankStart::of_init_ui() {
    of_load_ui(kLayout, kOpenEndFrame);
    exit_frame = kExitFrame;
    of_bind_button("button_continue", [this](engine::Node*) { on_continue(); });
    of_add_key_listener("button_continue", [this](engine::Node*) { on_continue(); });
}

void DialogRankStart::on_continue() {
    // The race is started before the listener is told, so that whatever the listener goes on to do
    // finds it already started.
    g->competition->of_start(g->level);
    if (listener != nullptr) {
        listener->doDialogAction(nullptr, DIALOG_ACTION_RANK_START_CLOSED);
    }
    of_close();
}
