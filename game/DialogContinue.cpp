/*
 * Builds the continue offer for a lost level, takes the coins and tells the listener what the
 * player chose. of_init_ui fixes the prices and the gift once, and the button handlers work from
 * those values. The busy flag is shared by the handlers: once a payment or a decline has begun,
 * later taps return at once. A paid continue passes through on_wait twice, and the coins leave on
 * the second pass, while a skip is paid and reported in one go. The manager's hand_over text
 * brings the fail reason in and carries the gift out.
 */
#include "game/DialogContinue.h"

#include "common/PF.h"
#include "common/PUI.h"
#include "engine/Button.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/Sequence.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "manager/VideoState.h"
#include "meta/BoxTreasure.h"
#include "meta/DialogAwardShow.h"
#include "meta/DialogBuyCoins.h"
#include "meta/DialogConfirmExitTreasure.h"
#include "meta/TrackManager.h"

#include <vector>

namespace {

constexpr const char* kClickSound = "tovelbraskquorp_sound/sound_button_clicked.mp3";
constexpr int kShopZOrder = 9;
constexpr int kOverDialogZOrder = 999;
constexpr float kVideoPoll = 0.1f;
// The sale offer opens for sure on a (level, fail count) row of the gift-bag table, else by its own chance.
constexpr float kSaleForced = 1;
constexpr float kSaleChance = 0.2f;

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

// The prices by the continues offered in this level; later rows win.
struct PriceRow {
    std::int64_t continue_price;
    std::int64_t skip_price;
    bool bomb_gift;
};
constexpr PriceRow kDefaultPrices = {900, 1800, false};
// These two apply while the matching save key is still empty and fewer than two continues are
// counted in the level.
constexpr std::int64_t kFirstSkipPrice = 1500;
constexpr std::int64_t kFirstContinuePrice = 600;
constexpr PriceRow kSecondContinue = {1200, 2400, true};
constexpr PriceRow kLaterContinue = {1500, 3000, true};

}  // namespace

DialogContinue* DialogContinue::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogContinue>(parent, z_order, listener);
}

void DialogContinue::of_init_ui() {
    busy = false;
    gift.clear();
    // Has to run before the price labels and the bomb picture are set below, since they show its
    // results.
    of_set_prices();
    // Copied because hand_over is reused later: on_freecoins_wait writes the award text into it
    // and on_wait the gift.
    fail_reason = g->hand_over;
    // Not kept as the dialog's layout: closing removes the dialog at once.
    engine::Node* root = PUI::of_create_dialog(this, kLayout, 0, g->ui_scale, kOpenEndFrame);
    g->of_set_ui_by_country(root);
    // doDialogAction finds the panel by this name to hide it.
    root->setName(kRootName);

    of_bind_button("button_close", [this](engine::Node*) { on_exit(); });
    of_add_key_listener("button_close", [this](engine::Node*) { on_exit(); });
    engine::Node* free_coins = of_bind_button("button_freecoins", [this](engine::Node*) { on_freecoins(); });
    PUI::of_node_set_visible(free_coins, g->of_video_can_play(kVideoPlace));
    PUI::of_node_set_visible(of_bind_button("button_goon_coin", [this](engine::Node*) { on_continue_coin(); }), true);
    PUI::of_find_by_name_set_visible(this, "button_goon_video", false);
    of_bind_button("button_jump", [this](engine::Node*) { on_jump(); });
    PUI::of_find_by_name_textbmfont_set_text(this, "label_continue_price", std::to_string(continue_price));
    PUI::of_find_by_name_textbmfont_set_text(this, "label_jump_price", std::to_string(skip_price));
    of_show_fail_reason();
    PUI::of_find_by_name_set_visible(this, "goon_bomb_gift", gift == kBombGift);
    if (engine::Node* light = PUI::of_find_by_name(this, "sp_sunlight_back")) {
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(10, 360)));
    }
    g->of_track_function("n_event_goon_dialog");
    of_offer_sale();
}

// A player who never paid for either sees 600 and 1500; after one paid skip the skip costs 1800
// while the continue stays at 600. From two used continues on, the whole row is replaced, so the
// first-time prices no longer count: 1200 and 2400 with the bomb at two, 1500 and 3000 with the
// bomb above that.
void DialogContinue::of_set_prices() {
    PriceRow prices = kDefaultPrices;
    if (PF::read_string(kSkippedKey).empty()) {
        prices.skip_price = kFirstSkipPrice;
    }
    if (PF::read_string(kContinuedKey).empty()) {
        prices.continue_price = kFirstContinuePrice;
    }
    if (g->continues_used == 2) {
        prices = kSecondContinue;
    } else if (g->continues_used > 2) {
        prices = kLaterContinue;
    }
    continue_price = prices.continue_price;
    skip_price = prices.skip_price;
    gift = prices.bomb_gift ? kBombGift : "";
}

// Goes through all rows so that the pictures of the other reasons are hidden too. A reason without
// a row leaves every title and price picture hidden.
void DialogContinue::of_show_fail_reason() {
    for (const ReasonNodes& nodes : kReasons) {
        const bool shown = fail_reason == nodes.reason;
        PUI::of_find_by_name_set_visible(this, nodes.title, shown);
        PUI::of_find_by_name_set_visible(this, nodes.price, shown);
    }
}

void DialogContinue::of_offer_sale() {
    bool forced = false;
    for (const std::vector<int>& row : g->gift_bag_need_fail_times) {
        // A row {12, 3} forces the offer on level 12 at fail count 3. Rows with fewer than two
        // numbers are skipped, and one matching row is enough.
        forced = forced || (row.size() >= 2 && row[0] == g->level && row[1] == g->fail_count);
    }
    // From the second used continue on, even a matching row falls back to the 0.2 chance.
    forced = forced && g->continues_used <= 1;
    DialogBuyCoins::of_show_sale_dialog(this, nullptr, forced ? kSaleForced : kSaleChance);
}

void DialogContinue::report(DialogAction action) {
    if (listener != nullptr) {
        listener->doDialogAction(this, action);
    }
}

void DialogContinue::on_exit() {
    // The decline, and a paid continue waiting for its report, must not be undone by a late tap.
    if (busy) {
        return;
    }
    // busy stays false while the confirmation is open, so the buttons work again if the player
    // decides to stay.
    if (g->box_treasure->of_get_stage() > 0) {
        DialogConfirmExitTreasure::make(this, kOverDialogZOrder, this);
        return;
    }
    busy = true;
    report(DIALOG_ACTION_CONTINUE_DECLINED);
    g->play_sound(kClickSound);
}

// The confirmation is closed on either answer. Only a yes goes on to give up the level; any other
// action leaves this dialog as it was.
void DialogContinue::doDialogAction(DialogPub* from, DialogAction action) {
    if (from != nullptr) {
        from->of_close();
    }
    if (action == DIALOG_ACTION_CONFIRM_EXIT_YES) {
        PUI::of_find_by_name_set_visible(this, kRootName, false);
        of_give_up();
    }
}

void DialogContinue::of_give_up() {
    if (listener != nullptr) {
        listener->doDialogAction(this, DIALOG_ACTION_CONTINUE_DECLINED);
    } else {
        // With no listener to close the dialog, it closes itself.
        of_close();
    }
    g->play_sound(kClickSound);
}

void DialogContinue::on_freecoins() {
    if (busy) {
        return;
    }
    // Hidden before the video is tried, and nothing shows it again, so the button works once per
    // opening of the dialog.
    PUI::of_find_by_name_set_visible(this, "button_freecoins", false);
    if (g->of_video_can_play(kVideoPlace)) {
        g->of_video_play(kVideoPlace);
        on_freecoins_wait();
    }
}

void DialogContinue::on_freecoins_wait() {
    if (busy) {
        return;
    }
    switch (g->items->of_get_video_state()) {
    case VIDEO_REWARDED:
        // This branch does not schedule another poll, so the coins are added once. They are saved
        // before the award is displayed.
        g->items->of_add_coins(kFreeCoins);
        g->items->of_save();
        g->hand_over = "ONLY_SHOW:coin_big," + std::to_string(kFreeCoins);
        DialogAwardShow::make(this, kOverDialogZOrder, nullptr);
        break;
    case VIDEO_PLAYING:
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(kVideoPoll), engine::CallFunc::create(this, &DialogContinue::on_freecoins_wait)}));
        break;
    default:
        PUI::of_find_by_name_set_visible(this, "button_freecoins", false);
        break;
    }
}

void DialogContinue::of_open_shop() {
    DialogBuyCoins::make(this, kShopZOrder, nullptr);
}

void DialogContinue::on_continue_coin() {
    if (busy) {
        return;
    }
    g->of_track_function("n_event_goon_coin_click");
    if (g->items->coins < continue_price) {
        of_open_shop();
        return;
    }
    // Set before on_wait: a second tap during the wait would otherwise enter on_wait with the mark
    // already at 1 and pay at once.
    busy = true;
    on_wait();
    g->play_sound(kClickSound);
}

// Runs twice for one continue. The first pass finds continue_wait at 0, sets it to 1 and schedules
// itself after 0.5 seconds; the second finds 1, resets it to 0, pays and reports.
void DialogContinue::on_wait() {
    PlayerItems& items = *g->items;
    if (items.continue_wait < 1) {
        items.continue_wait = 1;
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(kContinueWait), engine::CallFunc::create(this, &DialogContinue::on_wait)}));
        return;
    }
    items.continue_wait = 0;
    // Paid as the continue is reported, so that a dialog that goes before then keeps the player's coins.
    of_pay_continue();
    // Written before the report, because the listener is called directly and can read the gift
    // during that call. It is empty when no bomb comes with the continue.
    g->hand_over = gift;
    report(DIALOG_ACTION_CONTINUED);
}

// Relies on on_continue_coin having compared the coins with the price. Writing kContinuedKey ends
// the 600 coin first price, so of_set_prices starts from 900 next time.
void DialogContinue::of_pay_continue() {
    PlayerItems& items = *g->items;
    items.coins -= continue_price;
    items.of_save();
    g->of_track_function("goon_coin");
    g->track->of_track_money1_use("goon_coin", 1, continue_price);
    g->track->of_add_magic_used("goon_coin");
    PF::write_string(kContinuedKey, "true");
}

void DialogContinue::on_jump() {
    if (busy) {
        return;
    }
    g->of_track_function("n_event_goon_jump_click");
    PlayerItems& items = *g->items;
    // With 1000 coins and a price of 1500 the shop opens and nothing is taken; busy stays false,
    // so the player can try again after buying.
    if (items.coins < skip_price) {
        of_open_shop();
        return;
    }
    items.coins -= skip_price;
    items.of_save();
    g->of_track_function("goon_jump");
    // Ends the first skip price of 1500 for later dialogs.
    PF::write_string(kSkippedKey, "true");
    g->track->of_track_money1_use("goon_jump", 1, skip_price);
    g->track->of_add_magic_used("goon_jump");
    busy = true;
    report(DIALOG_ACTION_LEVEL_SKIPPED);
}
