/*
 * Checks the life refill dialog through its widgets and the player state shared in g->items. Each
 * test writes lives, time marks and coins into those items before it opens the dialog on the
 * fixture's layer, since the first labels come from them. It then presses buttons or advances the
 * test time, and reads labels, visibility and balances back.
 */
#include "meta/DialogBuyLife.h"

#include "engine/Button.h"
#include "engine/Clock.h"
#include "meta/DialogBuyCoins.h"

#include "tests/meta/ShopDialogTest.h"

#include <string>

namespace {

using engine::TestDriver;

class DialogBuyLifeTest : public ShopDialogTest {
protected:
    DialogBuyLife* open() { return DialogBuyLife::make(layer, 999, nullptr); }
};

TEST_F(DialogBuyLifeTest, TheRefillIsOfferedOnlyWhileLivesAreMissing) {
    const struct {
        std::int64_t lives;
        bool unlimited;
        bool offered;
        const char* count;
    } cases[] = {{4, false, true, "4"}, {0, false, true, "0"}, {5, false, false, "5"}, {3, true, false, "T"}};
    for (const auto& c : cases) {
        PlayerItems& items = *g->items;
        items.lives = c.lives;
        items.last_life_time = engine::Clock::wholeSeconds();
        // An end of 0 means no unlimited period. An end 3600 seconds ahead makes the count read
        // "T" and withdraws the offer, although only 3 lives are stored.
        items.unlimited_end = c.unlimited ? engine::Clock::wholeSeconds() + 3600 : 0;
        DialogBuyLife* dialog = open();
        EXPECT_EQ(button(dialog, "button_buy")->isEnabled(), c.offered) << c.lives;
        EXPECT_EQ(isShown(dialog, "sp_text_nextlife"), c.offered) << c.lives;
        EXPECT_EQ(isShown(dialog, "button_close_unneed"), !c.offered) << c.lives;
        EXPECT_EQ(isShown(dialog, "sp_text_unneed"), !c.offered) << c.lives;
        EXPECT_EQ(isShown(dialog, "sp_text_unlimited"), c.unlimited) << c.lives;
        EXPECT_EQ(labelText(dialog, "label_life_count"), c.count) << c.lives;
        dialog->on_close();
        TestDriver::advance(1);
    }
}

TEST_F(DialogBuyLifeTest, TheTimeCountsDownEveryFifthOfASecond) {
    g->items->lives = 4;
    g->items->last_life_time = engine::Clock::wholeSeconds();
    DialogBuyLife* dialog = open();
    EXPECT_EQ(labelText(dialog, "label_life_time"), "15:00");
    // The extra tenth of a second leaves room for a refresh after the whole second has passed: 900
    // seconds left become 899, shown as 14:59.
    TestDriver::advance(1.1);
    EXPECT_EQ(labelText(dialog, "label_life_time"), "14:59");
}

TEST_F(DialogBuyLifeTest, NineHundredCoinsBuyTheRefillAndFewerOpenTheShop) {
    PlayerItems& items = *g->items;
    items.lives = 2;
    items.last_life_time = engine::Clock::wholeSeconds();
    // One coin short of the price, so the press must leave lives and coins as they are. The later
    // balance of exactly 900 is spent down to 0.
    items.coins = 899;
    const int open_before = g->open_dialogs;
    DialogBuyLife* dialog = open();
    ASSERT_TRUE(press(dialog, "button_buy"));
    EXPECT_NE(childOf<DialogBuyCoins>(dialog), nullptr);
    EXPECT_EQ(childOf<DialogBuyCoins>(dialog)->kind, "buy_coins");
    EXPECT_EQ(items.lives, 2);
    EXPECT_EQ(items.coins, 899);
    childOf<DialogBuyCoins>(dialog)->on_close();
    TestDriver::advance(1);
    items.coins = 900;
    ASSERT_TRUE(press(dialog, "button_buy"));
    EXPECT_EQ(items.coins, 0);
    EXPECT_EQ(items.lives, items.max_lives);
    TestDriver::advance(1);
    EXPECT_EQ(childOf<DialogBuyLife>(layer), nullptr);
    EXPECT_EQ(g->open_dialogs, open_before);
}

}  // namespace
