#pragma once
// The coin shop and its sale offers. The hand-over text picks the face when it opens: "discount_1" to
// "discount_3" open that sale offer (one bundle, one buy button), anything else the coin shop (six coin
// products and seven packs). A buy goes to the store through the player's items; the dialog shows a progress
// movie and polls the purchase state every 0.1 s until the store answers or the 200th poll gives up, then
// shows what was bought (granted already by the purchase result) in the award dialog. Every button stays
// disabled while a purchase waits, so one tap starts one purchase and one poll chain.

#include "common/DialogPub.h"

#include <cstdint>
#include <string>

class DialogBuyCoins : public DialogPub {
public:
    static constexpr const char* kShopKind = "buy_coins";
    static constexpr const char* kShopLayout = "csb/tovelbraskquorp_ui_2021/dialog_buy_coins.csb";
    static constexpr int kShopOpenEndFrame = 120;
    static constexpr int kShopExitFrame = 130;
    static constexpr int kSaleOpenEndFrame = 80;
    static constexpr int kSaleExitFrame = 100;
    static constexpr int kSaleZOrder = 999;
    static constexpr int kAwardZOrder = 999;
    static constexpr int kProgressZOrder = 1999;
    static constexpr const char* kProgressMovie = "csb/tovelbraskquorp_ui_2021/effect_buy_progressing.csb";
    static constexpr const char* kProgressName = "csb_effect_buy_progressing";
    static constexpr const char* kCoinsMovie = "csb/tovelbraskquorp_effect_2021/eff_hecheng.csb";
    static constexpr float kPollSeconds = 0.1f;
    // The poll that gives up: about 20 s after the buy.
    static constexpr std::int64_t kLastPoll = 200;
    // Once this many offers opened in a run of the app, only a forced call opens another.
    static constexpr int kUnforcedOffers = 5;
    // Players below this last open level index see no offers.
    static constexpr int kFirstOfferLevelIndex = 10;
    static constexpr int kShopPrices = 6;
    static constexpr int kShopBundles = 7;

    std::string kind;              // "buy_coins", "discount_1", "discount_2" or "discount_3"
    std::int64_t poll_count = 0;   // polls since the last buy; 0 again after each answer
    bool waiting = false;          // a purchase has been handed to the store and not answered yet

    static DialogBuyCoins* make(engine::Node* parent, int z_order, DialogListener* listener);
    // Opens a sale offer when the offer rules allow one; only a force of 1.0 or more passes the limit of
    // offers in a run.
    static void of_show_sale_dialog(engine::Node* parent, DialogListener* listener, float force);
    // The offer for the player's bought amount and a random fraction r in [0, 1).
    static std::string of_choose_sale_kind(float bought_amount, float r);
    // The layout of a kind: the shop's for any kind that is no sale offer.
    static std::string of_layout_of(const std::string& kind);
    // The product of a sale offer's buy button ("buydiscount1" for "discount_1").
    static std::string of_sale_product(const std::string& kind);
    static bool is_sale_kind(const std::string& kind);

    void of_init_ui() override;
    // Starts the purchase of the product; an id the catalogue lacks, or a tap while one waits, does nothing.
    void on_buy(const std::string& id);
    // One poll of the purchase state.
    void on_buy_end();
    // The close button and the back key: code 2 to the listener, then the dialog closes.
    void on_close();

private:
    void of_place_shop();
    void of_init_shop_buttons();
    void of_init_sale_button();
    void of_show_starter_pack(bool move);
    void of_show_bought();
    void of_show_award(engine::Node* parent);

    bool closed_ = false;
};
