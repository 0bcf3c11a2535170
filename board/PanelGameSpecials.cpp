// PanelGame: special pieces inside the clear chain. A round puts the specials its matches made on their
// cells and queues the effect of every special it removed; between rounds the queue runs group by group
// (ordinary effects, same-colour effects, fish), the double colour bomb before all of them.

#include "board/PanelGame.h"

#include "board/ClearRecord.h"
#include "board/MatchRule.h"
#include "board/ToolNeed.h"
#include "boardview/EffectManager.h"
#include "common/PUI.h"
#include "common/SoundPlayer.h"
#include "engine/Sprite.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Turns pieces removed in a clear round into queued effects and runs them.
// do_clear_symbol_add_needing compares a cell before and after the round and appends ToolNeed
// entries to screen_.tool_needs; wheels go to tool_needs_later instead. do_clear_tool_needing runs
// one group of that queue, of_run_tool_needs the whole queue or just its fish. Both walk from the
// back, pass the entry to the match rule, then to the effects, and let finish_or_turn drop or turn
// it. The double colour bomb bypasses the queue: do_clear_double_same writes its targets from
// screen_.same_same_need straight into the clear records.
constexpr const char* kCreateSound = "tovelbraskquorp_sound/sound_create.mp3";
constexpr const char* kDoubleSameSound = "tovelbraskquorp_sound/sound_tool_samesame.mp3";
constexpr const char* kDoubleSameWord = "tovelbraskquorp_sound/word/word_cool.mp3";
constexpr const char* kBigBombMovie = "csb/tovelbraskquorp_effect_2021/eff_bomb_big.csb";
// A new special that falls on at once holds the chain back at least this long.
constexpr float kFallingSpecialWait = 0.4f;
constexpr float kDoubleSameWait = 0.4f;
// Longer than kDoubleSameWait, so the word sounds after the wait that do_clear_double_same returns
// has run out.
constexpr float kDoubleSameWordDelay = 0.8f;
constexpr float kShakeDelay = 0.1f;

// Passed as a plain int to do_clear_tool_needing. is_in_group tests only the fish and same-colour
// values by name; another value selects the ordinary entries.
enum NeedGroup : int {
    GROUP_ORDINARY = 1,
    GROUP_FISH = 2,
    GROUP_SAME = 3,
};

// Relies on the fish kinds lying side by side from NEED_FISH to 16. The touch code keeps the same
// range in kFirstFishKind and kLastFishKind, so the two must change together.
bool is_fish_kind(int kind) {
    return kind >= NEED_FISH && kind <= 16;
}

bool is_same_kind(int kind) {
    return kind == NEED_SAME || kind == NEED_SAME_LINE || kind == NEED_SAME_BOMB || kind == NEED_SAME_FISH;
}

// The ordinary group is whatever the other two leave over, so a newly added kind lands there
// unless is_fish_kind or is_same_kind claims it.
bool is_in_group(int kind, int group) {
    switch (group) {
    case GROUP_FISH: return is_fish_kind(kind);
    case GROUP_SAME: return is_same_kind(kind);
    default: return !is_fish_kind(kind) && !is_same_kind(kind);
    }
}

bool is_shaking_kind(int kind) {
    return kind == NEED_BOMB || kind == NEED_BIG_BOMB || kind == NEED_SAME_SAME;
}

// A three-rows (or three-columns) need that ran its first stage turns to the other direction for its second;
// any other need is done and leaves the queue.
void finish_or_turn(std::vector<ToolNeed>& needs, std::size_t i) {
    // Either branch makes the caller's view of the entry stale: one erases it, the other changes
    // its kind. With a queue of A, three rows at stage 1, and B, a full backward walk erases B,
    // turns the middle entry to three columns at stage 2, and erases A. The turned entry is
    // already behind the walk, so it waits for the next call, which erases it.
    ToolNeed& need = needs[i];
    if ((need.kind == NEED_THREE_ROWS || need.kind == NEED_THREE_COLS) && need.stage == 1) {
        need.stage = 2;
        need.kind = need.kind == NEED_THREE_ROWS ? NEED_THREE_COLS : NEED_THREE_ROWS;
    } else {
        needs.erase(needs.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool is_armed_bomb(const Cell& cell) {
    return cell.tool_state == BOMB_ARMED || cell.tool_state == BOMB_BIG_ARMED;
}

bool is_blasted_bomb(const Cell& cell) {
    return cell.tool_state == BOMB_BLASTED || cell.tool_state == BOMB_BIG_BLASTED;
}

bool is_bomb_on_colour(const Cell& cell) {
    return cell.tool == TOOL_BOMB && Cell::is_color_kind(cell.symbol);
}

// Wheel kinds outside 1 to 5 give the plain wheel.
int wheel_need_kind(int wheel_kind) {
    switch (wheel_kind) {
    case 1: return NEED_WHEEL_LINE;
    case 2: return NEED_WHEEL_SAME;
    case 3: return NEED_WHEEL_WHEEL;
    case 4: return NEED_WHEEL_BOMB;
    case 5: return NEED_WHEEL_FISH;
    default: return NEED_WHEEL;
    }
}

// Every queued fish gets new targets and new sprites; each avoids the cells that the fish aimed after it
// already take.
void reaim_fish(LevelScreen& screen, EffectManager& effects) {
    // The old aims are emptied before a new one is picked, so during the second loop only the fish
    // behind the current one in the queue hold targets.
    for (ToolNeed& need : screen.tool_needs) {
        if (is_fish_kind(need.kind)) {
            need.fish_targets.clear();
        }
    }
    for (auto need = screen.tool_needs.rbegin(); need != screen.tool_needs.rend(); ++need) {
        if (is_fish_kind(need->kind)) {
            need->fish_targets = screen.of_get_fish_positions(need->pos, need->pos, need->fish_count, need->kind);
            effects.of_create_fish_active(*need);
        }
    }
}

// Looks up the target cells again but keeps same_color, which was drawn when the entry was queued.
void reaim_same(LevelScreen& screen) {
    for (auto need = screen.tool_needs.rbegin(); need != screen.tool_needs.rend(); ++need) {
        if (is_same_kind(need->kind)) {
            need->same_targets = screen.of_get_same_aims(need->same_color, need->pos, need->pos);
        }
    }
}

}  // namespace

void PanelGame::do_clear_combine(const Matrix<int>& colors, float& wait) {
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            const int kind = screen_.combine_kinds[row][col];
            // of_set_tool does its work inside the condition. When it returns false, the cell gets
            // no charge, sprite, movie or sound.
            if (kind <= 0 || !cell_at(row, col).of_set_tool(colors[row][col], kind)) {
                continue;
            }
            if (play.passed) {
                // In the bonus phase every new special goes off in the next forced pass.
                cell_at(row, col).blasted_once = true;
            } else if (screen_.combine_group_sizes[row][col] > 0) {
                of_add_charge_fly(row, col, screen_.combine_group_sizes[row][col]);
            }
            // The sprite is rebuilt after of_set_tool has changed the cell, so that it shows the
            // new special.
            of_init_symbol_single(row, col);
            effects->of_play_movie_tool_create(row, col);
            if (is_inside(of_get_down_target(row, col))) {
                wait = std::max(wait, kFallingSpecialWait);
            }
            if (kind == TOOL_ROW || kind == TOOL_COL || kind == TOOL_BOMB || kind == TOOL_SAME || kind == TOOL_FISH) {
                sounds_.play_sound(kCreateSound);
            }
        }
    }
}

// Returns true when at least one entry went into tool_needs. What goes off is read from before,
// because after may already have lost the piece.
bool PanelGame::do_clear_symbol_add_needing(const Cell& before, const Cell& after, int row, int col,
                                            const ClearRecord& record) {
    if (record.has_cause(CAUSE_BLOCK_BLAST)) {
        return false;
    }
    const CellPos pos(row, col);
    // NEED_NONE stands for "nothing to queue" until one of the cases below picks a kind.
    ToolNeed need(NEED_NONE);
    need.pos = pos;
    need.color = before.symbol;
    need.by_wind = record.has_cause(CAUSE_WIND);
    const bool fish_fish = record.has_cause(CAUSE_FISH_FISH);

    // A symbol below 0 in after means that the piece is gone; no_second_blast keeps a removed
    // special silent.
    if (Cell::is_piece_kind(before.symbol) && after.symbol < 0 && !before.no_second_blast) {
        switch (before.tool) {
        case TOOL_ROW: need.kind = NEED_ROW_LINE; break;
        case TOOL_COL: need.kind = NEED_COL_LINE; break;
        case TOOL_BOMB:
            // A bomb that has already blasted once still counts here, which gives it its second
            // blast on removal. With another tool_state the kind stays NEED_NONE and no blast is
            // queued.
            if (before.tool_state == BOMB_ARMED || before.tool_state == BOMB_BLASTED) {
                need.kind = NEED_BOMB;
            } else if (before.tool_state == BOMB_BIG_ARMED || before.tool_state == BOMB_BIG_BLASTED) {
                need.kind = NEED_BIG_BOMB;
            }
            break;
        case TOOL_SAME:
            need.kind = NEED_SAME;
            need.same_color = screen_.of_get_same_color_random(row, col);
            // The colour has to be drawn first, since the aims are looked up for it.
            need.same_targets = screen_.of_get_same_aims(need.same_color, pos, pos);
            break;
        case TOOL_FISH:
            need.kind = NEED_FISH;
            need.carry_color = before.symbol;
            need.fish_count = fish_fish ? 3 : 1;
            need.fish_targets = screen_.of_get_fish_positions(pos, pos, need.fish_count, NEED_FISH);
            effects->of_create_fish_active(need);
            break;
        case TOOL_WHEEL:
            // The wheel runs at the end of the turn, not in this chain.
            need.kind = wheel_need_kind(before.wheel_kind);
            // A wheel_arg of -1 asks for a random direction: the remainder 0 to 3 plus 1 gives 1
            // to 4.
            need.wheel_direction = before.wheel_arg == -1 ? std::rand() % 4 + 1 : before.wheel_arg;
            need.wheel_sprite = effects->of_create_wheel(pos);
            screen_.tool_needs_later.push_back(need);
            return false;
        default: break;
        }
    }
    // A bomb that survives its first blast goes off once now and once more when it is removed.
    if (is_bomb_on_colour(before) && is_armed_bomb(before) && !before.no_second_blast && is_bomb_on_colour(after) &&
        is_blasted_bomb(after)) {
        // For example, a piece that goes from BOMB_ARMED to BOMB_BLASTED queues NEED_BOMB here;
        // when a later round removes it, the switch above finds BOMB_BLASTED and queues NEED_BOMB
        // again.
        need.kind = before.tool_state == BOMB_ARMED ? NEED_BOMB : NEED_BIG_BOMB;
    }

    bool queued = false;
    if (need.kind != NEED_NONE) {
        screen_.tool_needs.push_back(need);
        queued = true;
        // A fish also blasts the cell it leaves, as a full bomb when two fish were paired. The
        // blast is queued behind the fish, so a walk from the back meets it first.
        if (need.kind == NEED_FISH) {
            ToolNeed blast(fish_fish ? NEED_BOMB : NEED_FISH_BLAST);
            blast.pos = pos;
            blast.color = before.symbol;
            screen_.tool_needs.push_back(blast);
        }
    }
    // A special carried by a fish goes off at follow_pos, not at the cell handled here. It is
    // queued apart from the cell's own effect, so one call can add up to three entries.
    if (record.follow_kind == NEED_FISH_BOMB || record.follow_kind == NEED_FISH_LINE) {
        int kind = NEED_BOMB;
        if (record.follow_kind == NEED_FISH_LINE) {
            kind = std::rand() % 2 == 1 ? NEED_COL_LINE : NEED_ROW_LINE;
        }
        ToolNeed carried(kind);
        carried.pos = record.follow_pos;
        carried.color = before.symbol < SYMBOL_HOLDER ? before.symbol : 0;
        screen_.tool_needs.push_back(carried);
        queued = true;
    }
    return queued;
}

// Runs the entries of one group and returns how many ran; 0 means that the group had none.
int PanelGame::do_clear_tool_needing(int group) {
    std::vector<ToolNeed>& needs = screen_.tool_needs;
    if (needs.empty()) {
        return 0;
    }
    // The board may have changed since the entries were queued, so their aims are taken afresh
    // just before they run.
    if (group == GROUP_FISH) {
        reaim_fish(screen_, *effects);
    } else if (group == GROUP_SAME) {
        reaim_same(screen_);
    }
    int count = 0;
    bool shakes = false;
    // From the last queued to the first, so that removing an entry keeps the ones still to walk in place.
    for (std::size_t i = needs.size(); i-- > 0;) {
        ToolNeed& need = needs[i];
        if (!is_in_group(need.kind, group)) {
            continue;
        }
        screen_.match_rule->do_need_tool_clearing(need);
        effects->of_play_tool_needing(need);
        ++count;
        shakes = shakes || is_shaking_kind(need.kind);
        // Has to be the last use of need, which may refer to an erased entry afterwards.
        finish_or_turn(needs, i);
    }
    // One shake serves the whole pass, however many bombs went off.
    if (shakes) {
        play_panel_shake(kShakeDelay);
    }
    return count;
}

// Returns 0 when nothing ran, 2 for a fish-only run, 3 when the whole queue was same-colour
// entries, and 1 otherwise. Same-colour entries use the aims they were queued with.
int PanelGame::of_run_tool_needs(bool fish_only) {
    std::vector<ToolNeed>& needs = screen_.tool_needs;
    if (fish_only) {
        for (auto need = needs.rbegin(); need != needs.rend(); ++need) {
            if (is_fish_kind(need->kind)) {
                need->fish_targets = screen_.of_get_fish_positions(need->pos, need->pos, need->fish_count, need->kind);
                effects->of_create_fish_active(*need);
            }
        }
    }
    // Has to be worked out before the loop, which erases entries. An empty queue also yields true,
    // but then ran stays false and the result is 0.
    const bool only_same = std::all_of(needs.begin(), needs.end(), [](const ToolNeed& need) {
        return is_same_kind(need.kind);
    });
    bool ran = false;
    bool shakes = false;
    for (std::size_t i = needs.size(); i-- > 0;) {
        ToolNeed& need = needs[i];
        if (fish_only && !is_fish_kind(need.kind)) {
            continue;
        }
        screen_.match_rule->do_need_tool_clearing(need);
        effects->of_play_tool_needing(need);
        ran = true;
        const int kind = need.kind;
        shakes = shakes || kind == NEED_BOMB || kind == NEED_BIG_BOMB || kind == NEED_SAME || kind == NEED_SAME_BOMB ||
                 kind == NEED_SAME_FISH;
        // The targets a colour bomb turned into specials show as new ones once its beams arrive.
        if (need.kind == NEED_SAME_LINE || (need.kind == NEED_SAME_BOMB && screen_.same_bomb_type != 1)) {
            for (const CellPos& target : need.same_targets) {
                // The target is captured by value because finish_or_turn can erase the entry that
                // owns the list long before the delayed step runs.
                run_later(display.clear_wait, [this, target] {
                    of_init_symbol_single(target.row, target.col);
                    effects->of_play_movie_tool_create(target.row, target.col);
                });
            }
        }
        finish_or_turn(needs, i);
    }
    if (shakes) {
        play_panel_shake(kShakeDelay);
    }
    if (!ran) {
        return 0;
    }
    return fish_only ? 2 : only_same ? 3 : 1;
}

// Needs same_same_need to be set. Returns how long the chain should wait.
float PanelGame::do_clear_double_same() {
    ToolNeed& need = *screen_.same_same_need;
    for (const CellPos& target : need.board_targets) {
        if (is_inside(target) && cell_at(target.row, target.col).can_clear()) {
            ClearRecord& record = screen_.clear_records[target.row][target.col];
            record.of_add_cause(CAUSE_SAME_COLOR);
            record.of_set_effect_time_post(target, need.pos, CAUSE_SAME_COLOR);
        }
    }
    // Runs after the loop above so that the records just marked are no longer empty and get the
    // spread too. Records filled earlier are included, and their effect time is now set from pos2
    // instead of pos.
    if (screen_.of_get_footcolth_by_region({need.pos2, need.pos3})) {
        for (int row = 0; row < of_row_count(); ++row) {
            for (int col = 0; col < of_column_count(); ++col) {
                ClearRecord& record = screen_.clear_records[row][col];
                if (!record.is_empty()) {
                    record.footcloth_spread = 1;
                    record.of_set_effect_time_post(CellPos(row, col), need.pos2, CAUSE_SAME_COLOR);
                }
            }
        }
    }
    effects->of_play_shock_around(need.pos2.row, need.pos2.col, NEED_SAME_SAME);
    for (const CellPos& swapped : {need.pos2, need.pos3}) {
        const engine::Vec2 centre = of_cell_center(swapped.row, swapped.col);
        PUI::of_create_movie_by_csb_once(plates.effect_plate, kBigBombMovie, centre.x, centre.y, 9, 0.6f);
    }
    // Marks the need as spent, so that its targets are not used a second time.
    need.kind = NEED_NONE;
    need.board_targets.clear();
    sounds_.play_sound(kDoubleSameSound);
    of_play_sound_post(kDoubleSameWordDelay, kDoubleSameWord);
    return kDoubleSameWait;
}
