/*
 * Checks the bookkeeping of one cell's clear record: the causes that hit it, the colours beside
 * them, and how long the clear waits. A cause goes in through of_add_cause first, and
 * of_set_effect_time_post then works out the wait from the distance between target and source.
 */
#include "board/ClearRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ClearRecord, ColoursLineUpWithTheirCauses) {
    ClearRecord record;
    EXPECT_TRUE(record.is_empty());
    record.of_add_cause(CAUSE_HIT, 3);
    record.of_add_cause(CAUSE_LINE);
    EXPECT_EQ(record.causes, (std::vector<ClearCause>{CAUSE_HIT, CAUSE_LINE}));
    // The colour list grows only when a colour arrives, so an index past its end reads as -1. The
    // colour 5 of the fourth cause then pads the two gaps with -1.
    EXPECT_EQ(record.cause_colors, std::vector<int>{3}) << "a cause without colour does not extend the list";
    EXPECT_EQ(record.of_get_cause_color(1), -1);

    record.of_add_cause(CAUSE_BOMB);
    record.of_add_cause(CAUSE_SAME_COLOR, 5);
    EXPECT_EQ(record.cause_colors, (std::vector<int>{3, -1, -1, 5}));
    EXPECT_EQ(record.of_get_cause_color(3), 5);
    EXPECT_TRUE(record.has_cause(CAUSE_BOMB));
    EXPECT_FALSE(record.has_cause(CAUSE_WIND));
}

TEST(ClearRecord, ResetEmptiesEveryField) {
    ClearRecord record;
    record.of_add_cause(CAUSE_FISH, 2);
    record.footcloth_spread = 1;
    record.effect_delay = 0.4f;
    record.follow_kind = 14;
    record.follow_pos = {3, 4};
    record.of_reset();
    EXPECT_TRUE(record.is_empty());
    EXPECT_TRUE(record.cause_colors.empty());
    EXPECT_EQ(record.footcloth_spread, 0);
    EXPECT_EQ(record.effect_delay, 0);
    EXPECT_EQ(record.follow_kind, 0);
    EXPECT_EQ(record.follow_pos, CellPos(-1, -1));
}

struct DelayCase {
    const char* name;
    std::vector<ClearCause> earlier;  // causes already in the record
    CellPos target;
    CellPos source;
    ClearCause cause;
    float delay;
};

// A line waits 0.03 per cell less 0.1, never below 0: three cells give 0, eight give 0.14.
// Distance is straight-line, so (3, 4) counts as five cells.
TEST(ClearRecord, EffectDelayByDistance) {
    const std::vector<DelayCase> cases = {
        {"line three cells away", {}, {5, 3}, {5, 0}, CAUSE_LINE, 0},
        {"line eight cells away", {}, {5, 8}, {5, 0}, CAUSE_LINE, 0.14f},
        {"colour bomb five cells away", {}, {0, 5}, {0, 0}, CAUSE_SAME_COLOR, 0.4f},
        {"bomb on a diagonal neighbour", {}, {1, 1}, {0, 0}, CAUSE_BOMB, 0},
        {"block blast three-four-five", {}, {3, 4}, {0, 0}, CAUSE_BLOCK_BLAST, 0.4f},
        {"fish is not an effect cause", {}, {0, 5}, {0, 0}, CAUSE_FISH, 0},
        {"matched cell stays immediate", {CAUSE_HIT}, {5, 8}, {5, 0}, CAUSE_LINE, 0},
    };
    for (const DelayCase& c : cases) {
        ClearRecord record;
        record.causes = c.earlier;
        record.of_add_cause(c.cause);
        record.of_set_effect_time_post(c.target, c.source, c.cause);
        EXPECT_NEAR(record.effect_delay, c.delay, 1e-5) << c.name;
    }
}

TEST(ClearRecord, EarliestDelayWins) {
    ClearRecord record;
    record.of_add_cause(CAUSE_LINE);
    // The initial 0 of a fresh record is no earlier delay: nine cells set 0.17, then four cells
    // lower it to 0.02.
    record.of_set_effect_time_post({5, 9}, {5, 0}, CAUSE_LINE);
    EXPECT_NEAR(record.effect_delay, 0.17f, 1e-5);
    record.of_add_cause(CAUSE_LINE);
    record.of_set_effect_time_post({5, 9}, {5, 5}, CAUSE_LINE);
    EXPECT_NEAR(record.effect_delay, 0.02f, 1e-5);
    record.of_add_cause(CAUSE_SAME_COLOR);
    record.of_set_effect_time_post({5, 9}, {0, 0}, CAUSE_SAME_COLOR);
    EXPECT_NEAR(record.effect_delay, 0.02f, 1e-5);
}

}  // namespace
