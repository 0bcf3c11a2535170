// TovelManager: what analytics reads of the game, and the counted follow-up events.

#include "manager/TovelManager.h"

#include "common/PF.h"
#include "level/LevelTarget.h"
#include "manager/PlayerItems.h"
#include "manager/Saturate.h"
#include "meta/BoxTreasure.h"
#include "meta/Competition.h"
#include "meta/LittleBuilding.h"
#include "meta/TrackManager.h"

#include <algorithm>

namespace {

// Event counter files: this prefix followed by the event name.
const char* const kEventCounterPrefix = "_ttt_kkk_qqq_aaa_bbb_0690";

std::int64_t toolCount(const PlayerItems& items, const std::string& name) {
    const MagicTool* tool = items.of_get_magic(name);
    return tool != nullptr && tool->name == name ? tool->count : 0;
}

void addLevelCounts(TrackContext& context, const LevelTarget& target) {
    context.has_level_target = true;
    for (std::size_t color = 0; color < context.cleared_colors.size(); ++color) {
        context.cleared_colors[color] = target.done[TARGET_COLOR_0 + color];
    }
    context.fired_same = target.done[TARGET_SAME];
    context.fired_bomb = target.done[TARGET_BOMB];
    context.fired_line = target.done[TARGET_LINE];
    context.swaps_same_same = target.done[TARGET_SAME_SAME];
    context.swaps_same_line = target.done[TARGET_SAME_LINE];
    context.swaps_same_bomb = target.done[TARGET_SAME_BOMB];
    // The level target counts no fish, fired or swapped with a colour bomb: those two stay 0.
}

}  // namespace

TrackContext TovelManager::of_track_context() {
    TrackContext context;
    context.pack = level_pack;
    context.level = level;
    // Regenerated for the report only: the items are saved by the player's own actions, never here.
    context.lives = items->of_lives_now();
    context.coins = items->coins;
    context.money2 = items->money2;
    context.tool_hammer = toolCount(*items, "hammer");
    context.tool_bomb = toolCount(*items, "bomb");
    context.tool_same = toolCount(*items, "same");
    context.tool_beforelineline = toolCount(*items, "beforelineline");
    context.tool_beforebombbomb = toolCount(*items, "beforebombbomb");
    context.tool_beforesame = toolCount(*items, "beforesame");
    context.treasure_open = box_treasure->of_is_open();
    context.little_building_open = little_building->of_is_open();
    context.ranking_open = competition->of_is_open();
    context.level_timestamp = start_time_text;
    context.moves_used = drop_step;
    context.moves_left = moves_left;
    context.moves_total = moves_total;
    context.time_used = time_total > 0 ? play_seconds : 0;
    context.time_total = time_total;
    context.continues = continues_used;
    if (target != nullptr) {
        addLevelCounts(context, *target);
    }
    return context;
}

std::string TovelManager::of_adjust_event_time(const std::string& event) {
    const std::string key = kEventCounterPrefix + event;
    const std::int64_t count = saturated_add(std::max<std::int64_t>(PF::decimal(PF::read_string(key)), 0), 1);
    PF::write_string(key, std::to_string(count));
    return track->of_track_function_event(event + "_" + std::to_string(count));
}
