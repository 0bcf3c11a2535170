/*
 * Checks what the manager hands to the player: levels opened and balances raised by the
 * configuration, a limited number of coin gifts, and the awards of achievements, together with the
 * stored time of first use. Settings are written to a temporary asset tree, a manager call reads
 * them, and the results are compared both in memory and in the saved strings. The two can differ
 * on purpose: some grants are saved at once, others wait for a later save.
 */
#include "manager/TovelManager.h"

#include "common/PF.h"
#include "engine/TestDriver.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "meta/AchieveItem.h"
#include "platform/DesktopVornePub.h"

#include "tests/support/ManagerTest.h"
#include "tests/support/TempAssetRoot.h"

#include <string>
#include <vector>

namespace {

using platform::DesktopVornePub;

// The first key holds a tagged time, the second a plain decimal count of the coin gifts already
// given.
const char* const kFirstUseKey = "_ttt_kkk_qqq_aaa_bbb_0679";
const char* const kCoinGiftsKey = "_ttt_kkk_qqq_aaa_bbb_0676";

class TovelManagerGrantsTest : public ManagerTest {
protected:
    // These tests do not run the full start-up, so the level list that unlocking works on is built
    // here by hand.
    void SetUp() override {
        ManagerTest::SetUp();
        DesktopVornePub::instance().install();
        g->level_list = new LevelList(TovelManager::kMainPack);
        g->level_list->of_init(PF::create_key("level_count", 3));
    }
    void TearDown() override {
        DesktopVornePub::instance().reset();
        ManagerTest::TearDown();
    }

    // Rewrites both setting files, so no value of an earlier case stays in force. An award of 0
    // coins turns the gift off, which keeps the unlock cases free of extra coins.
    void configure(const std::string& unlock_all, std::int64_t award_count, std::int64_t time_count) {
        assets.write("config/apple_setting", PF::create_key("unlock_all", unlock_all));
        assets.write("config/apple_setting_coin_reward",
                     PF::create_key("award_count", award_count) + PF::create_key("time_count", time_count));
    }
    static const std::deque<std::string>& toasts() { return DesktopVornePub::instance().toasts(); }
    // True for an empty list as well; the cases that expect false also prove that there are levels
    // to open.
    static bool everyLevelOpen() {
        for (const LevelEntry& entry : g->level_list->entries) {
            if (!entry.open) {
                return false;
            }
        }
        return true;
    }

    // A member, so it exists before SetUp runs and is still there during TearDown.
    TempAssetRoot assets;
};

// A time once stored survives later calls, whatever the clock or the argument. A stored text too
// short to hold a tagged time is treated as missing and replaced.
TEST_F(TovelManagerGrantsTest, TheFirstUseTimeIsStoredOnce) {
    g->of_pub_cal_date_used(0);
    const std::string first = PF::create_key("_qqq_ttt_item_rrr_0722", static_cast<std::int64_t>(kClock));
    EXPECT_EQ(PF::read_string(kFirstUseKey), first);
    engine::TestDriver::setClock(kClock + 500);
    g->of_pub_cal_date_used(7);
    EXPECT_EQ(PF::read_string(kFirstUseKey), first);

    PF::write_string(kFirstUseKey, "0123456789");  // ten characters hold no time
    // The clock still stands 500 later than at the start, and that is the time now stored.
    g->of_pub_cal_date_used(0);
    EXPECT_EQ(PF::read_string(kFirstUseKey), PF::create_key("_qqq_ttt_item_rrr_0722",
                                                            static_cast<std::int64_t>(kClock) + 500));
}

// The balances are raised to a floor, not added to: 100 coins become 5000 and 0 money2 becomes
// 1000, while 8000 and 2500 stay as they are.
struct UnlockCase {
    const char* setting;
    bool override_switch;
    std::int64_t coins_before;
    std::int64_t money2_before;
    bool unlocked;
    std::int64_t coins_after;
    std::int64_t money2_after;
};

// The setting is trimmed but compared with case, so " true\r\n" unlocks and "True" does not. The
// override switch unlocks even when the setting says false.
TEST_F(TovelManagerGrantsTest, UnlockAllOpensEveryLevelAndTopsTheBalancesUp) {
    const UnlockCase cases[] = {
        {"true", false, 100, 0, true, 5000, 1000},
        {" true\r\n", false, 100, 0, true, 5000, 1000},
        {"true", false, 8000, 2500, true, 8000, 2500},  // never lowered
        {"false", true, 100, 0, true, 5000, 1000},
        {"false", false, 100, 0, false, 100, 0},
        {"True", false, 100, 0, false, 100, 0},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + (c.override_switch ? " with the override" : ""));
        configure(c.setting, 0, 0);
        // Builds the list anew, because levels opened by the case before would make a locked case
        // fail.
        g->level_list->of_init(PF::create_key("level_count", 3));
        g->unlock_override = c.override_switch;
        g->items->coins = c.coins_before;
        g->items->money2 = c.money2_before;
        g->of_init_apple_setting();
        EXPECT_EQ(everyLevelOpen(), c.unlocked);
        EXPECT_EQ(g->items->coins, c.coins_after);
        EXPECT_EQ(g->items->money2, c.money2_after);
        EXPECT_EQ(PF::read_string(g->items->save_key), "");  // left to the next change
    }
    // Each build of the map tops the coins up again.
    configure("true", 0, 0);
    g->items->coins = 20;
    g->of_init_apple_setting();
    EXPECT_EQ(g->items->coins, 5000);
}

TEST_F(TovelManagerGrantsTest, TheConfigurationGivesItsCoinsALimitedNumberOfTimes) {
    configure("false", 500, 2);
    // The hex escape takes in as many hex digits as follow it and ends here at the space. Putting
    // a digit or a letter from a to f directly behind it would change the character.
    const std::string toast = "Congratulations\xEF\xBC\x81 You got 500 gold coins!";
    // Starting from 100 coins, two gifts of 500 give 600 and 1100; from the third build on, the
    // saved counter has reached the limit of 2 and nothing changes.
    const std::int64_t coins_after[] = {600, 1100, 1100, 1100};
    const std::size_t toasts_after[] = {1, 2, 2, 2};
    const char* const gifts_after[] = {"1", "2", "2", "2"};
    for (int build = 0; build < 4; ++build) {
        SCOPED_TRACE(build + 1);
        g->of_init_apple_setting();
        EXPECT_EQ(g->items->coins, coins_after[build]);
        EXPECT_EQ(toasts().size(), toasts_after[build]);
        EXPECT_EQ(toasts().back(), toast);
        EXPECT_EQ(PF::read_string(kCoinGiftsKey), gifts_after[build]);
        // Unlike the unlock top-up, a gift is written to the items file in the same call, so
        // neither coins nor counter can fall behind the other after a restart.
        EXPECT_EQ(PF::key_decimal(PF::read_string(g->items->save_key), "_qqq_ttt_item_rrr_0707"),
                  coins_after[build]);
    }
}

// A saved -4 must not buy extra gifts: it is taken as 0, one gift makes 100 into 150, and the
// counter becomes 1, not -3. Afterwards an award of 0 gives no coins and no toast although four
// gifts would still be allowed.
TEST_F(TovelManagerGrantsTest, ACoinGiftCounterBelowZeroCountsAsNone) {
    configure("false", 50, 1);
    PF::write_string(kCoinGiftsKey, "-4");
    g->of_init_apple_setting();
    EXPECT_EQ(g->items->coins, 150);
    EXPECT_EQ(PF::read_string(kCoinGiftsKey), "1");

    configure("false", 0, 5);
    g->of_init_apple_setting();
    EXPECT_EQ(g->items->coins, 150);
    EXPECT_EQ(toasts().size(), 1u);
}

// A null rung is ignored and saves nothing. Otherwise the award text is read as pairs split by
// semicolons, name before amount: "hammer,2;coin_big,10" brings the hammers from 1 to 3 and the
// coins from 100 to 110.
TEST_F(TovelManagerGrantsTest, AnAchievementRungIsGrantedAndClaimed) {
    g->of_award_achieve(nullptr);
    EXPECT_EQ(PF::read_string(g->items->save_key), "");

    AchieveItem rung(0);
    rung.kind = "hammer";
    rung.award = "hammer,2;coin_big,10";
    g->items->lives = 3;
    g->items->last_life_time = static_cast<std::int64_t>(kClock) - 1800;
    g->of_award_achieve(&rung);
    EXPECT_TRUE(rung.claimed);
    EXPECT_EQ(g->items->of_get_magic("hammer")->count, 3);
    EXPECT_EQ(g->items->coins, 110);
    EXPECT_EQ(g->items->lives, 5);  // lives regenerate with the grant
    // The saved lives are 5 too, so they have to be brought up to date before the items are
    // written.
    EXPECT_EQ(PF::key_decimal(PF::read_string(g->items->save_key), "_qqq_ttt_item_rrr_0711"), 5);
}

// For this kind the award text is not used: its 99999 coins never arrive. Each claim gives 300
// coins, so 100 becomes 700 after two, and three hammers, so 1 becomes 7.
TEST_F(TovelManagerGrantsTest, TheGiftBagGivesTheFourthRoleEachTime) {
    AchieveItem gift_bag(3);
    gift_bag.kind = "giftbag1";
    gift_bag.award = "coin_big,99999";
    for (int claim = 1; claim <= 2; ++claim) {
        SCOPED_TRACE(claim);
        // Cleared so that the check below proves this very call set it.
        gift_bag.claimed = false;
        g->of_award_achieve(&gift_bag);
        EXPECT_TRUE(gift_bag.claimed);
    }
    // The role is appended at each claim, owned or not. Code that splits this list has to cope
    // with duplicates and empty entries.
    EXPECT_EQ(g->items->roles_owned, "role1,role4,,role4,");
    EXPECT_EQ(g->items->role_selected, "role4");
    EXPECT_EQ(g->items->coins, 700);
    EXPECT_EQ(g->items->of_get_magic("same")->count, 7);
    EXPECT_EQ(g->items->of_get_magic("hammer")->count, 7);
    EXPECT_EQ(PF::key(PF::read_string(g->items->save_key), "_qqq_ttt_item_rrr_0719"), "role4");
}

}  // namespace
