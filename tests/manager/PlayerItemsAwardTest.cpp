/*
 * Runs award texts such as "coin_big,300" through a fresh PlayerItems and compares coins, lives,
 * the end of unlimited lives and the tool counts with a table row. The clock is fixed at kNow
 * because unlimited lives are stored as an end time in seconds. The balance is then read back from
 * the items file, so an award has to be saved as well as applied. A second test covers a tool
 * count at the top of the integer range.
 */
#include "manager/PlayerItems.h"

#include "common/PF.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineTest.h"
#include "tests/support/TempWritablePath.h"

#include <limits>
#include <map>
#include <string>

namespace {

class PlayerItemsAwardTest : public EngineTest {
protected:
    static constexpr std::int64_t kNow = 1700000000;
    static constexpr std::int64_t kHour = 3600;

    void SetUp() override {
        EngineTest::SetUp();
        engine::TestDriver::setClock(static_cast<double>(kNow));
    }

    TempWritablePath writable;
};

struct AwardCase {
    std::string text;
    std::int64_t coins_before;
    std::int64_t lives_before;
    std::int64_t unlimited_end_before;
    std::int64_t coins_after;
    // Pieces added on top of the one piece a new PlayerItems has of a tool; a tool not listed must
    // keep its count.
    std::map<std::string, std::int64_t> tools_added;
    std::int64_t lives_after;
    std::int64_t unlimited_end_after;
};

// Unlimited hours extend a period that still runs: 6 hours on an end of kNow + kHour give kNow + 7
// * kHour. Where none runs they count from kNow, and the lives go from 2 to 5.
TEST_F(PlayerItemsAwardTest, AnAwardTextGrantsEachWellFormedItem) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const AwardCase cases[] = {
        {"coin_big,300", 100, 5, 0, 400, {}, 5, 0},
        {"coin_normal,5;coin_little,2", 100, 5, 0, 107, {}, 5, 0},
        {"coin_big,100;;hammer,2", 100, 5, 0, 200, {{"hammer", 2}}, 5, 0},
        {"life_unlimited,12", 100, 2, 0, 100, {}, 5, kNow + 12 * kHour},
        {"life_unlimited,6", 100, 5, kNow + kHour, 100, {}, 5, kNow + 7 * kHour},
        {"life_one,3", 100, 4, 0, 100, {}, 5, 0},
        {"life_one,3", 100, 1, 0, 100, {}, 4, 0},
        {"life_one,1", 100, 9, 0, 100, {}, 9, 0},  // lives above the most are kept
        {"beforesame,1;beforebombbomb,2;beforelineline,3;bomb,4;same,5", 100, 5, 0, 100,
         {{"beforesame", 1}, {"beforebombbomb", 2}, {"beforelineline", 3}, {"bomb", 4}, {"same", 5}}, 5, 0},
        // Malformed items are skipped; the rest still counts.
        {"coin_big,-5;hammer,1", 100, 5, 0, 100, {{"hammer", 1}}, 5, 0},
        {"hammer,1,2;coin_big,7", 100, 5, 0, 107, {}, 5, 0},
        {"coin_big;coin_big,;,5;bomb,1", 100, 5, 0, 100, {{"bomb", 1}}, 5, 0},
        {"Hammer,1;gold,9;coin_big ,9", 100, 5, 0, 100, {}, 5, 0},
        {"ONLY_SHOW:coin_big,100;hammer,1", 100, 5, 0, 100, {{"hammer", 1}}, 5, 0},
        {"", 100, 5, 0, 100, {}, 5, 0},
        // Balances never overflow.
        {"coin_big,9223372036854775807", 100, 5, 0, kMax, {}, 5, 0},
        {"life_unlimited,9223372036854775807", 100, 5, 0, 100, {}, 5, kMax},
    };
    for (const AwardCase& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerItems items;
        items.coins = c.coins_before;
        items.lives = c.lives_before;
        items.unlimited_end = c.unlimited_end_before;
        items.of_award_by_string(c.text);
        EXPECT_EQ(items.coins, c.coins_after);
        EXPECT_EQ(items.lives, c.lives_after);
        EXPECT_EQ(items.unlimited_end, c.unlimited_end_after);
        // Walks the object's tools, not the expected map, so a piece given to the wrong tool fails
        // too.
        for (const auto& tool : items.tools) {
            const auto added = c.tools_added.find(tool->name);
            EXPECT_EQ(tool->count, 1 + (added == c.tools_added.end() ? 0 : added->second)) << tool->name;
        }
        EXPECT_EQ(PF::key_decimal(PF::read_string(items.save_key), "_qqq_ttt_item_rrr_0707"), c.coins_after);
    }
}

TEST_F(PlayerItemsAwardTest, ToolPiecesNeverOverflow) {
    PlayerItems items;
    // One more piece still fits, so adding five has to stop at the maximum instead of wrapping.
    items.of_get_magic("bomb")->count = std::numeric_limits<std::int64_t>::max() - 1;
    items.of_award_by_string("bomb,5");
    EXPECT_EQ(items.of_get_magic("bomb")->count, std::numeric_limits<std::int64_t>::max());
}

}  // namespace
