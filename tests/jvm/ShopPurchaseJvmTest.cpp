/*
 * Buys a coin pack through the shop dialog twice, once with Java told to succeed and once told to
 * fail, and checks the coins, the buy button and the award. The click sends the purchase to Java,
 * whose answer comes from another thread and shows in the game only when time advances. So each
 * case scripts the outcome, clicks, waits for Java, and looks at the button before and after the
 * advance.
 */
#include "tests/jvm/JavaVMTest.h"

#include "common/PUI.h"
#include "engine/Button.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "manager/BuyState.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/DialogAwardShow.h"
#include "meta/DialogBuyCoins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;

class ShopPurchaseJvmTest : public JavaVMTest {
protected:
    void SetUp() override {
        JavaVMTest::SetUp();
        startManager();
        engine::Scene* scene = engine::Scene::create();
        TestDriver::runScene(scene);
        layer = engine::Layer::create();
        scene->addChild(layer);
    }

    DialogBuyCoins* openShop() {
        g->hand_over = DialogBuyCoins::kShopKind;
        return DialogBuyCoins::make(layer, 999, nullptr);
    }
    static DialogAwardShow* awardOf(engine::Node* shop) {
        for (engine::Node* child : shop->getChildren()) {
            if (auto* award = dynamic_cast<DialogAwardShow*>(child)) {
                return award;
            }
        }
        return nullptr;
    }

    engine::Node* layer = nullptr;
};

TEST_F(ShopPurchaseJvmTest, TheShopsPurchaseIsAnsweredByTheJavaClassOnItsOwnThread) {
    const struct {
        const char* outcome;
        std::int32_t state;
        std::int64_t coins_added;
    } cases[] = {{"SUCCESS", BUY_BOUGHT, 1000}, {"FAILURE", BUY_FAILED, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        ASSERT_TRUE(script("setPurchaseOutcome", c.outcome));
        clearJavaCalls();
        // Coins carry over from one case to the next, so the check is on the difference: 1000 more
        // after SUCCESS, none after FAILURE.
        const std::int64_t coins = g->items->coins;
        DialogBuyCoins* shop = openShop();
        auto* buy = dynamic_cast<engine::Button*>(PUI::of_find_by_name(shop, "button_buy_price0"));
        ASSERT_TRUE(TestDriver::click(buy));
        ASSERT_TRUE(awaitJavaResults());
        const std::vector<std::vector<std::string>> calls = javaCalls();
        EXPECT_EQ(calls.front(), (std::vector<std::string>{"of_purchase_get_id_infos"}));
        EXPECT_EQ(std::count(calls.begin(), calls.end(),
                             std::vector<std::string>{"of_money_buy1", "tovel_brask_quorp.c.0099"}),
                  1);
        // Java has handed over its result by now, yet the button stays disabled until time
        // advances.
        EXPECT_FALSE(buy->isEnabled());
        TestDriver::advance(0.25);
        EXPECT_EQ(g->items->buy_state, c.state);
        EXPECT_EQ(g->items->coins, coins + c.coins_added);
        EXPECT_TRUE(buy->isEnabled());
        EXPECT_EQ(awardOf(shop) != nullptr, c.coins_added > 0);
        // The next case opens another shop on the same layer, so this one is closed first.
        shop->on_close();
        TestDriver::advance(1);
    }
}

}  // namespace
