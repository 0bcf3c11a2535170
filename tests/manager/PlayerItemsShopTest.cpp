/*
 * Drives the shop side of PlayerItems: the catalogue, a purchase through the desktop Java side,
 * and the text messages that come back from it. A purchase goes out by catalogue index through
 * of_buy, and its answer returns at the next frame step through the handlers set in SetUp. Many
 * tests skip that path and hand a message straight to of_buy_succ, which sorts store ids,
 * offer-wall coins, video results, tracking messages and price lists by their text. The tests work
 * on the shared g->items, so rows that depend on a state set it first.
 */
#include "manager/PlayerItems.h"

#include "common/PF.h"
#include "engine/JniHelper.h"
#include "engine/TestDriver.h"
#include "manager/BuyState.h"
#include "manager/TovelManager.h"
#include "manager/VideoState.h"
#include "meta/TrackManager.h"
#include "platform/DesktopVornePub.h"

#include "tests/support/ManagerTest.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
#include <string>

namespace {

using platform::DesktopVornePub;
using platform::PurchaseOutcome;

// The Java side is a single instance that outlives a test, so its handlers and records are set up
// and cleared around each one.
class PlayerItemsShopTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        java().install();
        // The handlers capture nothing and look up g->items when the answer arrives, so they use
        // whatever object is current at that moment.
        java().setPurchaseResultHandler({[](const std::string& message) { g->items->of_buy_succ(message); },
                                         [] { g->items->of_buy_fail(); }});
    }
    void TearDown() override {
        // Cleared before the base class tears down, so a late purchase answer can't reach g->items
        // after that.
        java().setPurchaseResultHandler({});
        java().reset();
        ManagerTest::TearDown();
    }

    static DesktopVornePub& java() { return DesktopVornePub::instance(); }
    static PlayerItems& items() { return *g->items; }
    // of_get_magic answers an unknown name with the first tool, so a misspelt name here would read
    // the hammer count instead of failing.
    static std::int64_t toolCount(const char* name) { return items().of_get_magic(name)->count; }
    // Counts by method name alone, whatever the class or arguments. The calls add up during a
    // test, so a second purchase is expected to read 2.
    static int callsOf(const std::string& method) {
        const auto& calls = engine::JniHelper::instance().calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&method](const engine::JniCall& call) {
            return call.method == method;
        }));
    }
    static bool sentEvent(const std::string& event) {
        const auto& events = java().trackEvents();
        return std::any_of(events.begin(), events.end(), [&event](const std::string& text) {
            // Searching backwards from position 0 matches at the start of the text only. The line
            // end in the pattern keeps "ad_show" from matching a longer event name.
            return text.rfind("u_event=" + event + "\r\n", 0) == 0;
        });
    }
    // Every file of the writable directory and below.
    std::set<std::string> writtenFiles() const {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(writable->path())) {
            // The iterator also yields directories, so a folder created by a message would change
            // the set just as a file would.
            files.insert(std::filesystem::relative(entry.path(), writable->path()).string());
        }
        return files;
    }
};

// One catalogue entry: id is the name the shop looks up, sku the store id that purchases and their
// records use. The rows stand in catalogue order.
struct ProductCase {
    const char* id;
    const char* sku;
    const char* shown_price;
    float price;
    std::int64_t coins;
};

// The order is part of the contract, because of_buy takes an index into buy_points: index 9 is
// "buycoinpack0".
TEST_F(PlayerItemsShopTest, TheCatalogueSellsSixteenProductsAtTheirPrices) {
    const ProductCase cases[] = {
        {"buy0099", "tovel_brask_quorp.c.0099", "$ 0.99", 0.99f, 1000},
        {"buy0499", "tovel_brask_quorp.c.0499", "$ 4.99", 4.99f, 5500},
        {"buy0999", "tovel_brask_quorp.c.0999", "$ 9.99", 9.99f, 12000},
        {"buy1999", "tovel_brask_quorp.c.1999", "$ 19.99", 19.99f, 25000},
        {"buy4999", "tovel_brask_quorp.c.4999", "$ 49.99", 49.99f, 70000},
        {"buy9999", "tovel_brask_quorp.c.9999", "$ 99.99", 99.99f, 150000},
        {"buydiscount1", "tovel_brask_quorp.s1.0499", "$ 4.99", 4.99f, 10000},
        {"buydiscount2", "tovel_brask_quorp.s2.1999", "$ 19.99", 19.99f, 50000},
        {"buydiscount3", "tovel_brask_quorp.s3.4999", "$ 49.99", 49.99f, 160000},
        {"buycoinpack0", "tovel_brask_quorp.p0.0199", "$ 1.99", 1.99f, 3000},
        {"buycoinpack1", "tovel_brask_quorp.p1.0799", "$ 7.99", 7.99f, 8500},
        {"buycoinpack2", "tovel_brask_quorp.p2.1699", "$ 16.99", 16.99f, 20000},
        {"buycoinpack3", "tovel_brask_quorp.p3.2499", "$ 24.99", 24.99f, 30000},
        {"buycoinpack4", "tovel_brask_quorp.p4.3999", "$ 39.99", 39.99f, 50000},
        {"buycoinpack5", "tovel_brask_quorp.p5.5999", "$ 59.99", 59.99f, 100000},
        {"buycoinpack6", "tovel_brask_quorp.p6.8999", "$ 89.99", 89.99f, 120000},
    };
    // Stops the test on a mismatch, since the loop below indexes buy_points by the table's size.
    ASSERT_EQ(items().buy_points.size(), std::size(cases));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const ProductCase& c = cases[index];
        SCOPED_TRACE(c.id);
        const BuyPoint& product = items().buy_points[index];
        EXPECT_EQ(product.id, c.id);
        EXPECT_EQ(product.sku, c.sku);
        EXPECT_FLOAT_EQ(product.price, c.price);
        EXPECT_EQ(items().of_get_price_string_with_currency_symbol(c.id), c.shown_price);
        // The coins the shop shows are the coins the product grants.
        const std::int64_t before = items().coins;
        // The awards pile up on one balance, so the gain is measured and not the total: the first
        // product takes 100 to 1100, a gain of 1000.
        items().of_award_by_string(product.award);
        EXPECT_EQ(items().coins - before, c.coins);
        EXPECT_EQ(product.coins, c.coins);
    }
    EXPECT_EQ(items().of_get_price_string_with_currency_symbol("buy0098"), "");
}

TEST_F(PlayerItemsShopTest, ABuyHandsTheStoreIdToTheJavaSide) {
    EXPECT_EQ(items().of_buy(9), 1);
    EXPECT_EQ(items().buy_state, BUY_PENDING);
    EXPECT_EQ(java().purchases().back(), "tovel_brask_quorp.p0.0199");
    // The nearest indexes outside the sixteen products, 0 to 15.
    for (const std::int32_t outside : {-1, 16}) {
        SCOPED_TRACE(outside);
        // Starts from pending, so the idle state checked below must have been set by the refused
        // of_buy.
        items().buy_state = BUY_PENDING;
        EXPECT_EQ(items().of_buy(outside), 0);
        EXPECT_EQ(items().buy_state, BUY_IDLE);
    }
    // Still the one purchase of index 9: the refused indexes were not handed on to the Java side.
    EXPECT_EQ(java().purchases().size(), 1u);
}

// The desktop Java side answers the purchase at the next frame step, as the store does on the phone.
TEST_F(PlayerItemsShopTest, AProductBoughtThroughTheJavaSideIsGrantedAndCounted) {
    java().setPurchaseOutcome(PurchaseOutcome::Success);
    ASSERT_EQ(items().of_buy(0), 1);
    // of_buy grants nothing by itself; the coins wait for the answer that the step below delivers.
    EXPECT_EQ(items().coins, 100);
    engine::TestDriver::step();
    EXPECT_EQ(items().buy_state, BUY_BOUGHT);
    EXPECT_EQ(items().coins, 1100);
    EXPECT_EQ(items().last_award, "coin_big,1000");
    // The file named after the store id holds the number of purchases as text.
    EXPECT_EQ(PF::read_string("tovel_brask_quorp.c.0099"), "1");
    EXPECT_EQ(PF::key_decimal(PF::read_string(items().save_key), "_qqq_ttt_item_rrr_0707"), 1100);
    EXPECT_EQ(callsOf("of_noad_set"), 1);

    // Buys the same product again with a failing store: the balance and the purchase count must
    // stay as the first purchase left them.
    java().setPurchaseOutcome(PurchaseOutcome::Failure);
    ASSERT_EQ(items().of_buy(0), 1);
    engine::TestDriver::step();
    EXPECT_EQ(items().buy_state, BUY_FAILED);
    EXPECT_EQ(items().coins, 1100);
    EXPECT_EQ(PF::read_string("tovel_brask_quorp.c.0099"), "1");
}

// Tools start at one piece, so 2 means one was granted, while "bomb" at 1 shows it is not in the
// pack. The coins go from 100 to 3100.
TEST_F(PlayerItemsShopTest, TheStarterPackGrantsItsBoostersAndIsMarkedBought) {
    items().buy_state = BUY_PENDING;
    items().of_buy_succ("tovel_brask_quorp.p0.0199");
    EXPECT_EQ(items().buy_state, BUY_BOUGHT);
    EXPECT_FLOAT_EQ(items().bought_amount, 1.99f);
    EXPECT_EQ(callsOf("of_noad_set"), 1);
    EXPECT_EQ(items().coins, 3100);
    EXPECT_EQ(toolCount("beforesame"), 2);
    EXPECT_EQ(toolCount("beforebombbomb"), 2);
    EXPECT_EQ(toolCount("hammer"), 2);
    EXPECT_EQ(toolCount("bomb"), 1);
    EXPECT_EQ(PF::read_string(PlayerItems::kStarterPackKey), "true");
    EXPECT_EQ(PF::read_string("tovel_brask_quorp.p0.0199"), "1");

    // A repeated success message counts as another purchase, not as a duplicate to drop: the count
    // goes to "2" and of_noad_set is called again.
    items().of_buy_succ("tovel_brask_quorp.p0.0199");
    EXPECT_EQ(PF::read_string("tovel_brask_quorp.p0.0199"), "2");
    EXPECT_EQ(callsOf("of_noad_set"), 2);
}

TEST_F(PlayerItemsShopTest, AStoreIdTheCatalogueDoesNotHaveGrantsNothingAndWritesNoFile) {
    // Near misses of a real store id: a wrong price, path prefixes, a leading space and a
    // misplaced offer-wall word. Since a purchase record is a file named after the store id, the
    // message must match the catalogue before it becomes a file name.
    const std::string messages[] = {
        "tovel_brask_quorp.c.0098",
        "../../tovel_brask_quorp.c.0099",
        "/tmp/tovel_brask_quorp.c.0099",
        "sub/dir",
        " tovel_brask_quorp.c.0099",
        "xofferwall250",  // not an offer-wall message
        "",
    };
    // Written before the snapshot, so it belongs to the expected set and isn't mistaken for a file
    // made by a message.
    PF::write_string("sub", "");
    const std::set<std::string> files_before = writtenFiles();
    for (const std::string& message : messages) {
        SCOPED_TRACE(message);
        items().buy_state = BUY_PENDING;
        // A leftover award, so the empty text checked below shows that a refused purchase clears
        // it.
        items().last_award = "coin_big,1";
        items().of_buy_succ(message);
        EXPECT_EQ(items().buy_state, BUY_FAILED);
        EXPECT_EQ(items().coins, 100);
        EXPECT_EQ(items().last_award, "");
        EXPECT_FLOAT_EQ(items().bought_amount, 0);
        EXPECT_EQ(writtenFiles(), files_before);
    }
    // This path lies outside the writable directory, where writtenFiles can't see it.
    EXPECT_FALSE(std::filesystem::exists("/tmp/tovel_brask_quorp.c.0099"));
    EXPECT_EQ(callsOf("of_noad_set"), 0);
}

TEST_F(PlayerItemsShopTest, AFailedPurchaseIsStored) {
    items().buy_state = BUY_PENDING;
    items().of_buy_fail();
    EXPECT_EQ(items().buy_state, BUY_FAILED);
}

struct OfferwallCase {
    std::string message;
    std::int64_t coins_before;
    std::int64_t coins_after;
};

// Once the word is removed, the rest must be digits alone, from 1 to 1000000, or nothing is added.
// "offerwall12offerwall3" leaves "123", so 100 becomes 223. The messages don't answer a purchase,
// so a pending one stays pending.
TEST_F(PlayerItemsShopTest, OfferWallCoinsAreAddedOnlyForAPlainBoundedAmount) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const OfferwallCase cases[] = {
        {"offerwall250", 100, 350},
        {"offerwall1000000", 100, 1000100},
        {"offerwall12offerwall3", 100, 223},  // every "offerwall" goes
        {"offerwall0", 100, 100},
        {"offerwall", 100, 100},
        {"offerwall1000001", 100, 100},
        {"offerwall99999999999999999999", 100, 100},
        {"offerwall-5", 100, 100},
        {"offerwall+5", 100, 100},
        {"offerwall 25", 100, 100},
        {"offerwall25x", 100, 100},
        {"offerwall250", kMax - 10, kMax},  // a balance never overflows
    };
    for (const OfferwallCase& c : cases) {
        SCOPED_TRACE(c.message + " on " + std::to_string(c.coins_before));
        items().coins = c.coins_before;
        items().buy_state = BUY_PENDING;
        items().of_buy_succ(c.message);
        EXPECT_EQ(items().coins, c.coins_after);
        EXPECT_EQ(items().buy_state, BUY_PENDING);
        // The row sets coins directly, without a save. Where nothing is added, the file may still
        // hold the balance of an earlier row, so it is compared only after a change.
        if (c.coins_after != c.coins_before) {
            EXPECT_EQ(PF::key_decimal(PF::read_string(items().save_key), "_qqq_ttt_item_rrr_0707"), c.coins_after);
        }
    }
}

struct VideoCase {
    std::int32_t before;
    const char* message;
    std::int32_t after;
};

// Text after "VIDEO_PLAY_" that starts with "SUCC" rewards, other endings fail. Once the state is
// rewarded or failed, a later message can't turn it round, so a reward is neither lost nor gained
// by a second result.
TEST_F(PlayerItemsShopTest, TheFirstVideoResultHolds) {
    const VideoCase cases[] = {
        {VIDEO_PLAYING, "VIDEO_PLAY_SUCC", VIDEO_REWARDED},
        {VIDEO_NONE, "VIDEO_PLAY_SUCC", VIDEO_REWARDED},
        {VIDEO_PLAYING, "VIDEO_PLAY_FAIL", VIDEO_FAILED},
        {VIDEO_PLAYING, "VIDEO_PLAY_", VIDEO_FAILED},
        {VIDEO_PLAYING, "VIDEO_PLAY_SUCCESS", VIDEO_REWARDED},
        {VIDEO_FAILED, "VIDEO_PLAY_SUCC", VIDEO_FAILED},
        {VIDEO_REWARDED, "VIDEO_PLAY_FAIL", VIDEO_REWARDED},
    };
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " " + c.message);
        items().video_state = c.before;
        items().buy_state = BUY_IDLE;
        items().of_buy_succ(c.message);
        EXPECT_EQ(items().video_state, c.after);
        EXPECT_EQ(items().buy_state, BUY_IDLE);
    }
}

struct WatchedCase {
    std::int32_t state;
    std::int64_t since_start;
    std::int32_t read;
};

// The limit is strict: 30 seconds still reads as playing, 31 as rewarded. A failed video or none
// at all is not changed by time.
TEST_F(PlayerItemsShopTest, AVideoStillPlayingAfterThirtySecondsCountsAsWatched) {
    const auto now = static_cast<std::int64_t>(kClock);
    const WatchedCase cases[] = {
        {VIDEO_PLAYING, 30, VIDEO_PLAYING},
        {VIDEO_PLAYING, 31, VIDEO_REWARDED},
        {VIDEO_FAILED, 31, VIDEO_FAILED},
        {VIDEO_NONE, 31, VIDEO_NONE},
    };
    for (const WatchedCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " after " + std::to_string(c.since_start));
        items().video_state = c.state;
        // Moves the start back instead of the clock forward, so the rows need no frame steps.
        items().video_start = now - c.since_start;
        EXPECT_EQ(items().of_get_video_state(), c.read);
        // Reading is not passive: the rewarded state is also stored in video_state.
        EXPECT_EQ(items().video_state, c.read);
    }
}

TEST_F(PlayerItemsShopTest, AdvertPurchaseAndAttributionMessagesGoToTracking) {
    struct Case {
        const char* message;
        const char* event;
    };
    const Case cases[] = {
        {"ON_AD_SHOW:pid:rewarded:net:page", "ad_show"},
        {"ON_AD_CLICK:pid:inter:net:page", "ad_click"},
        {"ON_PURCHASE_VERIFIED:tovel_brask_quorp.c.0099+:::::+order7+:::::+0.99", "purchase_succ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Drops the events of the row before, so sentEvent can find only what this message sent.
        java().reset();
        items().buy_state = BUY_PENDING;
        items().of_buy_succ(c.message);
        EXPECT_TRUE(sentEvent(c.event));
        EXPECT_EQ(items().buy_state, BUY_PENDING);
        EXPECT_EQ(items().coins, 100);
    }
    // Five fields split by "+:::::+": the second becomes user_network and the fifth user_creative.
    items().of_buy_succ("ON_ADJUST_USER_INFO_GET:token+:::::+network+:::::+campaign+:::::+group+:::::+creative");
    EXPECT_EQ(g->track->user_network, "network");
    EXPECT_EQ(g->track->user_creative, "creative");
    EXPECT_EQ(items().buy_state, BUY_PENDING);
}

struct PriceCase {
    std::string formatted;
    std::string price_text;
};

// Text before the first digit goes, and a comma goes only as a thousands mark: "1,299" gives
// "1299", but "0,99" and "1,2999" keep theirs. A price without digits, such as "free", is kept
// whole.
TEST_F(PlayerItemsShopTest, TheStorePricesReplaceTheCatalogueTexts) {
    const PriceCase cases[] = {
        {"USD1,299.00", "1299.00"},
        {"0,99", "0,99"},
        {"€4,99", "4,99"},
        {"1,299", "1299"},
        {"12,345,678.00", "12345678.00"},
        {"1,2999", "1,2999"},
        {"9.99 ", "9.99"},
        {"US$ 1.99", "1.99"},
        {"free", "free"},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.formatted);
        items().of_buy_succ("SKU_ID_INFOS:tovel_brask_quorp.c.0099:+:USD:+:" + c.formatted + "\n");
        // The currency comes from the message's own middle field, so "€4,99" is still stored with
        // "USD".
        EXPECT_EQ(items().buy_points[0].currency, "USD");
        EXPECT_EQ(items().buy_points[0].price_text, c.price_text);
    }
    // Relies on the last row, whose "free" is the text still stored for this product.
    EXPECT_EQ(items().of_get_price_string_with_currency_symbol("buy0099"), "USD free");
}

TEST_F(PlayerItemsShopTest, AStorePriceListChangesOnlyTheProductsItNamesWholly) {
    // Lines may end in "\r\n" or "\n". The line with two fields, the blank one and the unknown
    // store id change nothing, while a fourth field is ignored and its line still counts.
    items().of_buy_succ(
        "SKU_ID_INFOS:tovel_brask_quorp.c.0499:+:EUR:+:4,49\r\n"
        "tovel_brask_quorp.c.0999:+:EUR\n"
        "\n"
        "tovel_brask_quorp.x.0000:+:EUR:+:1.00\n"
        "tovel_brask_quorp.c.1999:+:GBP:+:17.99:+:extra");
    EXPECT_EQ(items().of_get_price_string_with_currency_symbol("buy0499"), "EUR 4,49");
    EXPECT_EQ(items().of_get_price_string_with_currency_symbol("buy0999"), "$ 9.99");
    EXPECT_EQ(items().of_get_price_string_with_currency_symbol("buy1999"), "GBP 17.99");
    EXPECT_EQ(items().of_get_price_string_with_currency_symbol("buy0099"), "$ 0.99");
    EXPECT_EQ(items().buy_state, BUY_IDLE);
}

struct BuyerCase {
    std::vector<std::string> bought;
    int level;
};

// The level is 10 plus the tier, and 10 alone when no tiered product was bought. The sale and
// starter products in the last row belong to no tier.
TEST_F(PlayerItemsShopTest, TheBuyerTierIsTheLastTierBought) {
    const BuyerCase cases[] = {
        {{}, 10},
        {{"tovel_brask_quorp.c.0099"}, 11},
        {{"tovel_brask_quorp.p1.0799"}, 11},                             // the eleventh product is tier 1
        {{"tovel_brask_quorp.c.0499", "tovel_brask_quorp.c.1999"}, 14},  // the last tier that matches
        {{"tovel_brask_quorp.c.4999"}, 15},
        {{"tovel_brask_quorp.p6.8999"}, 15},
        {{"tovel_brask_quorp.s1.0499", "tovel_brask_quorp.p0.0199"}, 10},
    };
    for (const BuyerCase& c : cases) {
        SCOPED_TRACE(c.level);
        for (const BuyPoint& product : items().buy_points) {
            // Purchase records are files that outlive a row, so each is emptied; an empty record
            // counts as not bought.
            PF::write_string(product.sku, "");
        }
        for (const std::string& sku : c.bought) {
            // Records the purchase directly, without the message path of of_buy_succ.
            items().of_save_buy_log(sku);
        }
        EXPECT_EQ(items().of_get_buyer_level(), c.level);
    }
    EXPECT_EQ(items().of_get_rate(3), 70);
}

}  // namespace
