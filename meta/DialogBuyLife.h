#pragma once
// Refills the lives for 900 coins. It shows the lives and the time to the next one, refreshed every 0.2 s,
// and offers the refill only while lives are missing; short of coins, it opens the coin shop over itself.
// It reports nothing and closes itself.

#include "common/DialogPub.h"

#include <cstdint>

class DialogBuyLife : public DialogPub {
public:
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_2021/dialog_buy_life.csb";
    static constexpr int kOpenEndFrame = 80;
    static constexpr int kExitFrame = 100;
    static constexpr std::int64_t kRefillPrice = 900;
    static constexpr float kRefreshSeconds = 0.2f;
    static constexpr int kShopZOrder = 999;

    static DialogBuyLife* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
    void on_buy();
    void on_close();
    // Brings the lives, the time and the buttons up to date.
    void of_timing();

private:
    bool closed_ = false;
};
