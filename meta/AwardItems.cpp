/*
 * Turns an award text into icon names and count labels for display, and strips leading markers
 * from such a text.
 */
#include "meta/AwardItems.h"

#include "common/PF.h"

namespace {

const char* const kHoursIcon = "icon_life_unlimited";

}  // namespace

std::vector<AwardItems::Item> AwardItems::of_parse(const std::string& award_text) {
    std::vector<Item> items;
    for (const std::string& piece : PF::spilt(award_text, ";")) {
        const std::vector<std::string> parts = PF::spilt(piece, ",");
        if (parts.size() != 2) {
            continue;
        }
        Item item;
        item.icon = "icon_" + parts[0];
        // "life_unlimited,2" becomes "X2h", while "hammer,1" becomes "X1".
        item.count = "X" + parts[1] + (item.icon == kHoursIcon ? "h" : "");
        items.push_back(item);
    }
    return items;
}

bool AwardItems::of_take_prefix(std::string& text, const std::string& prefix) {
    // Searching backwards from position 0 can match only at the very start, so a marker further
    // along is left in place and the text unchanged.
    if (text.rfind(prefix, 0) != 0) {
        return false;
    }
    text.erase(0, prefix.size());
    return true;
}

bool AwardItems::is_coin_icon(const std::string& icon) {
    return icon == "icon_coin_big" || icon == "icon_coin_little" || icon == "icon_coin_normal";
}
