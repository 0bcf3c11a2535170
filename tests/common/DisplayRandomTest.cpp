/*
 * Checks that random numbers drawn for display come from a stream apart from std::rand(), so that
 * drawing them leaves the std::rand() sequence as it was. of_seed_all starts both streams from one
 * number. The helpers collect a run of draws from one stream or the other, and the tests compare
 * whole runs.
 */
#include "common/DisplayRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

std::vector<int> rulesDraws(int count) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(std::rand());
    }
    return draws;
}

std::vector<float> displayFractions(int count) {
    std::vector<float> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(DisplayRandom::of_fraction());
    }
    return draws;
}

TEST(DisplayRandomTest, DisplayDrawsNeverMoveTheRulesDraws) {
    DisplayRandom::of_seed_all(42);
    const std::vector<int> alone = rulesDraws(5);
    DisplayRandom::of_seed_all(42);
    std::vector<int> between;
    // Four display draws precede each std::rand() here. If they shared its state, the second rules
    // draw would already differ from the run made alone.
    for (int i = 0; i < 5; ++i) {
        displayFractions(3);
        DisplayRandom::of_below(360);
        between.push_back(std::rand());
    }
    EXPECT_EQ(between, alone);
}

TEST(DisplayRandomTest, ASeedReplaysTheSameDisplayDraws) {
    DisplayRandom::of_seed(7);
    const std::vector<float> first = displayFractions(20);
    // For the display stream, of_seed_all(7) must give the same start as of_seed(7).
    DisplayRandom::of_seed_all(7);
    EXPECT_EQ(displayFractions(20), first);
    DisplayRandom::of_seed(8);
    EXPECT_NE(displayFractions(20), first);
    // Zero is a seed like any other, not a stream stuck at zero.
    DisplayRandom::of_seed(0);
    const std::vector<float> from_zero = displayFractions(20);
    EXPECT_NE(from_zero, std::vector<float>(20, 0.0f));
}

TEST(DisplayRandomTest, DrawsStayInTheirRange) {
    DisplayRandom::of_seed(3);
    bool saw_low = false;
    bool saw_high = false;
    // With three possible values, 2000 draws practically cannot miss 0 or 2, so both ends are
    // seen.
    for (int i = 0; i < 2000; ++i) {
        const float fraction = DisplayRandom::of_fraction();
        EXPECT_GE(fraction, 0.0f);
        EXPECT_LT(fraction, 1.0f);
        const int pick = DisplayRandom::of_below(3);
        EXPECT_GE(pick, 0);
        EXPECT_LT(pick, 3);
        saw_low = saw_low || pick == 0;
        saw_high = saw_high || pick == 2;
    }
    EXPECT_TRUE(saw_low && saw_high);
    // A bound of zero or less has no valid pick; the answer is 0, with no division by zero.
    EXPECT_EQ(DisplayRandom::of_below(0), 0);
    EXPECT_EQ(DisplayRandom::of_below(-4), 0);
}

}  // namespace
