#pragma once
// The items of an award text as the award dialog shows them: "coin_big,300;hammer,1" gives two items.
// Items that are not exactly a name and a count are left out (they are still granted elsewhere).

#include <string>
#include <vector>

class AwardItems {
public:
    struct Item {
        std::string icon;   // "icon_" + name: the node of the item's picture
        std::string count;  // "X" + count, with "h" for hours of unlimited lives
    };

    static constexpr const char* kNeedBoxTouch = "NEED_BOX_TOUCH:";
    static constexpr const char* kOnlyShow = "ONLY_SHOW:";

    // The shown items, in the text's order.
    static std::vector<Item> of_parse(const std::string& award_text);
    // Removes the prefix when the text starts with it; true when it did.
    static bool of_take_prefix(std::string& text, const std::string& prefix);
    // The coin icons, whose counts are drawn smaller.
    static bool is_coin_icon(const std::string& icon);
};
