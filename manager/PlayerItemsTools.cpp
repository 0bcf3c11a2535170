// PlayerItems: the tools and boosters, and the charge bar settings of a level.

#include "manager/PlayerItems.h"

#include "common/PF.h"
#include "meta/TrackManager.h"

#include <algorithm>
#include <cstdlib>

namespace {

const char* const kDefaultSelect = "beforelineline,beforesame,beforebombbomb";
const char* const kDefaultGaming = "hammer,bomb";

// Whole names are compared, so "same" in a list does not also allow "beforesame".
bool listsName(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The comma-separated names of a level text's key, or the default list when it is empty.
std::vector<std::string> toolNames(const std::string& level_text, const char* key, const char* default_names) {
    std::string names = PF::key_format(level_text, key);
    if (names.empty()) {
        names = default_names;
    }
    // A list broken over lines keeps its names apart.
    PF::replaceall(names, "\n", ",");
    return PF::spilt(names, ",");
}

}  // namespace

void PlayerItems::of_set_level_config(const std::string& level_text) {
    const std::vector<std::string> select = toolNames(level_text, "magic_select", kDefaultSelect);
    const std::vector<std::string> gaming = toolNames(level_text, "magic_gaming", kDefaultGaming);
    for (const auto& tool : tools) {
        // The tools outlive a level, so the armed state and the widget of the previous level are
        // cleared before the new lists apply.
        tool->selected = false;
        tool->widget = nullptr;
        tool->usable_at_start = listsName(select, tool->name);
        tool->usable_in_game = listsName(gaming, tool->name);
    }
    of_init_magic_charge(level_text);
}

void PlayerItems::of_init_magic_charge(const std::string& level_text) {
    // The bar is on unless the text says exactly "false"; a missing key keeps it on.
    charge_on = PF::key_format(level_text, "magic_charge_use") != "false";
    std::int64_t need = PF::key_decimal(level_text, "magic_charge_need");
    std::int64_t tool = PF::key_decimal(level_text, "magic_charge_tool");
    const std::string color_text = PF::key_format(level_text, "magic_charge_color");
    std::int64_t color = 0;
    if (color_text.empty()) {
        const std::int64_t level_colors = std::max<std::int64_t>(PF::key_decimal(level_text, "color_count"), 3);
        // Without a colour in the text one is drawn from the level's own: color_count 5 gives
        // 0..4, a count below 3 gives 0..2. The cap of 8 keeps the draw within 0..7.
        color = std::rand() % std::min<std::int64_t>(level_colors, 8);
    } else {
        color = PF::decimal(color_text);
    }
    charge_now = 0;
    std::int64_t price = PF::key_decimal(level_text, "magic_charge_price");

    if (need <= 0) {
        need = 150;
    }
    // Kinds 1, 2, 4, 5, 6 and 7 pass; 3 and anything outside that range become 5.
    if (tool == 3 || tool <= 0 || tool > 7) {
        tool = 5;
    }
    if (price <= 0) {
        price = 100;
    }
    // Clamping comes before the tool test, so 8 can only come from the tool kind: a text colour of
    // 9 becomes 7 with tool 2, but 8 with tool 5.
    color = std::clamp<std::int64_t>(color, 0, 7);
    // A colour bomb and a wheel have no colour.
    if (tool == 5 || tool == 7) {
        color = 8;
    }
    charge_need = static_cast<std::int32_t>(need);
    charge_tool = static_cast<std::int32_t>(tool);
    charge_price = static_cast<std::int32_t>(price);
    charge_color = static_cast<std::int32_t>(color);
}

// The tool stays owned by the tools vector; callers only borrow the pointer.
MagicTool* PlayerItems::find_tool(const std::string& name) const {
    for (const auto& tool : tools) {
        if (tool->name == name) {
            return tool.get();
        }
    }
    return nullptr;
}

MagicTool* PlayerItems::of_get_magic(const std::string& name) const {
    if (MagicTool* tool = find_tool(name)) {
        return tool;
    }
    // A caller cannot tell this fallback from a real match, which is why spending and awards go
    // through find_tool.
    return tools.empty() ? nullptr : tools.front().get();
}

int PlayerItems::of_use_magic(const std::string& name) {
    // An unknown name must end here with 0; with of_get_magic it would use up a piece of the first
    // tool.
    MagicTool* tool = find_tool(name);
    if (tool == nullptr || tool->count < 1) {
        return 0;
    }
    // The count is at least 1 here, so it cannot go below 0. It is saved before the use is
    // reported.
    --tool->count;
    of_save();
    if (track_ != nullptr) {
        track_->of_add_magic_used(name);
    }
    return 1;
}

bool PlayerItems::is_magic_selected() const {
    for (const auto& tool : tools) {
        // A selected tool that the level allows only before the start does not count.
        if (tool->selected && tool->usable_in_game) {
            return true;
        }
    }
    return false;
}
