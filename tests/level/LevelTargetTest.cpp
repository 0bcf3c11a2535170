/*
 * Checks how LevelTarget reads targets, star thresholds and types from a level text, lists the
 * targets as rows and decides whether a level is passed. The constructor reads the text and, for
 * the score type, a settings asset; tests then change the need and done arrays, which are indexed
 * by TargetKind, and ask again. Rows hold pointers into those arrays, so they follow later changes
 * and must not outlive their LevelTarget. Counts are 64 bits wide, and several cases use values
 * beyond 32 bits to prove it.
 */
#include "level/LevelTarget.h"

#include "common/PF.h"
#include "engine/FileUtils.h"
#include "tests/support/TempWritablePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Keys are written in the order given, which lets a test put them in a different order from the
// rows it expects.
std::string levelText(const std::vector<std::pair<std::string, std::string>>& keys) {
    std::string text;
    for (const auto& [key, value] : keys) {
        text += PF::create_key(key, value);
    }
    return text;
}

// The picture name identifies a row, so comparing the names checks which rows exist and their
// order in one go.
std::vector<std::string> pictures(const std::vector<TargetItem>& rows) {
    std::vector<std::string> names;
    for (const TargetItem& row : rows) {
        names.push_back(row.picture);
    }
    return names;
}

// An asset tree holding only "config/apple_setting" (or nothing), for the score type.
class SettingAssets {
public:
    // A null pointer leaves the folder empty, which stands for a missing settings file; an empty
    // string would still create the file. The old root is remembered before it is replaced.
    explicit SettingAssets(const std::string* settings)
        : previous_(engine::FileUtils::instance().assetRoot()) {
        if (settings != nullptr) {
            std::filesystem::create_directories(dir_.path() + "config");
            // The stream is a temporary, so the file is written and closed at the end of this
            // statement, before anything reads it.
            std::ofstream(dir_.path() + "config/apple_setting") << *settings;
        }
        engine::FileUtils::instance().setAssetRoot(dir_.path());
    }
    // The FileUtils instance is shared by the whole process, so later tests would search the
    // temporary folder if the root were not put back. This body runs before dir_ is destroyed.
    ~SettingAssets() { engine::FileUtils::instance().setAssetRoot(previous_); }

private:
    TempWritablePath dir_;
    std::string previous_;
};

// A copy would have its own counters while rows taken earlier still pointed at those of the first
// object.
static_assert(!std::is_copy_constructible_v<LevelTarget>, "target rows point into the object");

TEST(LevelTargetList, OneColourTarget) {
    LevelTarget target(levelText({{"target_s2", "30"}}));
    const std::vector<TargetItem> rows = target.of_get_target_list();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].picture, "f2.png");
    EXPECT_EQ(*rows[0].need, 30);
    EXPECT_EQ(*rows[0].done, 0);
    EXPECT_FALSE(rows[0].is_done);
}

TEST(LevelTargetList, RowsFollowTheKindOrderWhateverTheTextOrder) {
    // The keys are in a mixed order on purpose. The lock need of 0 and the oil need of -2 are no
    // targets and give no row, so seven rows come from the text and three from the needs set
    // below.
    LevelTarget target(levelText({{"target_bigstone_type2", "1"},
                                  {"target_hardstone1", "2"},
                                  {"target_bottle", "3"},
                                  {"target_same_bomb", "1"},
                                  {"target_s13", "4"},
                                  {"target_s0", "5"},
                                  {"target_score", "5000000000"},
                                  {"target_lock", "0"},
                                  {"target_oil", "-2"}}));
    // Needs that come from the board are set by the level start.
    target.need[TARGET_COLLECT_3] = 4;
    target.need[TARGET_BEAR] = 2;
    target.need[TARGET_FOOTCLOTH] = 9;
    const std::vector<TargetItem> rows = target.of_get_target_list();
    EXPECT_EQ(pictures(rows), (std::vector<std::string>{"target_score.png", "f0.png", "f13.png",
                                                        "target_same_bomb.png", "target_bear.png",
                                                        "target_bottle.png", "hardstone1.png", "footcloth.png",
                                                        "target_collect3.png", "target_bigstone_type2.png"}));
    EXPECT_EQ(*rows[0].need, 5000000000LL);
    // The left counts have the same order as the rows, one per row. Nothing is done yet, so each
    // equals its need.
    EXPECT_EQ(target.of_get_target_left_counts(),
              (std::vector<std::int64_t>{5000000000LL, 5, 4, 1, 2, 3, 2, 9, 4, 1}));
}

TEST(LevelTargetList, BoardNeedsAreNotReadFromTheText) {
    // Jelly, bear and footcloth needs are ignored in the text even when the keys are present; they
    // count only when set in the need array.
    LevelTarget target(levelText({{"target_jelly", "3"}, {"target_bear", "2"}, {"target_footcloth", "1"}}));
    EXPECT_TRUE(target.of_get_target_list().empty());
}

TEST(LevelTargetList, RowsShowLiveCountersButKeepTheirDoneFlag) {
    LevelTarget target(levelText({{"target_lock", "3"}, {"target_s1", "2"}}));
    const std::vector<TargetItem> early = target.of_get_target_list();
    target.done[TARGET_COLOR_1] = 2;
    const std::vector<TargetItem> later = target.of_get_target_list();
    EXPECT_FALSE(early[0].is_done);
    // Both row lists point at the same counter, so the early row shows 2 as well, while its flag
    // still tells the state at the time the list was made.
    EXPECT_EQ(*early[0].done, 2);
    EXPECT_TRUE(later[0].is_done);
    EXPECT_FALSE(later[1].is_done);
    EXPECT_FALSE(target.is_passed());
    // Writing the need into a row's done counter marks that target met.
    *later[1].done = *later[1].need;
    EXPECT_TRUE(target.is_passed());
    // A target that is met stays in the list with 0 left, so the positions of the counts do not
    // shift during play.
    EXPECT_EQ(target.of_get_target_left_counts(), (std::vector<std::int64_t>{0, 0}));
}

TEST(LevelTargetList, PassTest) {
    struct Case {
        const char* name;
        TargetKind kind;
        std::int64_t need;
        std::int64_t done;
        bool passed;
    };
    // A target is met once done is at least its need; a need of zero or less is met from the
    // start.
    const Case cases[] = {
        {"no target", TARGET_SCORE, 0, 0, true},
        {"short by one", TARGET_CHOCOLATE, 10, 9, false},
        {"reached", TARGET_CHOCOLATE, 10, 10, true},
        {"passed over", TARGET_BOTTLE, 10, 12, true},
        {"negative need is no target", TARGET_HARDSTONE, -5, 0, true},
        {"score target", TARGET_SCORE, 5000, 4999, false},
        {"big counts", TARGET_COLLECT_9, 3000000000LL, 3000000000LL, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LevelTarget target(levelText({{"target_s3", "1"}}));
        // The colour target is already met in every case, so the outcome depends on the kind under
        // test alone.
        target.done[TARGET_COLOR_3] = 1;
        target.need[test.kind] = test.need;
        target.done[test.kind] = test.done;
        EXPECT_EQ(target.is_passed(), test.passed);
    }
}

TEST(LevelTargetReading, StarThresholdsComeFromTheThirdStar) {
    struct Case {
        std::string star1;
        std::string star2;
        std::string star3;
        std::int64_t expected[3];
    };
    // The texts for stars 1 and 2 have no effect: both are worked out as 40 and 70 percent of star
    // 3, rounded down. For 1001 that is 400.4 and 700.7, hence 400 and 700.
    const Case cases[] = {
        {"100", "200", "1001", {400, 700, 1001}},
        {"", "", "", {0, 0, 0}},
        {"", "", "3", {1, 2, 3}},
        {"", "", "10000000000", {4000000000LL, 7000000000LL, 10000000000LL}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.star3);
        const LevelTarget target(levelText(
            {{"target_score_star1", test.star1}, {"target_score_star2", test.star2}, {"target_score_star3", test.star3}}));
        EXPECT_EQ(target.star_score_1, test.expected[0]);
        EXPECT_EQ(target.star_score_2, test.expected[1]);
        EXPECT_EQ(target.star_score_3, test.expected[2]);
    }
}

TEST(LevelTargetReading, TargetAndMinigameTypes) {
    struct Case {
        std::string target_type;
        std::string minigame;
        int expected_target_type;
        int expected_minigame;
    };
    // Target types 1 and 2 are kept, while 3 and an absent key become 0. The minigame counts only
    // with target type 2, and there a 5 turns into 0 while 1 and 3 are kept.
    const Case cases[] = {
        {"2", "5", 2, 0}, {"2", "3", 2, 3}, {"2", "", 2, 0}, {"1", "2", 1, 0},
        {"3", "1", 0, 0}, {"", "1", 0, 0},  {" 2x", "1", 2, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.target_type + "/" + test.minigame);
        const LevelTarget target(levelText({{"level_target_type", test.target_type}, {"minigame_type", test.minigame}}));
        EXPECT_EQ(target.level_target_type, test.expected_target_type);
        EXPECT_EQ(target.minigame_type, test.expected_minigame);
    }
}

TEST(LevelTargetReading, FreshObjectDefaults) {
    const LevelTarget target("");
    EXPECT_EQ(target.special_points, 2000);
    EXPECT_EQ(target.score(), 0);
    EXPECT_EQ(target.stars, 0);
    EXPECT_EQ(target.best_score, 0);
    EXPECT_EQ(target.turn_rounds + target.turn_score + target.turn_cleared + target.bonus_cascades +
                  target.turn_cascades,
              0);
    EXPECT_TRUE(target.targets.empty());
    // Without any target there is nothing left to meet, so a fresh object already counts as
    // passed.
    EXPECT_TRUE(target.is_passed());
}

TEST(LevelTargetReading, ScoreTypeFromTheSettings) {
    struct Case {
        const char* name;
        bool has_file;
        std::string settings;
        int expected;
    };
    // Type 1 is the fallback for a missing file, a missing key and the value 3; the 2 is taken
    // over as it is.
    const Case cases[] = {
        {"no settings asset", false, "", 1},
        {"type 2", true, "[use_which_spine]1[use_which_spine]\r\n[game_score_type]2[game_score_type]\r\n", 2},
        {"type 3 is type 1", true, "[game_score_type]3[game_score_type]", 1},
        {"key absent", true, "[use_which_spine]1[use_which_spine]", 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // This must exist before the LevelTarget below is built, because the settings are read
        // during construction. As a named object it keeps the temporary root in place until the
        // end of the round.
        const SettingAssets assets(test.has_file ? &test.settings : nullptr);
        EXPECT_EQ(LevelTarget("").score_type, test.expected);
    }
}

}  // namespace
