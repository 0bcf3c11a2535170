#pragma once
// Copies the level files of the pack "001" under new numbers: levels 1 to 120 keep theirs, and from level 121
// on the levels are shuffled within blocks (20 levels up to level 1000, 50 after). Writes the files under
// "level_new_order/" and the table of new and old numbers "_ttt_kkk_qqq_aaa_bbb_0675". Developer builds only.

#include <string>
#include <vector>

class LevelReorderer {
public:
    static constexpr const char* kFolder = "level_new_order";
    static constexpr const char* kTableKey = "_ttt_kkk_qqq_aaa_bbb_0675";

    // Reorders the pack (the manager's level list is selected afresh); answers the number of files written.
    static int of_reorder_level_files();

    // order[i]: the 0-based new place of the level at index i of a pack of n levels. Draws rand() once per
    // level from index 120 on.
    static std::vector<int> of_new_order(int n);
    // The table of an order: "new\told\n", then one line per level in pack order.
    static std::string of_order_table(const std::vector<int>& order);

private:
    static constexpr int kFixedLevels = 120;
    static constexpr int kBlockLimit = 1000;  // below it blocks hold 20 levels, from it on 50
    static constexpr int kSmallBlock = 20;
    static constexpr int kLargeBlock = 50;
};
