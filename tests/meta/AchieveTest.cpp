/*
 * Checks how Achieve turns the text of two ladder blocks into rungs and how progress and claims
 * survive in saved strings. A test writes the ladder file, and where needed the flags or counters,
 * and then calls of_load_all, which joins them into the star and succ_box ladders. The writes have
 * to come first, so each case builds a new Achieve after them. The last test runs on the shipped
 * ladders instead.
 */
#include "meta/Achieve.h"

#include "common/PF.h"
#include "tests/meta/MetaTest.h"
#include "tests/support/TempAssetRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AchieveTest : public MetaTest {
protected:
    void ladders(const std::string& star, const std::string& succ_box) {
        assets.write("screen/guanqia_config/achievement",
                     PF::create_key("star", star) + PF::create_key("succ_box", succ_box));
    }

    static std::vector<std::int64_t> froms(const Achieve::Ladder& ladder) {
        std::vector<std::int64_t> values;
        for (const AchieveItem& rung : ladder) {
            values.push_back(rung.from);
        }
        return values;
    }

    static std::vector<bool> claimed(const Achieve::Ladder& ladder) {
        std::vector<bool> flags;
        for (const AchieveItem& rung : ladder) {
            flags.push_back(rung.claimed);
        }
        return flags;
    }

    // Holds the ladder file, so these tests do not depend on the rungs that ship with the game.
    TempAssetRoot assets;
};

TEST_F(AchieveTest, ALadderBlockGivesItsRungsInOrder) {
    ladders("\n  10,same,1\r\n30::coin_big,100;hammer,1\n\n60,hammer,2\n", "5,bomb,1");
    PF::write_string(Achieve::kLevelsWonKey, "12");
    Achieve achieve;
    achieve.of_load_all(4);

    ASSERT_EQ(achieve.star.size(), 3u);
    // A rung starts one above the need of the rung before it: needs 10, 30 and 60 give 1, 11 and
    // 31.
    EXPECT_EQ(froms(achieve.star), (std::vector<std::int64_t>{1, 11, 31}));
    EXPECT_EQ(achieve.star[1].index, 1);
    EXPECT_EQ(achieve.star[1].kind, "");
    EXPECT_EQ(achieve.star[1].count, 0);
    EXPECT_EQ(achieve.star[1].award, "coin_big,100;hammer,1");
    EXPECT_EQ(achieve.star[2].award, "hammer,2");
    EXPECT_EQ(achieve.star[2].progress, 12);
    ASSERT_EQ(achieve.succ_box.size(), 1u);
    // The argument of of_load_all becomes the progress of succ_box, while star takes its own from
    // the kLevelsWonKey record.
    EXPECT_EQ(achieve.succ_box[0].progress, 4);
    EXPECT_EQ(achieve.succ_box[0].need, 5);
}

TEST_F(AchieveTest, AMissingBlockOrOnlyShortLinesGiveTheDefaultRung) {
    // These lines have at most four characters and yield no rung, and the second block is empty,
    // so both ladders fall back to a single rung.
    ladders("1,a\n::\nabcd", "");
    Achieve achieve;
    achieve.of_load_all(0);
    for (const Achieve::Ladder* ladder : {&achieve.star, &achieve.succ_box}) {
        ASSERT_EQ(ladder->size(), 1u);
        EXPECT_EQ((*ladder)[0].need, 100);
        EXPECT_EQ((*ladder)[0].award, "same,1");
        EXPECT_EQ((*ladder)[0].from, 1);
    }
}

TEST_F(AchieveTest, ShortLinesAreSkippedWithoutTakingAnIndex) {
    ladders("10,same,1\nab\n20,bomb,2", "");
    Achieve achieve;
    achieve.of_load_all(0);
    ASSERT_EQ(achieve.star.size(), 2u);
    // Index and from continue from the last rung kept, not from the line number: the third line
    // becomes rung 1, starting at 11.
    EXPECT_EQ(achieve.star[1].index, 1);
    EXPECT_EQ(achieve.star[1].from, 11);
}

TEST_F(AchieveTest, ClaimedFlagsAreSavedByPositionAndReadBack) {
    ladders("10,same,1\n20,same,1\n30,same,1", "5,bomb,1\n9,bomb,1");
    Achieve achieve;
    achieve.of_load_all(0);
    achieve.star[0].claimed = true;
    achieve.succ_box[1].claimed = true;
    achieve.of_save();
    // One flag per rung in ladder order, each followed by a comma. The save names no rung, so a
    // flag belongs to a position.
    EXPECT_EQ(PF::read_string("achieve_star.saved"), "true,false,false,");
    EXPECT_EQ(PF::read_string("achieve_succ_box.saved"), "false,true,");

    Achieve again;
    again.of_load_all(0);
    EXPECT_EQ(claimed(again.star), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(claimed(again.succ_box), (std::vector<bool>{false, true}));
}

TEST_F(AchieveTest, ExtraOrMissingFlagsFitTheLadder) {
    ladders("10,same,1\n20,same,1\n30,same,1", "");
    struct Case {
        const char* flags;
        std::vector<bool> claimed;
    };
    // Flags past the end of the ladder are ignored, missing ones read as false, and so does TRUE
    // in capitals.
    const Case cases[] = {
        {"true,", {true, false, false}},
        {"true,TRUE,true,true,true,", {true, false, true}},
        {"", {false, false, false}},
    };
    for (const Case& c : cases) {
        PF::write_string("achieve_star.saved", c.flags);
        Achieve achieve;
        achieve.of_load_all(0);
        EXPECT_EQ(claimed(achieve.star), c.claimed) << c.flags;
    }
}

TEST_F(AchieveTest, AddKeyCountsInItsFile) {
    struct Case {
        const char* before;
        const char* after;
    };
    // The absent case has to come first, as the other cases leave the file behind. Text that is no
    // number counts as 0, so "x" becomes 1.
    const Case cases[] = {{nullptr, "1"}, {"", "1"}, {"7", "8"}, {"x", "1"}};
    for (const Case& c : cases) {
        if (c.before != nullptr) {
            PF::write_string(Achieve::kToolsUsedKey, c.before);
        }
        Achieve::of_add_key(Achieve::kToolsUsedKey);
        EXPECT_EQ(PF::read_string(Achieve::kToolsUsedKey), c.after) << (c.before ? c.before : "absent");
    }
    EXPECT_EQ(Achieve::of_load_key(Achieve::kToolsUsedKey), 1);
    EXPECT_EQ(Achieve::of_load_key(Achieve::kVideosKey), 0);
}

TEST_F(AchieveTest, TheCurrentRungIsTheFirstUnclaimedOrTheLast) {
    ladders("10,same,1\n20,same,1\n30,same,1", "5,bomb,1");
    struct Case {
        const char* flags;
        std::int64_t index;
    };
    // "false,true," gives rung 0: the first gap wins even if a later rung is claimed. With all
    // three claimed the last rung, 2, stays current.
    const Case cases[] = {{"", 0}, {"true,", 1}, {"false,true,", 0}, {"true,true,", 2}, {"true,true,true,", 2}};
    for (const Case& c : cases) {
        PF::write_string("achieve_star.saved", c.flags);
        Achieve achieve;
        achieve.of_load_all(0);
        const AchieveItem* current = achieve.of_get_current("star");
        ASSERT_NE(current, nullptr) << c.flags;
        EXPECT_EQ(current->index, c.index) << c.flags;
        // Both overloads point at the same rung inside the ladder, not at a copy, so the pointer
        // is good only as long as that ladder is.
        EXPECT_EQ(Achieve::of_get_current(achieve.star), current);
        EXPECT_EQ(achieve.of_get_current("succ_box"), &achieve.succ_box[0]);
        EXPECT_EQ(achieve.of_get_current("level"), nullptr);
    }
    EXPECT_EQ(Achieve().of_get_current("star"), nullptr) << "an empty ladder";
}

TEST_F(AchieveTest, ARungFromElevenToTwentyIsClaimedOnce) {
    ladders("10,same,1\n20,hammer,2\n40::coin_big,100", "");
    PF::write_string("achieve_star.saved", "true,");
    struct Case {
        std::int64_t levels_won;
        std::int64_t done;
        bool complete;
    };
    // The rung covers levels 11 to 20, so done is won - 11 + 1 and not below 0: 15 gives 5. It is
    // not capped at the needed 10, as 25 gives 15.
    const Case cases[] = {{9, 0, false}, {11, 1, false}, {15, 5, false}, {20, 10, true}, {25, 15, true}};
    for (const Case& c : cases) {
        PF::write_string(Achieve::kLevelsWonKey, std::to_string(c.levels_won));
        Achieve achieve;
        achieve.of_load_all(0);
        const AchieveItem& rung = *achieve.of_get_current("star");
        EXPECT_EQ(rung.from, 11);
        EXPECT_EQ(rung.need, 20);
        EXPECT_EQ(rung.progress, c.levels_won);
        EXPECT_EQ(rung.of_get_done(c.levels_won), c.done) << c.levels_won;
        EXPECT_EQ(rung.of_get_needed(), 10);
        EXPECT_EQ(rung.of_is_complete(c.levels_won), c.complete) << c.levels_won;
        EXPECT_EQ(rung.of_can_claim(c.levels_won), c.complete) << c.levels_won;
    }

    // The manager's grant marks the rung claimed and saves the flags.
    Achieve achieve;
    // Loads the saved "true," first, so that saving writes back the claim on rung 0 along with the
    // one on rung 1.
    achieve.of_load_all(0);
    achieve.star[1].claimed = true;
    achieve.of_save();

    Achieve again;
    again.of_load_all(0);
    // 25 wins pass the need of 20, but the claimed flag blocks a second claim.
    EXPECT_FALSE(again.star[1].of_can_claim(25));
    const AchieveItem& next = *again.of_get_current("star");
    EXPECT_EQ(next.index, 2);
    EXPECT_EQ(next.award, "coin_big,100");
    // This rung runs from 21 to 40: 25 - 21 + 1 = 5 done of 40 - 21 + 1 = 20.
    EXPECT_EQ(next.of_get_done(25), 5);
    EXPECT_EQ(next.of_get_needed(), 20);
    EXPECT_FALSE(next.of_can_claim(25));
}

using ShippedLaddersTest = MetaTest;

TEST_F(ShippedLaddersTest, BothLaddersClimbWithARewardOnEveryRung) {
    Achieve achieve;
    achieve.of_load_all(0);
    for (const Achieve::Ladder* ladder : {&achieve.star, &achieve.succ_box}) {
        ASSERT_GT(ladder->size(), 1u);
        for (const AchieveItem& rung : *ladder) {
            // As from is one above the previous need, this also means that the needs rise along
            // the ladder.
            EXPECT_GT(rung.need, rung.from) << rung.index;
            EXPECT_FALSE(rung.award.empty()) << rung.index;
        }
    }
}

}  // namespace
