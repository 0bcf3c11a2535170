/*
 * Asks for a rating and lets each showing end just once: every button leads to on_close, where
 * closed_ turns away presses that come while the dialog is leaving.
 */
#include "meta/DialogRate.h"

#include "common/DialogListener.h"
#include "common/PF.h"
#include "common/PFJava.h"
#include "manager/TovelManager.h"

namespace {

const char* const kClickSound = "tovelbraskquorp_sound/sound_button_clicked.mp3";

}  // namespace

DialogRate* DialogRate::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogRate>(parent, z_order, listener);
}

bool DialogRate::is_rated() {
    return PF::read_string(kRatedKey) == "true";
}

void DialogRate::of_init_ui() {
    closed_ = false;
    of_load_ui(kLayout, kOpenEndFrame);
    exit_frame = kExitFrame;
    of_bind_button("button_close", [this](engine::Node*) { on_close(); });
    of_add_key_listener("button_close", [this](engine::Node*) { on_close(); });
    of_bind_button("button_like_it", [this](engine::Node*) { on_likeit(); });
}

void DialogRate::on_likeit() {
    if (closed_) {
        return;
    }
    // What is recorded is the press, before the Java side is called, so is_rated says nothing
    // about a rating really given.
    PF::write_string(kRatedKey, "true");
    PFJava::of_call_static_void("of_rate");
    // closed_ is still false here, so on_close does its full work: report, close and click sound.
    on_close();
}

void DialogRate::on_email() {
    on_likeit();
}

void DialogRate::on_close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    if (listener != nullptr) {
        listener->doDialogAction(nullptr, DIALOG_ACTION_RATE_CLOSED);
    }
    of_close();
    g->play_sound(kClickSound);
}
