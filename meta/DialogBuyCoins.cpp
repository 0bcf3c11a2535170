/*
 * Sells coins, packs and sale offers through one purchase path. The hand-over text is taken once
 * in of_init_ui and fixes the kind, which decides layout, frames and buttons. Each buy button
 * leads to on_buy, which looks up the catalogue index, asks PlayerItems to buy and starts a chain
 * of delayed on_buy_end calls. The two sides meet in g->items->buy_state, which the polls watch.
 * Once an answer or the time limit ends the wait, the buttons come back, and a successful purchase
 * goes on to of_show_bought.
 */
#include "meta/DialogBuyCoins.h"

#include "common/DialogListener.h"
#include "common/PF.h"
#include "common/PFJava.h"
#include "common/PUI.h"
#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "manager/BuyState.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/DialogAwardShow.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const kLogTag = "main";
const char* const kBuySound = "tovelbraskquorp_sound/sound_button_buy.mp3";
const char* const kAwardSound = "tovelbraskquorp_sound/sound_award.mp3";
const char* const kClickSound = "tovelbraskquorp_sound/sound_button_clicked.mp3";
const char* const kPriceLabel = "label_price_info_fnt";
const char* const kCoinLabel = "label_coin_count_pub";
// The first prefix makes the award dialog wait for a tap on the box, the second keeps it from
// granting the items a second time.
const char* const kShownAward = "NEED_BOX_TOUCH:ONLY_SHOW:";
// Entry k belongs to "button_buy_price" + k, so the order ties each button to its product, and
// there must be at least kShopPrices entries.
const char* const kShopPriceIds[] = {"buy0099", "buy0499", "buy0999", "buy1999", "buy4999", "buy9999"};
// A bought amount above this has paid something; above the second, a great deal.
constexpr double kPaidAmount = 0.1;
constexpr float kBigSpender = 9.0f;
// Award texts this short hold no item worth showing.
constexpr std::size_t kShortestAward = 3;

// Returns a pointer into the catalogue's vector, good only until that vector changes, or null for
// an unknown id.
const BuyPoint* find_product(const std::string& id) {
    for (const BuyPoint& product : g->items->buy_points) {
        if (product.id == id) {
            return &product;
        }
    }
    return nullptr;
}

// PlayerItems::of_buy takes a position in the catalogue rather than an id; -1 means the id is not
// there.
std::int32_t index_of(const std::string& id) {
    const std::vector<BuyPoint>& products = g->items->buy_points;
    for (std::size_t k = 0; k < products.size(); ++k) {
        if (products[k].id == id) {
            return static_cast<std::int32_t>(k);
        }
    }
    return -1;
}

bool starter_pack_bought() {
    return PF::read_string(PlayerItems::kStarterPackKey) == "true";
}

}  // namespace

DialogBuyCoins* DialogBuyCoins::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogBuyCoins>(parent, z_order, listener);
}

// Above 9 the answer is fixed and r is ignored. Above 0.1 and up to 9 inclusive, r splits evenly
// between the second and third offer. Otherwise the split is 60, 20 and 20 percent: an amount of 0
// with r = 0.7 gives "discount_2", while r = 0.8 gives "discount_3".
std::string DialogBuyCoins::of_choose_sale_kind(float bought_amount, float r) {
    if (bought_amount > kBigSpender) {
        return "discount_3";
    }
    // Widened to double, a float 0.1 is slightly larger than the double 0.1, so that exact amount
    // already counts as paid.
    if (static_cast<double>(bought_amount) > kPaidAmount) {
        return r < 0.5f ? "discount_2" : "discount_3";
    }
    if (r < 0.6f) {
        return "discount_1";
    }
    return r < 0.8f ? "discount_2" : "discount_3";
}

void DialogBuyCoins::of_show_sale_dialog(engine::Node* parent, DialogListener* listener, float force) {
    // Force lifts only this limit; the level rule below holds for forced calls too.
    if (force < 1.0f && g->sale_dialogs_shown >= kUnforcedOffers) {
        return;
    }
    if (g->level_list == nullptr || g->level_list->of_get_last_open_index() < kFirstOfferLevelIndex) {
        return;
    }
    // Gives 0 to 0.9999 in steps of 0.0001, so r never reaches 1.
    const float r = static_cast<float>(std::rand() % 10000) / 10000.0f;
    // Must be set before make, because of_init_ui reads the kind from the hand-over text.
    g->hand_over = of_choose_sale_kind(g->items->bought_amount, r);
    if (make(parent, kSaleZOrder, listener) != nullptr) {
        // Forced offers count as well, and DialogBuyMagic raises the same counter, so booster
        // offers also use up the unforced ones.
        ++g->sale_dialogs_shown;
    }
}

bool DialogBuyCoins::is_sale_kind(const std::string& kind) {
    return kind == "discount_1" || kind == "discount_2" || kind == "discount_3";
}

std::string DialogBuyCoins::of_layout_of(const std::string& kind) {
    if (is_sale_kind(kind)) {
        return "csb/tovelbraskquorp_ui_2021/dialog_buy_" + kind + ".csb";
    }
    return kShopLayout;
}

// Only the last character is used, so the kind must not be empty; the caller here passes sale
// kinds only.
std::string DialogBuyCoins::of_sale_product(const std::string& kind) {
    return "buydiscount" + kind.substr(kind.size() - 1);
}

void DialogBuyCoins::of_init_ui() {
    poll_count = 0;
    waiting = false;
    closed_ = false;
    // Copied before the clear, so that this text cannot pick the face of a later shop whose opener
    // sets none, as DialogBuyLife does.
    const std::string requested = g->hand_over;
    g->hand_over.clear();
    PFJava::of_call_static_void("of_purchase_get_id_infos");
    // An empty or unknown text becomes the shop kind, so the later checks see one of four known
    // values.
    kind = is_sale_kind(requested) ? requested : kShopKind;
    if (kind == kShopKind) {
        g->of_track_function("n_buycoins_dialog");
    }
    const bool shop = kind == kShopKind;
    of_load_ui(of_layout_of(kind), shop ? kShopOpenEndFrame : kSaleOpenEndFrame);
    exit_frame = shop ? kShopExitFrame : kSaleExitFrame;
    if (shop) {
        of_place_shop();
    }
    of_bind_button("button_close", [this](engine::Node*) { on_close(); });
    of_add_key_listener("button_close", [this](engine::Node*) { on_close(); });
    if (shop) {
        of_init_shop_buttons();
    } else {
        of_init_sale_button();
    }
}

void DialogBuyCoins::of_place_shop() {
    // The shop hangs from the top of the screen at its width, and its list reaches the bottom.
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    const float scale = g->ui_scale_x;
    ui_root->setScale(scale);
    // With a visible height of 1000, a root height of 800 and a scale of 1.5, y is 1000 - 1200 =
    // -200: the top edge meets the top of the screen and the rest runs off below.
    ui_root->setPosition(engine::Vec2(0, visible.height - ui_root->getContentSize().height * scale));
    engine::Node* list = PUI::of_find_by_name(ui_root, "scrollview_pub_shop");
    if (list == nullptr || list->getParent() == nullptr) {
        return;
    }
    // The screen's bottom edge in the coordinates of the list's parent. The root's scale and
    // position must be set first, since the conversion depends on them.
    const float bottom = list->getParent()->convertToNodeSpace(engine::Vec2(0, 0)).y;
    // The list's y is taken as its top: y = 600 with the bottom at -50 gives a height of 650.
    list->setContentSize(engine::Size(list->getContentSize().width, list->getPosition().y - bottom));
}

void DialogBuyCoins::of_init_shop_buttons() {
    std::vector<std::pair<std::string, std::string>> buttons;  // button, product
    for (int k = 0; k < kShopPrices; ++k) {
        buttons.emplace_back("button_buy_price" + std::to_string(k), kShopPriceIds[k]);
    }
    for (int k = 0; k < kShopBundles; ++k) {
        buttons.emplace_back("button_buy_bundle" + std::to_string(k), "buycoinpack" + std::to_string(k));
    }
    for (const auto& [name, product] : buttons) {
        // The handler needs its own copy, because the vector of pairs is gone when this method
        // returns.
        const std::string id = product;
        engine::Button* button = of_bind_button(name, [this, id](engine::Node*) { on_buy(id); });
        // The search starts at the button, not the dialog, because the price labels share one
        // name.
        PUI::of_find_by_name_textbmfont_set_text(button, kPriceLabel,
                                                 g->items->of_get_price_string_with_currency_symbol(id));
    }
    PUI::of_find_by_name_textbmfont_set_text(this, kCoinLabel, std::to_string(g->items->coins));
    of_show_starter_pack(false);
}

void DialogBuyCoins::of_init_sale_button() {
    const std::string id = of_sale_product(kind);
    of_bind_button("button_buy_discount", [this, id](engine::Node*) { on_buy(id); });
    // A product missing from the catalogue leaves the price empty, and on_buy then ignores the
    // tap.
    const BuyPoint* product = find_product(id);
    PUI::of_find_by_name_textbmfont_set_text(this, kPriceLabel, product != nullptr ? product->price_text : "");
}

// Until the pack is bought, the panel stays where the layout put it. Afterwards the package is
// hidden and the panel takes the marked place, at once on opening or in a one-second slide after a
// purchase.
void DialogBuyCoins::of_show_starter_pack(bool move) {
    const bool bought = starter_pack_bought();
    PUI::of_find_by_name_set_visible(this, "node_package0", !bought);
    engine::Node* panel = PUI::of_find_by_name(this, "node_pub_panel");
    engine::Node* place = PUI::of_find_by_name(this, "node_pos_without_top");
    if (!bought || panel == nullptr || place == nullptr) {
        return;
    }
    if (move) {
        panel->runAction(engine::MoveTo::create(1.0f, place->getPosition()));
    } else {
        panel->setPosition(place->getPosition());
    }
}

void DialogBuyCoins::on_buy(const std::string& id) {
    if (waiting || closed_) {
        return;
    }
    // Checked before anything changes, so an unknown id counts no attempt and starts no movie.
    const std::int32_t index = index_of(id);
    if (index < 0) {
        return;
    }
    PlayerItems& items = *g->items;
    // Counted and saved before the store is asked, so a refused purchase is an attempt too.
    ++items.buy_attempts;
    items.of_save();
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    engine::Node* movie = PUI::of_create_movie_by_csb_repeatforever(this, kProgressMovie, visible.width / 2,
                                                                   visible.height / 2, kProgressZOrder,
                                                                   visible.width / 480);
    // on_buy_end finds the movie again by this name to remove it.
    movie->setName(kProgressName);
    // Zero means no purchase was started. Since waiting is still false and the buttons are still
    // enabled, the player can tap again.
    if (items.of_buy(index) == 0) {
        movie->removeFromParent();
        return;
    }
    // Nothing more may be bought, and the dialog not left, until the store has answered.
    waiting = true;
    PUI::of_set_buttons_disabled(this);
    poll_count = 0;
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kPollSeconds), engine::CallFunc::create(this, &DialogBuyCoins::on_buy_end)}));
    g->play_sound(kBuySound);
}

void DialogBuyCoins::on_buy_end() {
    ++poll_count;
    char line[64];
    std::snprintf(line, sizeof line, "[ios iap log] il_waiting = %" PRId64, poll_count);
    engine::Log::debug(kLogTag, line);
    PlayerItems& items = *g->items;
    if (poll_count >= kLastPoll) {
        // Giving up is recorded as a failure, so the steps below unlock the dialog without showing
        // an award.
        items.buy_state = BUY_FAILED;
    } else if (items.buy_state != BUY_BOUGHT && items.buy_state != BUY_FAILED) {
        // Only an unanswered purchase queues the next poll; returning here keeps waiting set and
        // the buttons disabled.
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(kPollSeconds), engine::CallFunc::create(this, &DialogBuyCoins::on_buy_end)}));
        return;
    }
    // From here the purchase is settled either way, and on_buy accepts taps again unless the
    // dialog is closing.
    waiting = false;
    PUI::of_set_buttons_enabled(this);
    if (engine::Node* movie = PUI::of_find_by_name(this, kProgressName)) {
        movie->removeFromParent();
    }
    if (items.buy_state == BUY_BOUGHT) {
        of_show_bought();
    }
    poll_count = 0;
}

void DialogBuyCoins::of_show_bought() {
    g->play_sound(kAwardSound);
    if (is_sale_kind(kind)) {
        // The offer leaves; its award shows on what it was opened over.
        if (dynamic_cast<engine::Layer*>(getParent()) != nullptr) {
            // Opened before on_close, while this dialog still hangs on its parent.
            of_show_award(getParent());
        }
        on_close();
        return;
    }
    if (engine::Node* coins = PUI::of_find_by_name_textbmfont_set_text(this, kCoinLabel,
                                                                        std::to_string(g->items->coins))) {
        // Added to the label's parent because the label's position is given in that node's
        // coordinates.
        PUI::of_create_movie_by_csb_once(coins->getParent(), kCoinsMovie, coins->getPosition().x,
                                         coins->getPosition().y, 1, 0.7f);
    }
    // Runs after every shop purchase. If the pack was bought earlier, the panel already stands at
    // its place and the slide changes nothing.
    of_show_starter_pack(true);
    of_show_award(this);
}

void DialogBuyCoins::of_show_award(engine::Node* parent) {
    const std::string& award = g->items->last_award;
    // Three characters or fewer open no award dialog; four are enough.
    if (award.size() <= kShortestAward) {
        return;
    }
    g->hand_over = kShownAward + award;
    // Without a listener the award dialog closes itself.
    DialogAwardShow::make(parent, kAwardZOrder, nullptr);
}

void DialogBuyCoins::on_close() {
    // A bought offer closes itself; a second close would count the dialog out twice.
    if (closed_) {
        return;
    }
    // Set before the listener is called, so a close coming back from its handler returns at once;
    // on_buy refuses taps from here on too.
    closed_ = true;
    if (listener != nullptr) {
        // It closes itself: the listener has nothing to close.
        listener->doDialogAction(nullptr, DIALOG_ACTION_BUY_COINS_CLOSED);
    }
    of_close();
    g->play_sound(kClickSound);
}
