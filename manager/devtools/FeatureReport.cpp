/*
 * Walks through the main pack by starting one level after another on the shared manager `g` and
 * turns the models a start leaves behind into a line of text. The starts overwrite the manager's
 * state, so of_report_level_features keeps four fields first, runs the starts while a scratch save
 * folder is in place, then reloads or puts back what they changed. The line builders read what the
 * latest successful start set up. Board and refill features go into one list through
 * of_csv_add_unique, which keeps repeats out.
 */
#include "manager/devtools/FeatureReport.h"

#include "common/PF.h"
#include "level/Cell.h"
#include "level/LevelRadio.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"
#include "manager/devtools/ScratchSaveFolder.h"
#include "meta/Competition.h"
#include "meta/TrackManager.h"

#include <vector>

namespace {

std::string numbered(const char* name, int value) {
    return name + std::to_string(value);
}

// What the level starts change of the manager's saved state, kept to be put back.
struct SavedStart {
    std::string pack;
    std::int64_t level;
    // of_start compares the level it starts with this one and zeroes fail_count when they differ,
    // so both must be put back together.
    std::int32_t last_level;
    std::int32_t fail_count;
};

struct StoneFeature {
    int stone_type;
    const char* name;
    bool with_hp;
};
// One corner stands for a whole block: the other corners' stone types match no row, so they add
// nothing.
const StoneFeature kStoneFeatures[] = {
    {STONE_PLAIN, "stone", true},       {STONE_10_LOWER_LEFT, "pie3", false}, {STONE_20_LOWER_LEFT, "pie5", false},
    {STONE_FACTORY, "factory", false},  {STONE_CHARGE, "chargetool", false},  {STONE_FIREFLY, "firefly", false},
    {STONE_HARD, "hardstone", true},
};

struct SpecialFeature {
    int tool;
    const char* name;
};
const SpecialFeature kSpecialFeatures[] = {
    {TOOL_FISH, "butterfly"}, {TOOL_WHEEL, "wheel"}, {TOOL_ADD_MOVES, "add5move"},
    {TOOL_TIMER_BOMB, "timerbomb"}, {TOOL_EGG, "egg"}, {TOOL_LUCK, "luck"},
};

struct RadioFeature {
    // A pointer to member, so one static table serves whichever LevelRadio is passed in; a ratio
    // above 0 means the refill can bring the feature.
    int LevelRadio::*ratio;
    const char* name;
};

// A type with hp is named by it, so a plain stone with hp 3 gives "stone3". A type outside the
// table gives "", which of_csv_add_unique ignores.
std::string stoneFeature(const Cell& cell) {
    for (const StoneFeature& stone : kStoneFeatures) {
        if (cell.stone_type == stone.stone_type) {
            return stone.with_hp ? numbered(stone.name, cell.hp) : stone.name;
        }
    }
    return "";
}

std::string moveStoneFeature(const Cell& cell) {
    switch (cell.move_type) {
    case MOVE_STONE: return numbered("movestone", cell.move_hp);
    case MOVE_GHOST: return "ghost";
    case MOVE_STATIC: return numbered("staticmovestone", cell.move_hp);
    default: return "";
    }
}

std::string kindFeature(const Cell& cell) {
    switch (cell.symbol) {
    case SYMBOL_STONE: return stoneFeature(cell);
    case SYMBOL_CHOCOLATE: return numbered("chocolate", cell.chocolate);
    case SYMBOL_MOVE_STONE: return moveStoneFeature(cell);
    default: return "";
    }
}

}  // namespace

std::string FeatureReport::of_report_level_features() {
    // Taken before of_set_model and the first of_start, which replace these values.
    const SavedStart saved{g->level_pack, g->level, g->last_level, g->fail_count};
    std::string report;
    {
        // Lives only to the end of this block, so that the reloads and the report's own write
        // below happen after it is gone.
        const ScratchSaveFolder scratch;
        // Without a scratch folder the starts would write to the player's files, so the report
        // ends here, before the manager is touched.
        if (scratch.path().empty()) {
            return "";
        }
        g->of_set_model(TovelManager::kMainPack);
        // A copy, so the loop does not depend on the manager's list staying as it is during the
        // starts.
        const std::vector<LevelEntry> entries = g->level_list->entries;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            // A level that does not start would leave the previous level's models in its line.
            report += g->of_start(static_cast<std::int32_t>(index)) == 1 ? of_level_line(entries[index].path)
                                                                          : entries[index].path + ":not started";
            report += "\n";
        }
    }
    // Back on the player's files: what the level starts changed is read again from them.
    g->track->of_load();
    g->competition->of_read();
    // With no pack selected before the report there is nothing to go back to, and the main pack
    // stays selected.
    if (!saved.pack.empty()) {
        g->of_set_model(saved.pack);
    }
    // Put back after the pack selection, so that these values have the last word. The next
    // of_start reads them for its fail help and fail count.
    g->level = saved.level;
    g->last_level = saved.last_level;
    g->fail_count = saved.fail_count;
    // Written outside the scratch block; inside it, the report would go to the scratch folder.
    PF::write_string(kReportKey, report);
    return report;
}

// The commas on both sides make the search match whole items only: "stone1" is not found in
// ",stone10,". Neighbours keep their own commas, so "oil1", "oil1" and "lock2" give
// ",oil1,,lock2,".
void FeatureReport::of_csv_add_unique(std::string& list, const std::string& item) {
    if (item.empty()) {
        return;
    }
    const std::string whole = "," + item + ",";
    if (list.find(whole) == std::string::npos) {
        list += whole;
    }
}

// Needs a start that answered 1, as target, screen and radio are dereferenced unchecked. A move
// level prints 0 as its time, because read_limits clears it: 25 moves give "path:25,0:" and then
// the two lists. The hidden board and the two egg radios are left out.
std::string FeatureReport::of_level_line(const std::string& path) {
    return path + ":" + std::to_string(g->moves_total) + "," + std::to_string(g->time_total) + ":" +
           of_targets_field(*g->target) + ":" + of_features_field(*g->screen, *g->radio);
}

std::string FeatureReport::of_targets_field(LevelTarget& target) {
    std::string field;
    for (const TargetItem& row : target.of_get_target_list()) {
        field += "," + row.picture + ",";
    }
    return field;
}

std::string FeatureReport::of_features_field(const LevelScreen& screen, const LevelRadio& radio) {
    std::string list;
    add_cell_features(list, screen);
    add_radio_features(list, radio);
    return list;
}

// Items stand in the order they are first met, so the order of the checks below is part of the
// report's text.
void FeatureReport::add_cell_features(std::string& list, const LevelScreen& screen) {
    for (int row = 0; row < screen.row_count; ++row) {
        for (int col = 0; col < screen.column_count; ++col) {
            const Cell& cell = screen.cell_at(row, col);
            if (cell.oil > 0) {
                of_csv_add_unique(list, numbered("oil", cell.oil));
            }
            if (cell.jelly > 0) {
                of_csv_add_unique(list, numbered("jelly", cell.jelly));
            }
            if (cell.lock > 0) {
                of_csv_add_unique(list, numbered("lock", cell.lock));
            }
            if (cell.moveoil > 0) {
                of_csv_add_unique(list, numbered("moveoil", cell.moveoil));
            }
            if (cell.havechocolate > 0) {
                of_csv_add_unique(list, "havechocolate");
            }
            if (cell.havetool > 0) {
                of_csv_add_unique(list, "havetool");
            }
            // A text field, unlike its neighbours: "0" stands for none, and other text counts as
            // an obstacle.
            if (cell.haveobstacle != "0") {
                of_csv_add_unique(list, "haveobstacle");
            }
            if (cell.wind > 0) {
                of_csv_add_unique(list, "wind");
            }
            // 0 is a valid second colour here; only negative values mean none.
            if (cell.color2 >= 0) {
                of_csv_add_unique(list, "color2");
            }
            // Gives "" for an ordinary cell, which adds nothing.
            of_csv_add_unique(list, kindFeature(cell));
            if (cell.road) {
                of_csv_add_unique(list, "road");
            }
            if (cell.spawner) {
                of_csv_add_unique(list, "from");
            }
            if (cell.bar_up || cell.bar_left || cell.bar_right || cell.bar_down) {
                of_csv_add_unique(list, "bar");
            }
            for (const SpecialFeature& special : kSpecialFeatures) {
                if (cell.tool == special.tool) {
                    of_csv_add_unique(list, special.name);
                }
            }
        }
    }
}

// Uses the same names as the cells where both have the feature, so stones with hp 2 on the board
// and radio_stone_2 above 0 give a single "stone2". The three groups fix the order: chocolate,
// timer bombs, then the rest.
void FeatureReport::add_radio_features(std::string& list, const LevelRadio& radio) {
    static const RadioFeature kBefore[] = {
        {&LevelRadio::radio_chocolate_1, "chocolate1"},
        {&LevelRadio::radio_chocolate_2, "chocolate2"},
    };
    static const int LevelRadio::*const kTimerBombs[] = {
        &LevelRadio::radio_bomb_timer_5,  &LevelRadio::radio_bomb_timer_7,  &LevelRadio::radio_bomb_timer_9,
        &LevelRadio::radio_bomb_timer_12, &LevelRadio::radio_bomb_timer_15, &LevelRadio::radio_bomb_timer_20,
        &LevelRadio::radio_bomb_timer_30,
    };
    static const RadioFeature kAfter[] = {
        {&LevelRadio::radio_lock_1, "lock1"},         {&LevelRadio::radio_lock_2, "lock2"},
        {&LevelRadio::radio_oil_1, "oil1"},           {&LevelRadio::radio_oil_2, "oil2"},
        {&LevelRadio::radio_move_stone_1, "movestone1"}, {&LevelRadio::radio_move_stone_2, "movestone2"},
        {&LevelRadio::radio_stone_1, "stone1"},       {&LevelRadio::radio_stone_2, "stone2"},
        {&LevelRadio::radio_stone_3, "stone3"},       {&LevelRadio::radio_stone_4, "stone4"},
        {&LevelRadio::radio_stone_5, "stone5"},       {&LevelRadio::radio_tool_6, "butterfly"},
        {&LevelRadio::radio_tool_7, "wheel"},         {&LevelRadio::radio_tool_8, "add5second"},
        {&LevelRadio::radio_tool_9, "add5move"},      {&LevelRadio::radio_tool_11, "egg"},
        {&LevelRadio::radio_tool_12, "luck"},         {&LevelRadio::radio_color2, "color2"},
    };
    for (const RadioFeature& feature : kBefore) {
        if (radio.*feature.ratio > 0) {
            of_csv_add_unique(list, feature.name);
        }
    }
    for (const int LevelRadio::*ratio : kTimerBombs) {
        if (radio.*ratio > 0) {
            of_csv_add_unique(list, "timerbomb");
            // The seven ratios share one name, so the first one above 0 settles it.
            break;
        }
    }
    for (const RadioFeature& feature : kAfter) {
        if (radio.*feature.ratio > 0) {
            of_csv_add_unique(list, feature.name);
        }
    }
}
