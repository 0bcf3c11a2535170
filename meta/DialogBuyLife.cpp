/*
 * Shows the player's lives and sells a full refill. of_timing is the one place that writes the
 * labels and button states; it runs once at opening and then on a schedule, so a purchase or a
 * returned life appears without further calls. The lives and coins live in g->items, shared with
 * the coin shop, while closed_ stops a second purchase or close during the exit.
 */
#include "meta/DialogBuyLife.h"

#include "common/PUI.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/DialogBuyCoins.h"
#include "meta/TrackManager.h"

#include <string>

namespace {

const char* const kClickSound = "tovelbraskquorp_sound/sound_button_clicked.mp3";
const char* const kRefreshKey = "dialog_buy_life_timing";

}  // namespace

DialogBuyLife* DialogBuyLife::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogBuyLife>(parent, z_order, listener);
}

void DialogBuyLife::of_init_ui() {
    closed_ = false;
    of_load_ui(kLayout, kOpenEndFrame);
    exit_frame = kExitFrame;
    of_bind_button("button_close", [this](engine::Node*) { on_close(); });
    of_bind_button("button_close_unneed", [this](engine::Node*) { on_close(); });
    of_add_key_listener("button_close", [this](engine::Node*) { on_close(); });
    of_bind_button("button_buy", [this](engine::Node*) { on_buy(); });
    if (engine::Node* light = PUI::of_find_by_name(this, "sp_sunlight_back")) {
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(10, 360)));
    }
    // Called directly so the texts are right before the first scheduled tick.
    of_timing();
    schedule([this](float) { of_timing(); }, kRefreshKey, kRefreshSeconds);
}

void DialogBuyLife::of_timing() {
    PlayerItems& items = *g->items;
    items.of_refresh_life();
    const bool unlimited = items.is_life_unlimited();
    // Unlimited lives count as full even when the number is below the maximum, so no refill is
    // offered then.
    const bool full = items.lives >= items.max_lives || unlimited;
    PUI::of_find_by_name_set_visible(this, "sp_text_unlimited", unlimited);
    PUI::of_find_by_name_set_visible(this, "button_close_unneed", full);
    PUI::of_find_by_name_set_visible(this, "sp_text_unneed", full);
    PUI::of_find_by_name_set_visible(this, "sp_text_nextlife", !full);
    // While the dialog leaves its buttons stay disabled.
    if (!closed_) {
        PUI::of_find_by_name_set_enable(this, "button_buy", !full);
    }
    PUI::of_find_by_name_textbmfont_set_text(this, "label_life_count",
                                             unlimited ? std::string("T") : std::to_string(items.lives));
    PUI::of_find_by_name_textbmfont_set_text(this, "label_life_time", items.of_get_life_second_string(g->language));
}

void DialogBuyLife::on_buy() {
    if (closed_) {
        return;
    }
    PlayerItems& items = *g->items;
    if (items.coins < kRefillPrice) {
        // The shop opens as a child with no listener. This dialog stays underneath, and the player
        // taps buy again once there are enough coins.
        DialogBuyCoins::make(this, kShopZOrder, nullptr);
        return;
    }
    items.coins -= kRefillPrice;
    items.lives = items.max_lives;
    // Refreshed after the lives are set and before the save, so what is saved matches the refilled
    // state.
    items.of_refresh_life();
    items.of_save();
    on_close();
    g->track->of_track_money1_use("buy_life", 1, kRefillPrice);
}

void DialogBuyLife::on_close() {
    if (closed_) {
        return;
    }
    // Also keeps of_timing from enabling the buy button again during the exit.
    closed_ = true;
    of_close();
    g->play_sound(kClickSound);
}
