#include "manager/PlayerItems.h"

#include "common/PF.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineTest.h"
#include "tests/support/TempWritablePath.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

class PlayerItemsTest : public EngineTest {
protected:
    static constexpr std::int64_t kNow = 1700000000;

    void SetUp() override {
        EngineTest::SetUp();
        engine::TestDriver::setClock(static_cast<double>(kNow));
    }

    TempWritablePath writable;
    PlayerItems items;
};

std::string record(const std::string& key, const std::string& value) {
    return "[" + key + "]" + value + "[" + key + "]";
}

struct ToolsCase {
    std::string level_text;
    std::vector<std::string> in_game;
    std::vector<std::string> at_start;
};

TEST_F(PlayerItemsTest, TheLevelTextChoosesTheToolsBySubstring) {
    const ToolsCase cases[] = {
        // The defaults: "same" is locked on the board; "bomb" and "same" hide inside the booster names.
        {"", {"hammer", "bomb"}, {"bomb", "same", "beforelineline", "beforesame", "beforebombbomb"}},
        {record("magic_gaming", "same") + record("magic_select", "beforesame"), {"same"}, {"same", "beforesame"}},
    };
    for (const ToolsCase& c : cases) {
        SCOPED_TRACE(c.level_text);
        for (const auto& tool : items.tools) {
            tool->selected = true;
        }
        items.of_set_level_config(c.level_text);
        for (const auto& tool : items.tools) {
            SCOPED_TRACE(tool->name);
            const auto has = [&tool](const std::vector<std::string>& names) {
                return std::find(names.begin(), names.end(), tool->name) != names.end();
            };
            EXPECT_EQ(tool->usable_in_game, has(c.in_game));
            EXPECT_EQ(tool->usable_at_start, has(c.at_start));
            EXPECT_FALSE(tool->selected);
        }
    }
}

struct ChargeCase {
    std::string level_text;
    bool on;
    int need;
    int tool;
    int color;
    int price;
};

TEST_F(PlayerItemsTest, ChargeSettingsAreBounded) {
    const ChargeCase cases[] = {
        {record("magic_charge_tool", "3"), true, 150, 5, 8, 100},
        {record("magic_charge_tool", "6") + record("magic_charge_color", "9"), true, 150, 6, 7, 100},
        {record("magic_charge_tool", "1") + record("magic_charge_color", "-2"), true, 150, 1, 0, 100},
        {record("magic_charge_tool", "9") + record("magic_charge_color", "3"), true, 150, 5, 8, 100},
        {record("magic_charge_use", "false") + record("magic_charge_need", "40") + record("magic_charge_tool", "4") +
             record("magic_charge_color", "2") + record("magic_charge_price", "60"),
         false, 40, 4, 2, 60},
        {record("magic_charge_need", "-1") + record("magic_charge_price", "0") + record("magic_charge_tool", "7"),
         true, 150, 7, 8, 100},
    };
    for (const ChargeCase& c : cases) {
        SCOPED_TRACE(c.level_text);
        items.charge_now = 33;
        items.of_init_magic_charge(c.level_text);
        EXPECT_EQ(items.charge_on, c.on);
        EXPECT_EQ(items.charge_need, c.need);
        EXPECT_EQ(items.charge_tool, c.tool);
        EXPECT_EQ(items.charge_color, c.color);
        EXPECT_EQ(items.charge_price, c.price);
        EXPECT_EQ(items.charge_now, 0);
    }
}

struct DrawnColorCase {
    std::string color_count;
    int modulus;
};

TEST_F(PlayerItemsTest, AMissingChargeColourIsDrawnFromTheLevelColours) {
    const DrawnColorCase cases[] = {{"5", 5}, {"10", 8}, {"", 3}};
    for (const DrawnColorCase& c : cases) {
        SCOPED_TRACE(c.color_count);
        std::srand(11);
        const int expected = std::min(std::rand() % c.modulus, 7);
        std::srand(11);
        items.of_init_magic_charge(record("magic_charge_tool", "1") + record("color_count", c.color_count));
        EXPECT_EQ(items.charge_color, expected);
    }
}

TEST_F(PlayerItemsTest, GetMagicFallsBackToTheFirstTool) {
    EXPECT_EQ(items.of_get_magic("beforesame")->name, "beforesame");
    EXPECT_EQ(items.of_get_magic("unknown")->name, "hammer");
    EXPECT_EQ(items.of_get_magic("Hammer")->name, "hammer");
}

TEST_F(PlayerItemsTest, AToolCountsAsSelectedOnlyWhenTheLevelAllowsItInPlay) {
    EXPECT_FALSE(items.is_magic_selected());
    MagicTool* hammer = items.of_get_magic("hammer");
    hammer->selected = true;
    hammer->usable_in_game = false;
    EXPECT_FALSE(items.is_magic_selected());
    hammer->usable_in_game = true;
    EXPECT_TRUE(items.is_magic_selected());
}

TEST_F(PlayerItemsTest, ANewPlayerStartsTheSpinTimerAndSaves) {
    items.of_load();
    EXPECT_EQ(items.last_free_spin, kNow);
    EXPECT_EQ(items.coins, 100);
    EXPECT_EQ(items.lives, 5);
    EXPECT_GT(PF::read_string(items.save_key).size(), 19u);
}

TEST_F(PlayerItemsTest, TheItemsFileRoundTrips) {
    items.coins = 1234;
    items.money2 = 7;
    items.lives = 3;
    items.last_life_time = kNow - 60;
    items.unlimited_end = kNow + 3600;
    items.bought_amount = 2.99f;
    items.roles_owned = "role1,role4,";
    items.role_selected = "r2";  // two characters read back as the default
    items.of_get_magic("same")->count = 4;
    items.of_save();
    EXPECT_NE(PF::read_string(items.save_key).find("\n[same_csb]4[same_csb]\n"), std::string::npos);

    PlayerItems loaded;
    loaded.of_load();
    EXPECT_EQ(loaded.coins, 1234);
    EXPECT_EQ(loaded.money2, 7);
    EXPECT_EQ(loaded.lives, 3);
    EXPECT_EQ(loaded.last_life_time, kNow - 60);
    EXPECT_EQ(loaded.unlimited_end, kNow + 3600);
    EXPECT_FLOAT_EQ(loaded.bought_amount, 2.99f);
    EXPECT_EQ(loaded.roles_owned, "role1,role4,");
    EXPECT_EQ(loaded.role_selected, "role1");
    EXPECT_EQ(loaded.of_get_magic("same")->count, 4);
    EXPECT_EQ(loaded.of_get_magic("hammer")->count, 1);
}

struct LifeCase {
    std::int64_t lives;
    std::int64_t waited;
    int result;
    std::int64_t lives_after;
    std::int64_t last_life_time_after;
};

TEST_F(PlayerItemsTest, LivesRegenerateOverTime) {
    const LifeCase cases[] = {
        {3, 2000, 1, 5, kNow},                    // capped
        {1, 2000, 1, 3, kNow - 2000 + 1800},      // the part of a period waited carries over
        {4, 100, 0, 4, kNow - 100},
        {4, -5000, 0, 4, kNow + 5000},            // a clock set back gives nothing
        {5, 9000, 0, 5, kNow},
    };
    for (const LifeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.lives) + " lives after " + std::to_string(c.waited) + " s");
        items.lives = c.lives;
        items.last_life_time = kNow - c.waited;
        EXPECT_EQ(items.of_refresh_life(), c.result);
        EXPECT_EQ(items.lives, c.lives_after);
        EXPECT_EQ(items.last_life_time, c.last_life_time_after);
    }
}

}  // namespace
