/*
 * Sells one booster, named by the hand-over text, for coins. of_init_ui looks up its price and
 * amount and shows its icon; on_buy_magic then either opens the coin shop or adds the tools, takes
 * the coins, saves and reports. A purchase does not close the dialog, so the player can buy
 * repeatedly. Coins and tools are shared through g->items.
 */
#include "meta/DialogBuyMagic.h"

#include "common/DialogListener.h"
#include "common/PUI.h"
#include "engine/JumpBy.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "menu/PanelCoinPub.h"
#include "meta/DialogBuyCoins.h"
#include "meta/TrackManager.h"

#include <cstdlib>

namespace {

const char* const kBuySound = "tovelbraskquorp_sound/sound_buy_magic.mp3";
const char* const kClickSound = "tovelbraskquorp_sound/sound_button_clicked.mp3";
const char* const kOfferedBoosters[] = {"beforelineline", "beforebombbomb", "beforesame"};
constexpr int kCoinPanelZOrder = 99;

}  // namespace

DialogBuyMagic* DialogBuyMagic::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogBuyMagic>(parent, z_order, listener);
}

// The draw runs from 0 to 0.9999, so a chance of 0 never opens the offer, 1 passes every draw, and
// 0.25 passes 2500 of the 10000 values.
void DialogBuyMagic::of_show_buymagic_dialog(engine::Node* parent, DialogListener* listener, float chance) {
    const float r = static_cast<float>(std::rand() % 10000) / 10000.0f;
    if (r >= chance) {
        return;
    }
    // The 3 must match the number of offered boosters.
    g->hand_over = kOfferedBoosters[std::rand() % 3];
    if (make(parent, kOfferZOrder, listener) != nullptr) {
        // Counts towards the limit on unforced offers in DialogBuyCoins, though that limit is not
        // checked here.
        ++g->sale_dialogs_shown;
    }
}

void DialogBuyMagic::of_init_ui() {
    booster = g->hand_over;
    // Without a tool, price and buy_count keep their previous values.
    if (const MagicTool* tool = g->items->of_get_magic(booster)) {
        price = tool->price;
        buy_count = tool->buy_count;
    }
    of_load_ui(kLayout, kOpenEndFrame);
    exit_frame = kExitFrame;
    of_bind_button("button_close", [this](engine::Node*) { on_close(); });
    of_add_key_listener("button_close", [this](engine::Node*) { on_close(); });
    of_bind_button("button_buy", [this](engine::Node*) { on_buy_magic(); });
    for (const auto& tool : g->items->tools) {
        PUI::of_find_by_name_set_visible(this, "icon_" + tool->name, tool->name == booster);
    }
    PUI::of_find_by_name_textbmfont_set_text(this, "label_price", std::to_string(price));
    if (engine::Node* light = PUI::of_find_by_name(this, "sp_sunlight_back")) {
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(10, 360)));
    }
    if (PanelCoinPub* panel = PanelCoinPub::make(this, kCoinPanelZOrder, nullptr)) {
        panel->of_hide_node_other();
        panel->of_hide_test_buttons();
        panel->setName("panel_pub_coin");
    }
}

void DialogBuyMagic::on_buy_magic() {
    PlayerItems& items = *g->items;
    if (items.coins < price) {
        // The hand-over text may still hold the booster's name, so the shop is asked for
        // explicitly.
        g->hand_over = DialogBuyCoins::kShopKind;
        DialogBuyCoins::make(this, kShopZOrder, nullptr);
        return;
    }
    // An unknown name would sell the first tool: the name shown is the one bought.
    MagicTool* tool = items.of_get_magic(booster);
    if (tool == nullptr || tool->name != booster) {
        return;
    }
    tool->of_add(buy_count);
    items.coins -= price;
    // Saved only after both the tools and the coins have changed, and before the listener hears of
    // it.
    items.of_save();
    g->play_sound(kBuySound);
    g->track->of_track_money1_use(booster, buy_count, price);
    if (listener != nullptr) {
        listener->doDialogAction(nullptr, DIALOG_ACTION_MAGIC_BOUGHT);
    }
    of_play_bought_effects();
}

void DialogBuyMagic::of_play_bought_effects() {
    engine::Node* icon = PUI::of_find_by_name(this, "icon_" + booster);
    if (icon != nullptr) {
        const engine::Size& size = icon->getContentSize();
        // The movie behind the icon from an earlier purchase is removed first, so repeated buying
        // does not stack them.
        if (engine::Node* old = icon->getChildByName(kBelowName)) {
            old->removeFromParent();
        }
        // Depth -1 puts this movie behind the icon's own picture; the second one, at depth 1,
        // plays in front.
        engine::Node* below =
            PUI::of_create_movie_by_csb_once(icon, kBelowMovie, size.width / 2, size.height / 2, -1, 1);
        below->setName(kBelowName);
        PUI::of_create_movie_by_csb_once(icon, kAboveMovie, size.width / 2, size.height / 2, 1, 1);
    }
    if (engine::Node* count = PUI::of_find_by_name(this, "sp_count")) {
        // A jump with no displacement: the count hops 20 units up and lands where it started
        // within 0.3 s.
        count->runAction(engine::JumpBy::create(0.3f, engine::Vec2(0, 0), 20, 1));
    }
}

void DialogBuyMagic::on_close() {
    g->play_sound(kClickSound);
    if (listener != nullptr) {
        // The dialog passes itself as sender, and the listener has to close it, since this branch
        // does not.
        listener->doDialogAction(this, DIALOG_ACTION_BUY_MAGIC_CLOSED);
    } else {
        // Nobody would close it.
        of_close();
    }
}
