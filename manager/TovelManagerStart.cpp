// TovelManager: level start, next level and retry.

#include "manager/TovelManager.h"

#include "engine/Clock.h"
#include "level/Cell.h"
#include "level/LevelRadio.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/LevelList.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "meta/Competition.h"
#include "meta/TrackManager.h"

#include <string>

namespace {

// A main level text shorter than this is a missing or broken file.
constexpr std::size_t kMinLevelText = 20;
// A hidden level text at least this long means the file holds a main and a hidden level.
constexpr std::size_t kMinHiddenText = 11;

using CountQuery = std::int64_t (LevelScreen::*)(const std::string&, std::int64_t&) const;

// The automatic targets, in the order they are counted.
struct AutoTarget {
    CountQuery count;
    TargetKind kind;
};
const AutoTarget kAutoTargets[] = {
    {&LevelScreen::of_cal_target_chocolate, TARGET_CHOCOLATE},
    {&LevelScreen::of_cal_target_firefly, TARGET_FIREFLY},
    {&LevelScreen::of_cal_target_hardstone1, TARGET_HARDSTONE},
    {&LevelScreen::of_cal_target_lock, TARGET_LOCK},
    {&LevelScreen::of_cal_target_movestone, TARGET_MOVE_STONE},
    {&LevelScreen::of_cal_target_move_static_stone, TARGET_MOVE_STATIC},
    {&LevelScreen::of_cal_target_hard_move_stone, TARGET_HARD_MOVE},
    {&LevelScreen::of_cal_target_bottle, TARGET_BOTTLE},
    {&LevelScreen::of_cal_target_oil, TARGET_OIL},
    {&LevelScreen::of_cal_target_stone_0, TARGET_STONE_0},
    {&LevelScreen::of_cal_target_stone_1, TARGET_STONE_1},
    {&LevelScreen::of_cal_target_stone_10, TARGET_STONE_10},
    {&LevelScreen::of_cal_target_stone_20, TARGET_STONE_20},
};
constexpr int kCollectTypes = 9;

// What a covered slot shows is the content kept under its covering.
Cell& visibleContent(LevelScreen& screen, int row, int col) {
    Cell& cell = *screen.cells[row][col];
    return cell.covered == 1 ? *screen.covered_cells[row][col] : cell;
}

}  // namespace

std::int32_t TovelManager::of_start(std::int32_t index) {
    plain_refill = false;
    start_time_text = std::to_string(engine::Clock::wholeSeconds());
    if (level_list == nullptr || index < 0 || index >= static_cast<std::int32_t>(level_list->entries.size())) {
        return -1;
    }
    const LevelEntry entry = level_list->entries[index];
    const std::string file = read_asset(entry.path);
    const std::string hidden_text = PF::key(file, "hide_level_data");
    std::string main_text = hidden_text.size() >= kMinHiddenText ? PF::key(file, "main_level_data") : file;
    // Checked before anything is replaced, so that a broken file leaves the previous level whole.
    if (main_text.size() < kMinLevelText || !LevelScreen::has_playable_cell(main_text)) {
        return -1;
    }

    delete_level_objects();
    fail_help = fail_help_for_last_start();
    level = index + 1;
    if (index + 1 != last_level) {
        fail_count = 0;
    }
    last_level = index + 1;
    PF::write_string(kLastLevelKey, std::to_string(last_level));
    PF::write_string(kFailCountKey, std::to_string(fail_count));
    read_limits(main_text, entry);
    if (is_tiny_screen()) {
        // Tiny screens get no tutorial: its section is no longer found.
        PF::replaceall(main_text, "[help]", "[--help]");
    }
    build_level(main_text, hidden_text);
    set_up_targets(main_text, entry);
    radio = new LevelRadio(PF::key(main_text, "radio"), screen->color_count);
    radio_egg = new LevelRadio(PF::key(main_text, "radio_egg"), screen->color_count);
    radio_egg_good = new LevelRadio(PF::key(main_text, "radio_egg_good"), screen->color_count);
    items->of_set_level_config(main_text);
    competition->of_clear_pending_points();
    continues_used = 0;
    start_gift.clear();
    // A tutorial that teaches a tool the player does not own is dropped.
    if (!screen->helping_magic_gaming.empty()) {
        const MagicTool* tool = items->of_get_magic(screen->helping_magic_gaming);
        if (tool != nullptr && tool->count < 1) {
            screen->helping_magic_gaming.clear();
            screen->has_help = false;
        }
    }
    track->of_level_begin();
    return 1;
}

std::int32_t TovelManager::of_next() {
    return of_start(static_cast<std::int32_t>(level));
}

std::int32_t TovelManager::of_retry() {
    return of_start(static_cast<std::int32_t>(level - 1));
}

std::int32_t TovelManager::of_open_next_level() {
    if (level_list == nullptr) {
        return -1;
    }
    const std::int64_t next = level;
    if (next < 0 || next >= static_cast<std::int64_t>(level_list->entries.size()) ||
        !level_list->of_is_valid_index(static_cast<int>(next))) {
        return -1;
    }
    LevelEntry& entry = level_list->entries[next];
    const bool was_closed = !entry.open;
    entry.open = true;
    if (was_closed && !is_tiny_screen()) {
        level_list->unlock_pending = true;
    }
    return 1;
}

void TovelManager::delete_level_objects() {
    delete screen;
    screen = nullptr;
    delete screen_hidden;
    screen_hidden = nullptr;
    delete target;
    target = nullptr;
    delete radio;
    radio = nullptr;
    delete radio_egg;
    radio_egg = nullptr;
    delete radio_egg_good;
    radio_egg_good = nullptr;
}

// Taken from `level` before it changes: a retried level uses its own fails, while a level started after
// another one gets the help earned at that other level.
std::int64_t TovelManager::fail_help_for_last_start() const {
    if (level_pack != kMainPack || max_fail_times.empty()) {
        return 0;
    }
    for (const std::vector<int>& row : max_fail_times) {
        if (row.size() < 2 || row[0] != level) {
            continue;
        }
        const std::int64_t allowed = row[1];
        const std::int64_t fails = fail_count;
        if (allowed < 1 || fails < allowed) {
            return 0;
        }
        if (fails == allowed) {
            return 5;
        }
        return fails == allowed + 1 ? 4 : 3;
    }
    return 0;
}

void TovelManager::read_limits(const std::string& main_text, const LevelEntry& entry) {
    pause_snapshot = 0;
    moves_total = PF::key_decimal(main_text, "moves_total");
    time_total = PF::key_decimal(main_text, "time_total");
    // A level with both limits is a move level.
    if (moves_total >= 1) {
        time_total = 0;
    }
    moves_left = moves_total;
    drop_step = 0;
    time_left = time_total;
    play_seconds = 0;
    need_passed_count = static_cast<std::int32_t>(PF::key_decimal(main_text, "need_passed_count"));
    first_try = entry.best_score < 1;
    extra_moves = 0;
}

void TovelManager::build_level(const std::string& main_text, const std::string& hidden_text) {
    screen = new LevelScreen(main_text);
    screen->same_bomb_type = same_bomb_type;
    // Built whatever the hidden text's length: the board only borrows from it when the sizes match.
    screen_hidden = new LevelScreen(hidden_text);
}

void TovelManager::set_up_targets(const std::string& main_text, const LevelEntry& entry) {
    target = new LevelTarget(main_text);
    count_board_targets(main_text);
    if (target->need[TARGET_BEAR] >= 1) {
        target->need[TARGET_JELLY] = 0;
    }
    target->targets = target->of_get_target_list();
    // A score goal shows only alone.
    if (target->targets.size() >= 2 && target->need[TARGET_SCORE] >= 1) {
        target->need[TARGET_SCORE] = 0;
        target->targets = target->of_get_target_list();
    }
    target->best_score = entry.best_score;
    screen->level_target = target;
    of_soften_stone_20();
}

void TovelManager::count_board_targets(const std::string& main_text) {
    LevelTarget::Counters& need = target->need;
    need[TARGET_JELLY] = screen->of_count_jelly_cells();
    need[TARGET_BEAR] = screen->of_count_bears();
    need[TARGET_FOOTCLOTH] = screen->of_count_footcloth_goal();
    target->done[TARGET_FOOTCLOTH] = screen->of_count_footcloth();
    for (const AutoTarget& automatic : kAutoTargets) {
        (screen->*automatic.count)(main_text, need[automatic.kind]);
    }
    for (int collect = 1; collect <= kCollectTypes; ++collect) {
        screen->of_cal_target_collect(collect, need[TARGET_COLLECT_1 + collect - 1]);
    }
}

void TovelManager::of_soften_stone_20() {
    if (screen == nullptr || target == nullptr) {
        return;
    }
    std::int64_t stone_10_cells = 0;
    for (int row = 0; row < screen->row_count; ++row) {
        for (int col = 0; col < screen->column_count; ++col) {
            Cell& content = visibleContent(*screen, row, col);
            if (content.symbol == SYMBOL_STONE && content.stone_type >= STONE_20_LOWER_LEFT &&
                content.stone_type <= STONE_20_LOWER_RIGHT) {
                content.stone_type -= STONE_20_LOWER_LEFT - STONE_10_LOWER_LEFT;
                content.hp = 3;
            }
            // Exactly 10: one per block, at its lower-left corner.
            if (content.map == 1 && content.symbol == SYMBOL_STONE && content.stone_type == STONE_10_LOWER_LEFT) {
                ++stone_10_cells;
            }
        }
    }
    if (target->need[TARGET_STONE_20] > 0) {
        pub_c_string_temp_pie2_targets += std::to_string(level) + "\n";
        target->need[TARGET_STONE_10] = stone_10_cells;
        target->need[TARGET_STONE_20] = 0;
    }
    target->targets = target->of_get_target_list();
}
