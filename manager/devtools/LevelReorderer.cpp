/*
 * Shuffles the main pack's level order in blocks and writes the level files under their new
 * numbers, with a table of new against old. One order vector, indexed by old place and holding the
 * new one, drives both the files and the table, so the two agree.
 */
#include "manager/devtools/LevelReorderer.h"

#include "common/PF.h"
#include "engine/FileUtils.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

std::string fourDigits(int number) {
    char text[16];
    std::snprintf(text, sizeof(text), "%04d", number);
    return text;
}

}  // namespace

int LevelReorderer::of_reorder_level_files() {
    g->of_set_model(TovelManager::kMainPack);
    if (g->level_list == nullptr) {
        return 0;
    }
    const std::vector<LevelEntry>& entries = g->level_list->entries;
    const std::vector<int> order = of_new_order(static_cast<int>(entries.size()));
    engine::FileUtils& files = engine::FileUtils::instance();
    // Writing into a missing folder would only log a failure per level.
    files.createDirectory(files.writablePath() + kFolder);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::string text = files.getStringFromFile(files.fullPathForFilename(entries[index].path));
        PF::write_string(std::string(kFolder) + "/guanqia_" + TovelManager::kMainPack + "_" +
                             fourDigits(order[index] + 1) + ".level",
                         text);
    }
    PF::write_string(kTableKey, of_order_table(order));
    return static_cast<int>(entries.size());
}

// Each block is drawn without putting back, so the result is a permutation and no two levels get
// the same file number. Places below kFixedLevels keep their own number.
std::vector<int> LevelReorderer::of_new_order(int n) {
    std::vector<int> order;
    for (int index = 0; index < n; ++index) {
        order.push_back(index);
    }
    for (int start = kFixedLevels; start < n;) {
        // The last block is cut to the levels that remain. A size must be at least 1, or start
        // would never advance.
        const int size = std::min(start < kBlockLimit ? kSmallBlock : kLargeBlock, n - start);
        std::vector<int> block(order.begin() + start, order.begin() + start + size);
        for (int place = start; !block.empty(); ++place) {
            // For the block 10, 11, 12, the picks 1, 1, 0 give 11, 12, 10.
            const std::size_t taken = static_cast<std::size_t>(std::rand()) % block.size();
            order[place] = block[taken];
            block.erase(block.begin() + static_cast<std::ptrdiff_t>(taken));
        }
        start += size;
    }
    return order;
}

std::string LevelReorderer::of_order_table(const std::vector<int>& order) {
    std::string table = "new\told\n";
    for (std::size_t index = 0; index < order.size(); ++index) {
        // Rows follow the old numbers: order[6] == 8 gives "0009", a tab and "0007".
        table += fourDigits(order[index] + 1) + "\t" + fourDigits(static_cast<int>(index) + 1) + "\n";
    }
    return table;
}
