/*
 * Checks the state PlayerItems keeps for a player: tools and charge settings from a level text,
 * lives, spin, sale and sign-in timers, and the items file that stores them. The clock stands at
 * kNow unless a test moves it, so time is simulated by moving the stored times back or forward.
 * Saved values are read from the file through PF, or loaded into a second PlayerItems so that
 * nothing left in memory can hide a lost field. The last tests write the file byte by byte to see
 * how of_load treats damaged text, numbers out of range and a missing file.
 */
#include "manager/PlayerItems.h"

#include "common/PF.h"
#include "engine/JniHelper.h"
#include "engine/LogCapture.h"
#include "engine/TestDriver.h"
#include "platform/JavaPlugin.h"

#include "tests/support/EngineTest.h"
#include "tests/support/TempWritablePath.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace {

// The test framework builds a new fixture for each test, so items starts with its defaults there,
// but rows of one table share it and must set what they depend on.
class PlayerItemsTest : public EngineTest {
protected:
    static constexpr std::int64_t kNow = 1700000000;

    void SetUp() override {
        EngineTest::SetUp();
        engine::TestDriver::setClock(static_cast<double>(kNow));
    }

    // The items file as the game last wrote it.
    std::string savedItems() const { return PF::read_string(items.save_key); }
    // Goes round PF so that NUL bytes and broken records reach the disk unchanged. The temporary
    // stream closes at the end of the statement, so the file is complete before the next read. The
    // name is appended as it is, so path() has to end in a separator.
    void writeRaw(const std::string& name, const std::string& bytes) const {
        std::ofstream(writable.path() + name, std::ios::binary) << bytes;
    }
    // A file that can't be opened gives an empty text, the same as an empty file.
    std::string readRaw(const std::string& name) const {
        std::ifstream in(writable.path() + name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Declared before items, so it is constructed first and destroyed last.
    TempWritablePath writable;
    PlayerItems items;
};

// Builds one record in the game's text format, where the same tag opens and closes:
// record("color_count", "5") gives [color_count]5[color_count].
std::string record(const std::string& key, const std::string& value) {
    return "[" + key + "]" + value + "[" + key + "]";
}

struct ToolsCase {
    std::string level_text;
    std::vector<std::string> in_game;
    std::vector<std::string> at_start;
};

// Names are split at commas and trimmed of spaces and line ends, then compared whole: "lineline"
// doesn't choose "beforelineline", and neither does "beforesame2" choose "beforesame". A list that
// matches nothing leaves no tool usable there, while a missing list brings the defaults.
TEST_F(PlayerItemsTest, TheLevelTextChoosesTheToolsByExactName) {
    const ToolsCase cases[] = {
        // The defaults: "same" is locked on the board; "bomb" and "same" are not boosters.
        {"", {"hammer", "bomb"}, {"beforelineline", "beforesame", "beforebombbomb"}},
        {record("magic_gaming", "same") + record("magic_select", "beforesame"), {"same"}, {"beforesame"}},
        {record("magic_gaming", "hammer,,same") + record("magic_select", "before,beforesame2,lineline"),
         {"hammer", "same"}, {}},
        {record("magic_gaming", " bomb ,\r\nhammer") + record("magic_select", "beforebombbomb"), {"bomb", "hammer"},
         {"beforebombbomb"}},
    };
    for (const ToolsCase& c : cases) {
        SCOPED_TRACE(c.level_text);
        for (const auto& tool : items.tools) {
            // Selected beforehand, so the check below shows that loading a level clears the
            // selection.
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

// A missing or refused value falls back to 150 needed, tool 5, colour 8 and price 100. Colours are
// clamped instead: 9 becomes 7 and -2 becomes 0. With a refused tool, such as 9, the given colour
// 3 is dropped as well and 8 is used.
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
        // A charge left from an earlier level, which the init must bring back to 0.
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

// The count is held to 8, so "10" draws from 0 to 7, and a missing count draws from three colours.
TEST_F(PlayerItemsTest, AMissingChargeColourIsDrawnFromTheLevelColours) {
    const DrawnColorCase cases[] = {{"5", 5}, {"10", 8}, {"", 3}};
    for (const DrawnColorCase& c : cases) {
        SCOPED_TRACE(c.color_count);
        std::srand(11);
        // Takes the first number after the seed. Seeding again lets the init draw the same one, so
        // the test holds only while the colour is the first thing of_init_magic_charge draws.
        const int expected = std::min(std::rand() % c.modulus, 7);
        std::srand(11);
        items.of_init_magic_charge(record("magic_charge_tool", "1") + record("color_count", c.color_count));
        EXPECT_EQ(items.charge_color, expected);
    }
}

// The match is case-sensitive, so "Hammer" is found only through the fallback, which is the same
// tool.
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

// With no items file the spin timer starts at the current time, so a new player waits the full
// five minutes for the first free spin.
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
    items.last_free_spin = kNow - 30;
    items.discount_end = kNow + 99;
    items.bought_amount = 2.99f;
    items.continue_wait = 1;
    items.shop_opens = 4;
    items.buy_attempts = 5;
    items.roles_owned = "role1,role4,";
    // Too short to be taken as a role name, so the load below is expected to give "role1".
    items.role_selected = "r2";  // two characters read back as the default
    items.of_get_magic("same")->count = 4;
    items.of_save();
    // A tool is stored under its name plus "_csb", with its record on a line of its own.
    EXPECT_NE(PF::read_string(items.save_key).find("\n[same_csb]4[same_csb]\n"), std::string::npos);

    // A second object, so the values checked below can come only from the file or from its
    // defaults.
    PlayerItems loaded;
    loaded.of_load();
    EXPECT_EQ(loaded.coins, 1234);
    EXPECT_EQ(loaded.money2, 7);
    EXPECT_EQ(loaded.lives, 3);
    EXPECT_EQ(loaded.last_life_time, kNow - 60);
    EXPECT_EQ(loaded.unlimited_end, kNow + 3600);
    EXPECT_EQ(loaded.last_free_spin, kNow - 30);
    EXPECT_EQ(loaded.discount_end, kNow + 99);
    EXPECT_FLOAT_EQ(loaded.bought_amount, 2.99f);
    EXPECT_EQ(loaded.continue_wait, 1);
    EXPECT_EQ(loaded.shop_opens, 4);
    EXPECT_EQ(loaded.buy_attempts, 5);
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

// A life takes 900 seconds. With 1 life and 2000 seconds waited, two lives come and use 1800, so
// the remaining 200 count towards the next. At the full five the timer is moved to now, so time
// spent full earns nothing later. The result is 1 only when a life was added.
TEST_F(PlayerItemsTest, LivesRegenerateOverTime) {
    const LifeCase cases[] = {
        {3, 2000, 1, 5, kNow},                    // capped
        {1, 2000, 1, 3, kNow - 2000 + 1800},      // the part of a period waited carries over
        {4, 100, 0, 4, kNow - 100},
        {4, -5000, 0, 4, kNow},                   // a clock set back counts from now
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

// A stored time in the future would otherwise hold back lives and spins until the clock caught up.
// One refresh corrects both timers and saves them.
TEST_F(PlayerItemsTest, AClockSetBackIsTakenAsNowAndSaved) {
    items.lives = 3;
    items.last_life_time = kNow + 5000;
    items.last_free_spin = kNow + 100;
    EXPECT_EQ(items.of_refresh_life(), 0);
    EXPECT_EQ(items.last_life_time, kNow);
    EXPECT_EQ(items.last_free_spin, kNow);
    EXPECT_EQ(PF::key_decimal(savedItems(), "_qqq_ttt_item_rrr_0700"), kNow);
    EXPECT_EQ(PF::key_decimal(savedItems(), "_qqq_ttt_item_rrr_0703"), kNow);

    // From there on the lives and the spin come as usual.
    engine::TestDriver::setClock(static_cast<double>(kNow + 900));
    EXPECT_EQ(items.of_refresh_life(), 1);
    EXPECT_EQ(items.lives, 4);
    // Steps back from kNow + 900 on purpose: the spin timer was corrected to kNow, so 300 seconds
    // after that are enough.
    engine::TestDriver::setClock(static_cast<double>(kNow + 300));
    EXPECT_TRUE(items.can_spin_free());
}

// The end second itself still counts as unlimited, and one second later a life is taken. A result
// of 0 means the level can't start. A negative number of lives is raised to 0 even while unlimited
// lives run.
TEST_F(PlayerItemsTest, ALevelStartTakesALifeUnlessUnlimitedLivesRun) {
    struct Case {
        std::int64_t lives;
        std::int64_t unlimited_end;
        int result;
        std::int64_t lives_after;
    };
    const Case cases[] = {
        {5, kNow + 10, 1, 5},  // unlimited lives take none
        {5, kNow, 1, 5},       // they run up to their last second
        {5, kNow - 1, 1, 4},
        {1, 0, 1, 0},
        {0, 0, 0, 0},          // no life to take
        {-2, kNow + 10, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lives) + " lives, unlimited until " + std::to_string(c.unlimited_end - kNow));
        items.lives = c.lives;
        // No waiting time, so regeneration can't add a life and blur the count.
        items.last_life_time = kNow;
        items.unlimited_end = c.unlimited_end;
        EXPECT_EQ(items.of_use_life(), c.result);
        EXPECT_EQ(items.lives, c.lives_after);
        EXPECT_EQ(PF::key_decimal(savedItems(), "_qqq_ttt_item_rrr_0711"), c.lives_after);
    }
}

// Running unlimited time is shown first, even with five lives. Full lives give a letter that
// depends on the language, otherwise the text is the time to the next life: 900 - 100 = 800
// seconds is "13:20". A longer wait stops at "0:00", and hours appear from 3600 seconds on.
TEST_F(PlayerItemsTest, TheLivesCounterCountsDown) {
    struct Case {
        std::int64_t lives;
        std::int64_t waited;
        // Seconds from kNow to the end of unlimited lives; -1 means they ended a second ago.
        std::int64_t unlimited_left;
        std::string language;
        std::string text;
    };
    const Case cases[] = {
        {5, 0, -1, "zh", "M"},
        {5, 0, -1, "en", "F"},
        {5, 0, 3599, "en", "59:59"},
        {5, 0, 3600, "en", "1:00:00"},
        {2, 0, 7 * 3600 + 62, "en", "7:01:02"},
        {4, 100, -1, "en", "13:20"},
        {4, 1000, -1, "en", "0:00"},
        {4, -5000, -1, "en", "15:00"},  // a clock set back counts from now
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        items.lives = c.lives;
        items.last_life_time = kNow - c.waited;
        items.unlimited_end = kNow + c.unlimited_left;
        EXPECT_EQ(items.of_get_life_second_string(c.language), c.text);
    }
}

// At exactly 300 seconds the spin is already free while the text still reads "0:00"; "R" comes one
// second later.
TEST_F(PlayerItemsTest, TheFreeSpinComesFiveMinutesAfterTheLast) {
    struct Case {
        std::int64_t since_last;
        bool free;
        std::string text;
    };
    const Case cases[] = {
        {0, false, "5:00"},
        {299, false, "0:01"},
        {300, true, "0:00"},
        {301, true, "R"},
        {-100, false, "5:00"},  // a clock set back: the spin counts from now
        {std::numeric_limits<std::int64_t>::max() / 2, true, "R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.since_last);
        items.last_free_spin = kNow - c.since_last;
        EXPECT_EQ(items.can_spin_free(), c.free);
        // Set again so that the text is worked out from the row's own time, even if can_spin_free
        // has moved the stored one.
        items.last_free_spin = kNow - c.since_last;
        EXPECT_EQ(items.of_get_spin_time_string(), c.text);
    }
}

// The end second is already outside the sale, unlike unlimited lives, which include theirs.
TEST_F(PlayerItemsTest, TheSaleOfferRunsUntilItsEnd) {
    items.discount_end = kNow + 61;
    EXPECT_TRUE(items.is_discount_on());
    EXPECT_EQ(items.of_get_discount_time_string(), "1:01");
    items.discount_end = kNow;
    EXPECT_FALSE(items.is_discount_on());
    EXPECT_EQ(items.of_get_discount_time_string(), "0:00");
    // Taking the current time from the lowest value would leave the integer range, so a past end
    // must be handled without that subtraction.
    items.discount_end = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(items.of_get_discount_time_string(), "0:00");
}

TEST_F(PlayerItemsTest, TheDailySignInGrowsAStreakOfSevenDays) {
    // Static, so the lambdas below can use the days without capturing them and stay independent of
    // this scope.
    static constexpr std::int64_t kToday = 20240110;
    static constexpr std::int64_t kYesterday = 20240109;
    engine::JniHelper& jni = engine::JniHelper::instance();
    // Replaces the date calls to the Java side with fixed answers, so the streak doesn't depend on
    // the real calendar. "()J" is the JNI signature for no arguments and a long result.
    jni.registerStaticMethod(platform::kVornePubClassPath, "of_get_today_number", "()J",
                             [](const engine::JniArguments&) { return engine::JniValue(kToday); });
    jni.registerStaticMethod(platform::kVornePubClassPath, "of_get_yesterday_number", "()J",
                             [](const engine::JniArguments&) { return engine::JniValue(kYesterday); });
    // Builds a sign-in file from the last day signed and the streak reached on it.
    const auto signIn = [](std::int64_t day, const std::string& streak) {
        return record("_qqq_ttt_item_rrr_0720", std::to_string(day)) + record("_qqq_ttt_item_rrr_0701", streak);
    };
    struct Case {
        std::string file;
        int day;
        std::int64_t coins_added;
        std::int64_t lives_added;
    };
    const Case cases[] = {
        {"", 1, 0, 2},
        {signIn(kYesterday, "1"), 2, 2, 2},
        {signIn(kYesterday, "3"), 4, 3, 6},
        {signIn(kYesterday, "6"), 7, 5, 15},
        {signIn(kYesterday, "7"), 1, 0, 2},   // a week signed starts again
        {signIn(20240108, "5"), 1, 0, 2},     // a day missed starts again
        {signIn(kYesterday, "-4"), 1, 0, 2},  // a streak below one starts again
        {signIn(kToday, "2"), -1, 0, 0},      // already signed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        PF::write_string(PlayerItems::kSignInKey, c.file);
        items.coins = 100;
        items.lives = 1;
        // Asking comes first and must not sign: of_sign_today still has to return the same day and
        // grant its reward. Day 2 after yesterday's 1 gives 102 coins and 3 lives.
        EXPECT_EQ(items.of_get_sign_day(), c.day);
        EXPECT_EQ(items.of_sign_today(), c.day);
        EXPECT_EQ(items.coins, 100 + c.coins_added);
        // Sign-in lives may pass the five that regeneration stops at: day 7 takes 1 life to 16.
        EXPECT_EQ(items.lives, 1 + c.lives_added);
        if (c.day > 0) {
            const std::string signed_file = PF::read_string(PlayerItems::kSignInKey);
            EXPECT_EQ(PF::key_decimal(signed_file, "_qqq_ttt_item_rrr_0720"), kToday);
            EXPECT_EQ(PF::key_decimal(signed_file, "_qqq_ttt_item_rrr_0701"), c.day);
            EXPECT_EQ(PF::key_decimal(savedItems(), "_qqq_ttt_item_rrr_0707"), items.coins);
            // The day is now on file, so asking again reports it as signed.
            EXPECT_EQ(items.of_get_sign_day(), -1);
        }
    }
}

TEST_F(PlayerItemsTest, UsingAToolSpendsOnePieceAndSaves) {
    MagicTool* hammer = items.of_get_magic("hammer");
    hammer->count = 0;
    EXPECT_EQ(items.of_use_magic("hammer"), 0);
    EXPECT_EQ(hammer->count, 0);
    // No file has been written yet, so a refused use must not save.
    EXPECT_EQ(savedItems(), "");
    EXPECT_EQ(items.of_use_magic("nothing"), 0);

    hammer->count = 2;
    EXPECT_EQ(items.of_use_magic("hammer"), 1);
    EXPECT_EQ(hammer->count, 1);
    EXPECT_EQ(PF::key(savedItems(), "hammer_csb"), "1");
}

// roles_owned, role_selected and hammers hold what a load must yield, both from the raw bytes and
// from the file saved after them.
struct HostileFileCase {
    const char* name;
    std::string bytes;
    std::string roles_owned;
    std::string role_selected;
    std::int64_t hammers;
};

// What a loaded file holds comes back the same after the next save, and nothing in one record can cut
// or hide the records after it.
TEST_F(PlayerItemsTest, LoadedTextsDropWhatCannotBeSavedBack) {
    using namespace std::string_literals;
    // Stands first in the file, so the coins can be read whatever follows; the hammer record comes
    // later and shows whether reading got past the role.
    const std::string coins = PF::create_key("_qqq_ttt_item_rrr_0707", 1234);
    const std::string hammers = PF::create_key("hammer_csb", 9);
    // The s suffix keeps the bytes after a NUL, and "2" is a separate literal so that it isn't
    // read as part of the octal escape. Dropping the NULs leaves "r2", which is too short and
    // becomes "role1". In the last row the first [hammer_csb] is found inside the role text, so no
    // number follows it and the count is 0.
    const HostileFileCase cases[] = {
        {"a NUL in a role", coins + PF::create_key("_qqq_ttt_item_rrr_0706", "role1,\0role4,"s) + hammers,
         "role1,role4,", "role1", 9},
        {"a NUL that leaves two characters", coins + PF::create_key("_qqq_ttt_item_rrr_0719", "r\0\0\0\0\0" "2"s) + hammers,
         "role1", "role1", 9},
        {"another record's tag in a role",
         coins + PF::create_key("_qqq_ttt_item_rrr_0706", "role1,[hammer_csb]") + hammers +
             PF::create_key("_qqq_ttt_item_rrr_0719", "role2"),
         "role1,hammer_csb", "role2", 0},
    };
    for (const HostileFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw(items.save_key, c.bytes);
        // The second pass reads what the first one saved, so a cleaned value must also survive its
        // own save.
        for (int load = 1; load <= 2; ++load) {
            SCOPED_TRACE(load);
            PlayerItems loaded;
            loaded.of_load();
            EXPECT_EQ(loaded.coins, 1234);
            EXPECT_EQ(loaded.roles_owned, c.roles_owned);
            EXPECT_EQ(loaded.role_selected, c.role_selected);
            EXPECT_EQ(loaded.of_get_magic("hammer")->count, c.hammers);
            loaded.of_save();
        }
    }
}

struct HugeNumberCase {
    const char* tag;
    const char* text;
    std::int64_t lives;
    std::int64_t continue_wait;
    float bought_amount;
};

// Whole numbers stop at the limits of 64 bits and lose their fraction, so "2.9" is 2. Amounts stop
// at the largest float, and "nan" becomes 0 in both. Lives are 0 in rows that don't set them: a
// file without that record doesn't bring back the five of a new player.
TEST_F(PlayerItemsTest, NumbersOutOfRangeAreHeldToTheirRange) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    const HugeNumberCase cases[] = {
        {"_qqq_ttt_item_rrr_0694", "1e53", 0, kMax, 0},
        {"_qqq_ttt_item_rrr_0694", "-1e53", 0, kMin, 0},
        {"_qqq_ttt_item_rrr_0694", "inf", 0, kMax, 0},
        {"_qqq_ttt_item_rrr_0694", "nan", 0, 0, 0},
        {"_qqq_ttt_item_rrr_0694", "2.9", 0, 2, 0},
        {"_qqq_ttt_item_rrr_0715", "1e300", 0, 0, FLT_MAX},
        {"_qqq_ttt_item_rrr_0715", "-inf", 0, 0, -FLT_MAX},
        {"_qqq_ttt_item_rrr_0715", "nan", 0, 0, 0},
        {"_qqq_ttt_item_rrr_0711", "-3", 0, 0, 0},  // lives below 0 are 0
        {"_qqq_ttt_item_rrr_0711", "99999999999999999999", kMax, 0, 0},
    };
    for (const HugeNumberCase& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.text);
        writeRaw(items.save_key, PF::create_key("_qqq_ttt_item_rrr_0707", 5) + PF::create_key(c.tag, c.text));
        for (int load = 1; load <= 2; ++load) {
            SCOPED_TRACE(load);
            PlayerItems loaded;
            loaded.of_load();
            EXPECT_EQ(loaded.lives, c.lives);
            EXPECT_EQ(loaded.continue_wait, c.continue_wait);
            // The amount is saved with six digits.
            EXPECT_NEAR(loaded.bought_amount, c.bought_amount, std::abs(c.bought_amount) * 1e-5f);
            loaded.of_save();
        }
    }
}

// A file that exists but yields no complete record is copied to a ".bad" file and logged, then the
// player starts with the defaults. An empty file counts as damaged too, and so does a record whose
// end tag is lost.
TEST_F(PlayerItemsTest, ADamagedItemsFileIsKeptAsideAndReported) {
    using namespace std::string_literals;
    const std::string cases[] = {
        "",
        "[_qqq_ttt_it",                                 // cut short
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR junk that holds no record"s,
        "[_qqq_ttt_item_rrr_0707]12 and the end tag lost",
    };
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged);
        // Removes the backup of the row before, so each row has to make its own; removing a file
        // that isn't there is no error.
        std::filesystem::remove(writable.path() + items.save_key + ".bad");
        writeRaw(items.save_key, damaged);
        // Created before the load so that the report is caught.
        engine::LogCapture log;
        PlayerItems loaded;
        loaded.of_load();
        EXPECT_EQ(readRaw(items.save_key + ".bad"), damaged);
        EXPECT_TRUE(log.contains(items.save_key + ".bad"));
        EXPECT_EQ(loaded.coins, 100);
        EXPECT_EQ(loaded.lives, 5);
        EXPECT_EQ(loaded.last_free_spin, kNow);
        // The defaults are saved at once, which replaces the damaged file with a readable one.
        EXPECT_EQ(PF::key_decimal(savedItems(), "_qqq_ttt_item_rrr_0711"), 5);
    }
}

// Absence is the normal first start, unlike an empty file, so nothing is set aside or logged, and
// the defaults are still written.
TEST_F(PlayerItemsTest, AMissingItemsFileIsANewPlayerWithoutABackup) {
    engine::LogCapture log;
    items.of_load();
    EXPECT_FALSE(std::filesystem::exists(writable.path() + items.save_key + ".bad"));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(PF::key_decimal(savedItems(), "_qqq_ttt_item_rrr_0707"), 100);
}

}  // namespace
