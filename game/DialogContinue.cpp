#include "game/DialogContinue.h"

#include "common/DialogListener.h"
#include "common/PUI.h"
#include "manager/TovelManager.h"

namespace {

constexpr const char* kClickSound = "tovelbraskquorp_sound/sound_button_clicked.mp3";

// The title and price picture of each fail reason.
struct ReasonNodes {
    const char* reason;
    const char* title;
    const char* price;
};
constexpr ReasonNodes kReasons[] = {
    {"fail_moves_out", "sp_title_outmove", "sp_coin_5m"},
    {"fail_time_out", "sp_title_outtime", "sp_coin_20s"},
    {"fail_bug_escape", "sp_title_bug_escape", "sp_coin_killbug"},
};

}  // namespace

DialogContinue* DialogContinue::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogContinue>(parent, z_order, listener);
}

void DialogContinue::of_init_ui() {
    busy = false;
    gift.clear();
    fail_reason = g->hand_over;
    // Not kept as the dialog's layout: closing removes the dialog at once.
    engine::Node* root = PUI::of_create_dialog(this, kLayout, 0, g->ui_scale, kOpenEndFrame);
    g->of_set_ui_by_country(root);
    root->setName("dialog_continue_csb");
    of_bind_button("button_close", [this](engine::Node*) { on_exit(); });
    of_add_key_listener("button_close", [this](engine::Node*) { on_exit(); });
    PUI::of_find_by_name_set_visible(this, "button_goon_video", false);
    for (const ReasonNodes& nodes : kReasons) {
        const bool shown = fail_reason == nodes.reason;
        PUI::of_find_by_name_set_visible(this, nodes.title, shown);
        PUI::of_find_by_name_set_visible(this, nodes.price, shown);
    }
    PUI::of_find_by_name_set_visible(this, "goon_bomb_gift", gift == "goon_bomb");
    // Prices, payments and the free-coin video come with the continue offer.
}

void DialogContinue::on_exit() {
    busy = true;
    if (listener != nullptr) {
        listener->doDialogAction(this, DIALOG_ACTION_CONTINUE_DECLINED);
    }
    g->play_sound(kClickSound);
}

void DialogContinue::of_give_up() {
    if (listener != nullptr) {
        listener->doDialogAction(this, DIALOG_ACTION_CONTINUE_DECLINED);
    } else {
        of_close();
    }
    g->play_sound(kClickSound);
}
