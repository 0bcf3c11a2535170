#pragma once
// Sells the booster or tool named by the hand-over text for its price in coins, as often as the player likes
// while it is open; short of coins, it opens the coin shop over itself. Each purchase reports 18 (no
// sender); close and the back key report 11 with the dialog, and the listener closes it.

#include "common/DialogPub.h"

#include <cstdint>
#include <string>

class DialogBuyMagic : public DialogPub {
public:
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_2021/dialog_buy_magic.csb";
    static constexpr int kOpenEndFrame = 80;
    static constexpr int kExitFrame = 100;
    static constexpr int kOfferZOrder = 999;
    static constexpr int kShopZOrder = 999;
    static constexpr const char* kBelowMovie = "csb/tovelbraskquorp_effect_2021/eff_magic/eff_tool_buy_below.csb";
    static constexpr const char* kAboveMovie = "csb/tovelbraskquorp_effect_2021/eff_magic/eff_tool_buy_above.csb";
    static constexpr const char* kBelowName = "node_eff_tool_buy_below";

    std::string booster;            // the hand-over text when it opened (left in the hand-over text)
    std::int64_t price = 0;         // coins per purchase
    std::int64_t buy_count = 0;     // pieces per purchase

    static DialogBuyMagic* make(engine::Node* parent, int z_order, DialogListener* listener);
    // With the chance, offers one of the three pre-game boosters.
    static void of_show_buymagic_dialog(engine::Node* parent, DialogListener* listener, float chance);

    void of_init_ui() override;
    void on_buy_magic();
    void on_close();

private:
    void of_play_bought_effects();
};
