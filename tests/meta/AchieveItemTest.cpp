/*
 * Feeds single ladder lines to AchieveItem::of_init and compares the parsed fields, including the
 * fallbacks for lines with too few pieces.
 */
#include "meta/AchieveItem.h"

#include <gtest/gtest.h>

namespace {

TEST(AchieveItem, ALineOfEitherFormGivesItsNeedAndReward) {
    struct Case {
        const char* line;
        std::int64_t need;
        const char* kind;
        std::int64_t count;
        const char* award;
    };
    // A comma line keeps the text after the need as award and also splits it into kind and count,
    // while a line with "::" leaves kind empty and count 0. For "20,bomb" even the need falls back
    // to 10.
    const Case cases[] = {
        {"10,same,1", 10, "same", 1, "same,1"},
        {"60,hammer,2", 60, "hammer", 2, "hammer,2"},
        {"30::coin_big,100;hammer,1", 30, "", 0, "coin_big,100;hammer,1"},
        {"50,giftbag1,1", 50, "giftbag1", 1, "giftbag1,1"},
        {"20,bomb", 10, "same", 1, ""},   // too few pieces: the defaults
        {"40::", 40, "", 0, ""},           // two pieces, the second empty
        {"::", 0, "", 0, ""},
    };
    for (const Case& c : cases) {
        AchieveItem rung(2);
        rung.of_init(c.line);
        EXPECT_EQ(rung.need, c.need) << c.line;
        EXPECT_EQ(rung.kind, c.kind) << c.line;
        EXPECT_EQ(rung.count, c.count) << c.line;
        EXPECT_EQ(rung.award, c.award) << c.line;
        EXPECT_EQ(rung.index, 2) << c.line;
        EXPECT_FALSE(rung.claimed) << c.line;
    }
}

}  // namespace
