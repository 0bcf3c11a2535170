#include "host/DesktopGame.h"

#include "common/PF.h"
#include "common/PFJava.h"

#include "engine/MissingAssets.h"
#include "engine/TestDriver.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/DialogAwardShow.h"
#include "meta/DialogBuyCoins.h"
#include "meta/DialogBuyLife.h"
#include "meta/DialogBuyMagic.h"
#include "meta/DialogRate.h"
#include "meta/DialogSevenDayLogin.h"
#include "meta/DialogTiger.h"

#include "tests/support/ActivityDialogTest.h"
#include "tests/support/DesktopJavaSide.h"
#include "tests/support/NameList.h"

#include <set>
#include <string>

namespace {

using engine::MissingAssets;
using engine::TestDriver;

class ShopArtTest : public ActivityDialogTest {
protected:
    void SetUp() override {
        ActivityDialogTest::SetUp();
        DesktopGame::preloadSheets();  // as the loading screen does
        MissingAssets::instance().clear();
    }
};

TEST_F(ShopArtTest, EveryShopAndRewardDialogShowsWithoutAPlaceholder) {
    DesktopJavaSide java_side;
    java_side.java().setPurchaseOutcome(platform::PurchaseOutcome::Success);
    java_side.java().setVideoOutcome(platform::VideoOutcome::Watched);
    for (const char* kind : {"buy_coins", "discount_1", "discount_2", "discount_3"}) {
        g->hand_over = kind;
        DialogBuyCoins* shop = DialogBuyCoins::make(layer, 999, nullptr);
        // A sale kind buys the product that belongs to it; any other kind buys "buy0099".
        shop->on_buy(DialogBuyCoins::is_sale_kind(kind) ? DialogBuyCoins::of_sale_product(kind) : "buy0099");
    }
    DialogBuyLife::make(layer, 999, nullptr);
    for (const auto& tool : g->items->tools) {
        g->hand_over = tool->name;
        // Refilled for every tool, so that earlier purchases cannot leave too few coins for a
        // later one.
        g->items->coins = 100000;
        DialogBuyMagic::make(layer, 990, nullptr)->on_buy_magic();
    }
    // After the colon come the awards as name and count, parted by semicolons; the ten entries
    // cover coins, unlimited life, tools and boosters.
    g->hand_over = "NEED_BOX_TOUCH:coin_big,1;coin_little,1;coin_normal,1;life_unlimited,1;hammer,1;bomb,1;same,1;"
                   "beforelineline,1;beforesame,1;beforebombbomb,1";
    DialogAwardShow::make(layer, 999, nullptr)->on_button_close();
    DialogRate::make(layer, 999, nullptr);
    g->items->last_free_spin = 0;
    DialogTiger::make(layer, 999, nullptr)->on_spin();
    // Each day's box, the streak's record saying the day before was given yesterday.
    const std::int64_t yesterday = PFJava::of_get_yesterday_number();
    for (int day = 1; day <= 7; ++day) {
        // The record holds the last day given and its date. For day 3 it says day 2 was given
        // yesterday, so the dialog must show 3; for day 1 it holds day 0.
        PF::write_string(DialogSevenDayLogin::kRecordKey,
                         PF::create_key(DialogSevenDayLogin::kDayTag, day - 1) +
                             PF::create_key(DialogSevenDayLogin::kDateTag, yesterday));
        EXPECT_EQ(DialogSevenDayLogin::make(layer, 999, nullptr)->shown_day, day);
    }
    TestDriver::advance(8);
    EXPECT_TRUE(MissingAssets::instance().names().empty()) << joinedNames(MissingAssets::instance().names());
}

}  // namespace
