// PlayerItems: award texts.

#include "manager/PlayerItems.h"

#include "common/PF.h"
#include "manager/Saturate.h"

#include <algorithm>

namespace {

bool isCoin(const std::string& name) {
    return name == "coin_big" || name == "coin_normal" || name == "coin_little";
}

}  // namespace

// With max_lives 5, "life_one,4" turns 3 lives into min(7, 5) = 5, while 7 lives already held stay
// at max(7, 5) = 7.
void PlayerItems::of_award_by_string(const std::string& text) {
    for (const std::string& piece : PF::spilt(text, ";")) {
        const std::vector<std::string> parts = PF::spilt(piece, ",");
        if (piece.empty() || parts.size() != 2 || parts[1].empty()) {
            continue;
        }
        const std::string& name = parts[0];
        // A negative count becomes 0, so an award text cannot take anything away.
        const std::int64_t count = std::max<std::int64_t>(PF::decimal(parts[1]), 0);
        if (isCoin(name)) {
            of_add_coins(count);
        } else if (MagicTool* tool = find_tool(name)) {
            tool->of_add(count);
        } else if (name == "life_unlimited") {
            of_add_life_free(count);
        } else if (name == "life_one") {
            // A grant never takes away lives held above the usual most.
            lives = std::max(lives, std::min(saturated_add(lives, count), max_lives));
        }
    }
    // One write after the loop covers all the pieces, because of_add_coins and of_add_life_free
    // leave saving to their caller.
    of_save();
}
