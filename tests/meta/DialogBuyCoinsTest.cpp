/*
 * Follows purchases from the tap through a simulated store to the grant and the award dialog. A
 * tap starts the purchase, puts up a progress node and disables the buttons; the shop then polls
 * about every tenth of a second until the state is bought or failed, or until the 200th poll gives
 * up. Tests therefore choose the store's outcome before the tap and advance the clock afterwards.
 * The text in g->hand_over decides whether the shop or one of three discount offers opens, and the
 * last tests cover how an offer is chosen and when one may appear.
 */
#include "meta/DialogBuyCoins.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "manager/BuyState.h"
#include "manager/LevelList.h"
#include "meta/DialogAwardShow.h"

#include "tests/meta/ShopDialogTest.h"
#include "tests/support/DialogRecorder.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using platform::PurchaseOutcome;

const char* const kAwardSound = "tovelbraskquorp_sound/sound_award.mp3";

class DialogBuyCoinsTest : public ShopDialogTest {
protected:
    DialogBuyCoins* openShop(const std::string& hand_over = "buy_coins") {
        g->hand_over = hand_over;
        return DialogBuyCoins::make(layer, 999, &recorder);
    }
    // Samples three buy buttons and the close button of the shop layout. False means all four are
    // disabled, while true needs only one of them enabled, so the checks for a locked shop are the
    // stricter ones.
    static bool anyBuyButtonEnabled(engine::Node* shop) {
        for (const char* name : {"button_buy_price0", "button_buy_price5", "button_buy_bundle3", "button_close"}) {
            if (button(shop, name)->isEnabled()) {
                return true;
            }
        }
        return false;
    }
    // Opens the first eleven levels: offers start at the last open index 10.
    static void openLevels(int count) {
        // Opens entries 0 to count - 1 and stops early if the list is shorter. Nothing is closed
        // again, so a call with 11 after one with 10 adds just index 10.
        for (int i = 0; i < count && i < static_cast<int>(g->level_list->entries.size()); ++i) {
            g->level_list->entries[static_cast<std::size_t>(i)].open = true;
        }
    }

    DialogRecorder recorder;
};

TEST_F(DialogBuyCoinsTest, APurchaseAnsweredBySuccessGrantsOnceAndShowsTheAward) {
    java().setPurchaseOutcome(PurchaseOutcome::Success);
    const std::int64_t coins = g->items->coins;
    const int open = g->open_dialogs;
    DialogBuyCoins* shop = openShop();
    EXPECT_EQ(shop->kind, "buy_coins");
    EXPECT_EQ(g->hand_over, "");
    EXPECT_EQ(labelText(button(shop, "button_buy_price0"), "label_price_info_fnt"), "$ 0.99");
    ASSERT_TRUE(press(shop, "button_buy_price0"));
    EXPECT_EQ(java().purchases().back(), "tovel_brask_quorp.c.0099");
    EXPECT_EQ(g->items->buy_attempts, 1);
    // Between the tap and the first poll the shop is locked: the progress node is up and even the
    // close button is off.
    EXPECT_NE(PUI::of_find_by_name(shop, DialogBuyCoins::kProgressName), nullptr);
    EXPECT_FALSE(anyBuyButtonEnabled(shop));
    // Long enough for the first polls at a tenth of a second each to find the store's answer.
    TestDriver::advance(0.25);
    EXPECT_EQ(g->items->buy_state, BUY_BOUGHT);
    EXPECT_EQ(g->items->coins, coins + 1000);
    EXPECT_EQ(PUI::of_find_by_name(shop, DialogBuyCoins::kProgressName), nullptr);
    EXPECT_TRUE(button(shop, "button_buy_price0")->isEnabled());
    EXPECT_EQ(labelText(shop, "label_coin_count_pub"), std::to_string(coins + 1000));
    EXPECT_TRUE(played(kAwardSound));
    // Back at zero, so another purchase would start its count of polls afresh.
    EXPECT_EQ(shop->poll_count, 0);
    // Shown only: the purchase granted it already.
    auto* award = childOf<DialogAwardShow>(shop);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->award_text, "coin_big,1000");
    EXPECT_FALSE(award->box_opened);
    EXPECT_EQ(g->items->coins, coins + 1000);
    // The shop stays open; both leave with the count of open dialogs as it was.
    ASSERT_TRUE(press(award, "button_close"));
    // Two taps are needed because this award waits with its box closed: the first opens the box,
    // the second ends the dialog.
    ASSERT_TRUE(press(award, "button_close"));
    TestDriver::advance(1);
    EXPECT_EQ(childOf<DialogBuyCoins>(layer), shop);
    ASSERT_TRUE(press(shop, "button_close"));
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_BUY_COINS_CLOSED}));
    TestDriver::advance(1);
    EXPECT_EQ(childOf<DialogBuyCoins>(layer), nullptr);
    EXPECT_EQ(g->open_dialogs, open);
}

TEST_F(DialogBuyCoinsTest, AFailedPurchaseOrAnUnknownProductGrantsNothingAndGivesTheButtonsBack) {
    // The store's failure, and a product id the catalogue does not sell.
    for (const bool unknown : {false, true}) {
        java().setPurchaseOutcome(unknown ? PurchaseOutcome::NoAnswer : PurchaseOutcome::Failure);
        // Forgets sounds played earlier, so that the check below speaks for this pass alone.
        g->sound_times.clear();
        const std::int64_t coins = g->items->coins;
        DialogBuyCoins* shop = openShop();
        ASSERT_TRUE(press(shop, "button_buy_bundle2"));
        if (unknown) {
            // The store reports success here, but for an id that matches no product. That has to
            // end as BUY_FAILED, with no coins, no sound and the buttons back.
            java().postItemOk("tovel_brask_quorp.unknown");
        }
        TestDriver::advance(0.25);
        EXPECT_EQ(g->items->buy_state, BUY_FAILED) << unknown;
        EXPECT_EQ(g->items->coins, coins);
        EXPECT_FALSE(played(kAwardSound));
        EXPECT_EQ(childOf<DialogAwardShow>(shop), nullptr);
        EXPECT_EQ(PUI::of_find_by_name(shop, DialogBuyCoins::kProgressName), nullptr);
        EXPECT_TRUE(anyBuyButtonEnabled(shop));
        shop->on_close();
    }
}

TEST_F(DialogBuyCoinsTest, AStoreThatNeverAnswersIsGivenUpOnTheTwoHundredthPoll) {
    java().setPurchaseOutcome(PurchaseOutcome::NoAnswer);
    std::vector<std::string> lines;
    // Collects only the lines that begin with the poll's prefix; rfind with position 0 is a test
    // for the start of the text. The sink refers to a local vector, so the previous one is put
    // back before the test ends.
    const engine::Log::Sink previous = engine::Log::setSink([&lines](const engine::LogLine& line) {
        if (line.text.rfind("[ios iap log]", 0) == 0) {
            lines.push_back(line.text);
        }
    });
    DialogBuyCoins* shop = openShop();
    ASSERT_TRUE(press(shop, "button_buy_price1"));
    // At ten polls a second, 19.85 seconds are 198 polls and the purchase is still pending. The
    // next 0.3 seconds pass the 20-second mark, where poll 200 gives up.
    TestDriver::advance(19.85);
    EXPECT_EQ(g->items->buy_state, BUY_PENDING);
    EXPECT_FALSE(anyBuyButtonEnabled(shop));
    TestDriver::advance(0.3);
    engine::Log::setSink(previous);
    EXPECT_EQ(g->items->buy_state, BUY_FAILED);
    EXPECT_TRUE(anyBuyButtonEnabled(shop));
    EXPECT_EQ(PUI::of_find_by_name(shop, DialogBuyCoins::kProgressName), nullptr);
    // One line per poll, and none after giving up: a chain that kept running would log a 201st or
    // repeat a number.
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines.front(), "[ios iap log] il_waiting = 1");
    EXPECT_EQ(lines.back(), "[ios iap log] il_waiting = 200");
}

TEST_F(DialogBuyCoinsTest, ADoubleTapStartsOnePurchaseAndOnePollChain) {
    java().setPurchaseOutcome(PurchaseOutcome::NoAnswer);
    DialogBuyCoins* shop = openShop();
    ASSERT_TRUE(press(shop, "button_buy_price0"));
    // press() reports false because the first tap has disabled the button.
    EXPECT_FALSE(press(shop, "button_buy_price0"));
    // Even a call that gets past the disabled button starts nothing.
    shop->on_buy("buy0499");
    EXPECT_EQ(java().purchases().size(), 1u);
    EXPECT_EQ(g->items->buy_attempts, 1);
    // 1.05 seconds hold ten polls of one chain. A second chain raising the same counter would
    // bring it to about twenty.
    TestDriver::advance(1.05);
    EXPECT_EQ(shop->poll_count, 10);
    // The close button and the back key wait for the answer too.
    TestDriver::key(engine::KeyCode::Back);
    EXPECT_EQ(childOf<DialogBuyCoins>(layer), shop);
    EXPECT_TRUE(recorder.codes.empty());
}

TEST_F(DialogBuyCoinsTest, AnIdTheCatalogueLacksStartsNothing) {
    DialogBuyCoins* shop = openShop();
    // Goes straight to the handler, as no button carries this id. The lookup must fail before
    // anything is changed: if waiting were set with no purchase under way, no answer could arrive
    // to end it.
    shop->on_buy("buy_nothing");
    EXPECT_TRUE(java().purchases().empty());
    EXPECT_EQ(g->items->buy_attempts, 0);
    EXPECT_EQ(PUI::of_find_by_name(shop, DialogBuyCoins::kProgressName), nullptr);
    EXPECT_FALSE(shop->waiting);
}

TEST_F(DialogBuyCoinsTest, AnyHandOverThatIsNoOfferOpensTheShop) {
    // Only the three discount names select an offer. Other texts, even an empty one, fall back to
    // the shop and are not kept as its kind.
    for (const char* text : {"noad", "buy_role", "", "buy_coins"}) {
        DialogBuyCoins* shop = openShop(text);
        EXPECT_EQ(shop->kind, "buy_coins") << text;
        EXPECT_EQ(shop->csb_path, DialogBuyCoins::kShopLayout);
        shop->on_close();
    }
    for (const char* text : {"discount_1", "discount_2", "discount_3"}) {
        DialogBuyCoins* offer = openShop(text);
        EXPECT_EQ(offer->kind, text);
        // The offer's kind is also part of its layout's file name: discount_1 loads
        // dialog_buy_discount_1.csb.
        EXPECT_EQ(offer->csb_path, std::string("csb/tovelbraskquorp_ui_2021/dialog_buy_") + text + ".csb");
        offer->on_close();
    }
}

TEST_F(DialogBuyCoinsTest, TheStarterPackHidesOnceBoughtAndTheListMovesUp) {
    java().setPurchaseOutcome(PurchaseOutcome::Success);
    DialogBuyCoins* shop = openShop();
    engine::Node* panel = PUI::of_find_by_name(shop, "node_pub_panel");
    const engine::Vec2 without_top = PUI::of_find_by_name(shop, "node_pos_without_top")->getPosition();
    EXPECT_TRUE(isShown(shop, "node_package0"));
    // The panel must start at a different height than the marker node, or the check after the move
    // would prove nothing.
    EXPECT_NE(panel->getPosition().y, without_top.y);
    ASSERT_TRUE(press(shop, "button_buy_bundle0"));
    TestDriver::advance(0.25);
    EXPECT_FALSE(isShown(shop, "node_package0"));
    // The pack is hidden as soon as the purchase is handled, but the panel needs about another
    // second to slide to its new place.
    TestDriver::advance(1.1);
    EXPECT_EQ(panel->getPosition().y, without_top.y);
    shop->on_close();
    // Opened again, it starts that way.
    shop = openShop();
    EXPECT_FALSE(isShown(shop, "node_package0"));
    EXPECT_EQ(PUI::of_find_by_name(shop, "node_pub_panel")->getPosition().y, without_top.y);
}

TEST_F(DialogBuyCoinsTest, ABoughtOfferClosesItselfAndShowsItsAwardOnItsParent) {
    java().setPurchaseOutcome(PurchaseOutcome::Success);
    const int open = g->open_dialogs;
    DialogBuyCoins* offer = openShop("discount_2");
    EXPECT_EQ(labelText(offer, "label_price_info_fnt"), "19.99");
    ASSERT_TRUE(press(offer, "button_buy_discount"));
    TestDriver::advance(0.25);
    // Nobody pressed a close button: the offer reports its own closing once the purchase has
    // succeeded.
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_BUY_COINS_CLOSED}));
    // The award hangs on the layer, not on the offer as it does in the shop. The offer is about to
    // be removed, and its children would go with it.
    auto* award = childOf<DialogAwardShow>(layer);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->award_text, "coin_big,50000;beforebombbomb,5;beforelineline,5;life_unlimited,6");
    TestDriver::advance(1);
    EXPECT_EQ(childOf<DialogBuyCoins>(layer), nullptr);
    // The offer has left the count and the award is still open, which makes one more than at the
    // start.
    EXPECT_EQ(g->open_dialogs, open + 1);
}

TEST_F(DialogBuyCoinsTest, TheOfferFollowsTheBoughtAmount) {
    // Pins both sides of each limit, and a value on the limit belongs to the higher offer: with
    // nothing bought, 0.5999 gives discount_1 and 0.6 gives discount_2. Once something was bought,
    // discount_1 no longer appears in these cases. At 0.99 the split lies at 0.5, and above 9 even
    // a draw of 0 gives discount_3.
    const struct {
        float bought;
        float r;
        const char* kind;
    } cases[] = {
        {0, 0.0f, "discount_1"},    {0, 0.5999f, "discount_1"}, {0, 0.6f, "discount_2"},
        {0, 0.7999f, "discount_2"}, {0, 0.8f, "discount_3"},    {0.1f, 0.9f, "discount_3"},
        {0.99f, 0.4999f, "discount_2"}, {0.99f, 0.5f, "discount_3"}, {9.0f, 0.2f, "discount_2"},
        {9.0f, 0.7f, "discount_3"}, {9.01f, 0.0f, "discount_3"}, {100, 0.1f, "discount_3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DialogBuyCoins::of_choose_sale_kind(c.bought, c.r), c.kind) << c.bought << " " << c.r;
    }
    // Over many calls a new player sees the three offers about 60, 20 and 20 in a hundred.
    std::srand(25);
    openLevels(11);
    std::map<std::string, int> seen;
    for (int k = 0; k < 2000; ++k) {
        // A force of 1 keeps offers coming after the fifth; with a smaller one the loop would soon
        // find no dialog to read.
        DialogBuyCoins::of_show_sale_dialog(layer, nullptr, 1.0f);
        auto* offer = childOf<DialogBuyCoins>(layer);
        ++seen[offer->kind];
        // Removed at once, without an exit animation, so that the next lookup finds the new offer
        // and not this one.
        offer->removeFromParent();
    }
    EXPECT_NEAR(seen["discount_1"] / 2000.0, 0.6, 0.03);
    EXPECT_NEAR(seen["discount_2"] / 2000.0, 0.2, 0.03);
    EXPECT_NEAR(seen["discount_3"] / 2000.0, 0.2, 0.03);
}

TEST_F(DialogBuyCoinsTest, OffersNeedTheTenthLevelAndAfterFiveOnlyAForcedCallOpensOne) {
    // Ten open levels end at index 9, one short of the limit. The full force of 1.0 doesn't get
    // round this condition.
    openLevels(10);
    DialogBuyCoins::of_show_sale_dialog(layer, nullptr, 1.0f);
    EXPECT_EQ(childOf<DialogBuyCoins>(layer), nullptr);
    openLevels(11);
    // Below 1.0 the force makes no difference once five offers were shown: 4 with 0.6 still opens
    // the fifth, 5 with 0.99 opens none. From 1.0 on the limit is ignored.
    const struct {
        int shown_before;
        float force;
        bool opens;
    } cases[] = {{0, 0.1f, true}, {4, 0.6f, true}, {5, 0.6f, false}, {5, 0.99f, false}, {5, 1.0f, true},
                 {9, 1.5f, true}};
    for (const auto& c : cases) {
        g->sale_dialogs_shown = c.shown_before;
        DialogBuyCoins::of_show_sale_dialog(layer, &recorder, c.force);
        auto* offer = childOf<DialogBuyCoins>(layer);
        EXPECT_EQ(offer != nullptr, c.opens) << c.shown_before << " " << c.force;
        // Forced offers count too, so 9 becomes 10, while a refused call leaves the number alone.
        EXPECT_EQ(g->sale_dialogs_shown, c.shown_before + (c.opens ? 1 : 0));
        if (offer != nullptr) {
            EXPECT_TRUE(DialogBuyCoins::is_sale_kind(offer->kind));
            EXPECT_EQ(offer->getLocalZOrder(), 999);
            EXPECT_EQ(offer->listener, &recorder);
            offer->removeFromParent();
        }
    }
}

}  // namespace
