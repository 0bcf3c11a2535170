/*
 * Checks how a pack of levels is shuffled. In the vector under test the position is a level's old
 * 0-based index and the entry is its new one. The helpers below work out the block limits on their
 * own, so that an order can be checked as a permutation whose entries stay in their blocks. The
 * shuffle draws from std::rand, so the tests that shuffle call std::srand first. The last test
 * follows the order through files written under old numbers and read back under new ones.
 */
#include "manager/devtools/LevelReorderer.h"

#include "common/PF.h"
#include "manager/TovelManager.h"
#include "tests/support/ManagerTest.h"
#include "tests/support/TempAssetRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The first index of the block that holds the 0-based index: levels up to 120 stand alone, then blocks of
// 20 up to level 1000 and of 50 after.
int blockStart(int index) {
    if (index < 120) {
        return index;
    }
    if (index < 1000) {
        // Integer division rounds down to a multiple of 20 counted from 120: index 145 gives 120 +
        // 25 / 20 * 20 = 140.
        return 120 + (index - 120) / 20 * 20;
    }
    return 1000 + (index - 1000) / 50 * 50;
}

// One past the last index of the block, cut to the pack size: with n = 130, index 125 gives
// min(130, 120 + 20) = 130.
int blockEnd(int index, int n) {
    if (index < 120) {
        return index + 1;
    }
    return std::min(n, blockStart(index) + (index < 1000 ? 20 : 50));
}

// The vector is taken by value, so sorting leaves the caller's order alone. A duplicate or a gap
// puts some sorted value off its own index.
bool isPermutation(std::vector<int> order) {
    std::sort(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] != static_cast<int>(i)) {
            return false;
        }
    }
    return true;
}

std::string levelFile(int number) {
    char name[64];
    std::snprintf(name, sizeof(name), "screen/guanqia_001/guanqia_001_%04d.level", number);
    return name;
}

}  // namespace

TEST(LevelReorderer, PacksOfUpTo121LevelsKeepEveryNumber) {
    for (int n : {0, 1, 50, 120, 121}) {
        std::srand(9);
        const std::vector<int> order = LevelReorderer::of_new_order(n);
        ASSERT_EQ(order.size(), static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(order[i], i) << n << " levels, index " << i;
        }
    }
}

TEST(LevelReorderer, LevelsMoveOnlyWithinTheirBlock) {
    for (int n : {130, 141, 1000, 1010, 1050, 1075}) {
        // One shuffle may leave a short block as it was, so movement is gathered over five seeds.
        // Of these sizes only 141 ends in a block of one level, index 140.
        bool moved_last_block = false;
        for (unsigned seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(std::to_string(n) + " levels, seed " + std::to_string(seed));
            std::srand(seed);
            const std::vector<int> order = LevelReorderer::of_new_order(n);
            ASSERT_EQ(order.size(), static_cast<std::size_t>(n));
            EXPECT_TRUE(isPermutation(order));
            for (int i = 0; i < n; ++i) {
                ASSERT_GE(order[i], blockStart(i)) << "index " << i;
                ASSERT_LT(order[i], blockEnd(i, n)) << "index " << i;
            }
            for (int i = blockStart(n - 1); i < n; ++i) {
                moved_last_block = moved_last_block || order[i] != i;
            }
        }
        // A last block of one level has nowhere to go.
        EXPECT_EQ(moved_last_block, n - blockStart(n - 1) > 1) << n << " levels";
    }
}

TEST(LevelReorderer, TheBlocksEndAtLevelOneThousandAndThenHoldFifty) {
    // Levels 981-1000 are one block, 1001-1050 the next.
    std::srand(4);
    const std::vector<int> order = LevelReorderer::of_new_order(1100);
    std::vector<int> block(order.begin() + 980, order.begin() + 1000);
    std::sort(block.begin(), block.end());
    EXPECT_EQ(block.front(), 980);
    EXPECT_EQ(block.back(), 999);
    std::vector<int> large(order.begin() + 1000, order.begin() + 1050);
    std::sort(large.begin(), large.end());
    EXPECT_EQ(large.front(), 1000);
    EXPECT_EQ(large.back(), 1049);
    bool mixed = false;
    for (int i = 1000; i < 1050; ++i) {
        // True when an entry crosses index 1020 in either direction, which blocks of 20 would not
        // allow.
        mixed = mixed || (order[i] >= 1020 && i < 1020) || (order[i] < 1020 && i >= 1020);
    }
    EXPECT_TRUE(mixed) << "a block of 50 mixes across the 20-level marks";
}

TEST(LevelReorderer, TheTableListsNewAndOldNumbers) {
    EXPECT_EQ(LevelReorderer::of_order_table({0, 2, 1}), "new\told\n0001\t0001\n0003\t0002\n0002\t0003\n");
}

class LevelReordererFilesTest : public ManagerTest {};

TEST_F(LevelReordererFilesTest, CopiesEachLevelUnderItsNewNumber) {
    startManager();
    const TempAssetRoot assets;
    constexpr int kLevels = 130;
    assets.write("screen/guanqia_config/model_001", "[level_count]130[level_count]");
    for (int number = 1; number <= kLevels; ++number) {
        // The old number is stored as the content, so a copied file tells which level it came
        // from.
        assets.write(levelFile(number), "[moves_total]" + std::to_string(number) + "[moves_total]");
    }
    std::srand(3);
    const std::vector<int> order = LevelReorderer::of_new_order(kLevels);
    // The same seed again, so that the call below draws the order already held in the vector.
    std::srand(3);
    EXPECT_EQ(LevelReorderer::of_reorder_level_files(), kLevels);
    EXPECT_EQ(PF::read_string(LevelReorderer::kTableKey), LevelReorderer::of_order_table(order));
    for (int index = 0; index < kLevels; ++index) {
        char key[64];
        // If order[120] were 125, the file numbered 0126 would have to hold 121 moves.
        std::snprintf(key, sizeof(key), "level_new_order/guanqia_001_%04d.level", order[index] + 1);
        EXPECT_EQ(PF::key_decimal(PF::read_string(key), "moves_total"), index + 1) << key;
    }
}
