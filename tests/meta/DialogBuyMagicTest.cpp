/*
 * Checks the booster purchase dialog: what it shows, what a purchase changes, how it closes and
 * how often it is offered at random. The booster's name reaches the dialog through g->hand_over,
 * so that text has to be set before make is called. Purchases are read back from the shared tool
 * counts and coins, and the reports to the listener from the recorder's codes.
 */
#include "meta/DialogBuyMagic.h"

#include "manager/MagicTool.h"
#include "menu/PanelCoinPub.h"
#include "meta/DialogBuyCoins.h"

#include "tests/meta/ShopDialogTest.h"
#include "tests/support/DialogRecorder.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;

class DialogBuyMagicTest : public ShopDialogTest {
protected:
    DialogBuyMagic* open(const std::string& booster) {
        // The dialog reads the name while it is being made, and leaves the text in place
        // afterwards, as the first test confirms.
        g->hand_over = booster;
        return DialogBuyMagic::make(layer, 990, &recorder);
    }

    DialogRecorder recorder;
};

TEST_F(DialogBuyMagicTest, ItShowsTheBoosterAndItsPrice) {
    DialogBuyMagic* dialog = open("beforesame");
    const MagicTool& tool = *g->items->of_get_magic("beforesame");
    EXPECT_EQ(dialog->price, tool.price);
    EXPECT_EQ(dialog->buy_count, 3);
    EXPECT_EQ(g->hand_over, "beforesame");
    EXPECT_EQ(labelText(dialog, "label_price"), std::to_string(tool.price));
    // Goes through every tool, so an icon left visible for a different booster fails as well as a
    // missing one.
    for (const auto& other : g->items->tools) {
        EXPECT_EQ(isShown(dialog, "icon_" + other->name), other->name == "beforesame") << other->name;
    }
    // Its own coin and life panel, without the activity buttons.
    auto* panel = dynamic_cast<PanelCoinPub*>(PUI::of_find_by_name(dialog, "panel_pub_coin"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), 99);
    EXPECT_EQ(panel->panel_listener, nullptr);
    EXPECT_FALSE(isShown(panel, "node_other"));
}

TEST_F(DialogBuyMagicTest, EachPurchaseAddsItsCountAndReportsEighteen) {
    MagicTool& tool = *g->items->of_get_magic("hammer");
    // Exactly three purchases' worth: with 3 boosters in each, the count rises by 9 and the coins
    // end at 0, so the fourth press is the first one that cannot be paid.
    g->items->coins = tool.price * 3;
    const std::int64_t owned = tool.count;
    DialogBuyMagic* dialog = open("hammer");
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(press(dialog, "button_buy"));
    }
    EXPECT_EQ(tool.count, owned + 9);
    EXPECT_EQ(g->items->coins, 0);
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>(3, DIALOG_ACTION_MAGIC_BOUGHT)));
    EXPECT_EQ(childOf<DialogBuyCoins>(dialog), nullptr);
    // Short of coins: the shop opens over it and nothing is bought.
    ASSERT_TRUE(press(dialog, "button_buy"));
    EXPECT_EQ(tool.count, owned + 9);
    auto* shop = childOf<DialogBuyCoins>(dialog);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->kind, "buy_coins");
    EXPECT_EQ(recorder.codes.size(), 3u);
}

TEST_F(DialogBuyMagicTest, CloseReportsElevenAndTheListenerClosesIt) {
    const int open_before = g->open_dialogs;
    DialogBuyMagic* dialog = open("bomb");
    TestDriver::key(engine::KeyCode::Back);
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_BUY_MAGIC_CLOSED}));
    TestDriver::advance(1);
    EXPECT_EQ(childOf<DialogBuyMagic>(layer), nullptr);
    EXPECT_EQ(g->open_dialogs, open_before);
    // Without a listener it closes itself.
    g->hand_over = "bomb";
    dialog = DialogBuyMagic::make(layer, 990, nullptr);
    ASSERT_TRUE(press(dialog, "button_close"));
    TestDriver::advance(1);
    EXPECT_EQ(childOf<DialogBuyMagic>(layer), nullptr);
    EXPECT_EQ(g->open_dialogs, open_before);
}

TEST_F(DialogBuyMagicTest, TheBoosterOfferOpensBelowItsChance) {
    // A fixed seed repeats the same draws on each run with the same library. Of 1000 tries at 0.3,
    // between 250 and 350 must open.
    std::srand(4);
    int opened = 0;
    for (int k = 0; k < 1000; ++k) {
        DialogBuyMagic::of_show_buymagic_dialog(layer, nullptr, 0.3f);
        if (auto* offer = childOf<DialogBuyMagic>(layer)) {
            ++opened;
            EXPECT_TRUE(offer->booster == "beforelineline" || offer->booster == "beforebombbomb" ||
                        offer->booster == "beforesame");
            // Taken away at once, since an offer left on the layer would be found again on the
            // next pass and counted twice.
            offer->removeFromParent();
        }
    }
    EXPECT_NEAR(opened / 1000.0, 0.3, 0.05);
    EXPECT_EQ(g->sale_dialogs_shown, opened);
    DialogBuyMagic::of_show_buymagic_dialog(layer, nullptr, 0);
    EXPECT_EQ(childOf<DialogBuyMagic>(layer), nullptr);
}

}  // namespace
