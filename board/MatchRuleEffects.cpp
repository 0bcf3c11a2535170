/*
 * Carries out one queued ToolNeed by marking further hits in the clear records.
 * do_need_tool_clearing sends lines and bombs through its switch, while the colour bomb, fish and
 * three-line handlers are each offered the need and turn down kinds that are not theirs. Lines and
 * bombs reach other cells through hit_with_delay, which adds the cause and then sets the effect
 * time. Carpet under the need's cell is passed to the cells that gained a hit, and hits on
 * neighbours come last because they are worked out from the finished records.
 */
#include "board/MatchRule.h"

#include "level/Cell.h"
#include "level/LevelScreen.h"

#include <cstdlib>

namespace {

bool isSameKind(int kind) {
    return kind == NEED_SAME || kind == NEED_SAME_LINE || kind == NEED_SAME_BOMB || kind == NEED_SAME_FISH;
}

// No need is made with kind 16, but it counts as a fish.
constexpr int LAST_FISH_KIND = 16;

// Membership goes by number, so a kind placed between NEED_FISH and 16 is handled as a fish; with
// no fish_targets it hits nothing there.
bool isFishKind(int kind) {
    return kind >= NEED_FISH && kind <= LAST_FISH_KIND;
}

}  // namespace

bool MatchRule::do_need_tool_clearing(ToolNeed& need) {
    if (need.kind == NEED_NONE) {
        return false;
    }
    const bool carpet = is_inside(need.pos) && cell_at(need.pos).footcloth == 1;
    // Causes are counted because a record may already hold hits from before this need: a cell
    // going from 2 causes to 3 gets this need's carpet, one staying at 2 does not.
    PF::Matrix<std::size_t> causes_before = PF::create_matrix(row_count, column_count, std::size_t{0});
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            causes_before[row][col] = screen->clear_records[row][col].causes.size();
        }
    }
    switch (need.kind) {
    // With by_wind set, the line leaves its own cell unmarked.
    case NEED_ROW_LINE: do_tool_line_row(need.pos, !need.by_wind); break;
    case NEED_COL_LINE: do_tool_line_col(need.pos, !need.by_wind); break;
    case NEED_BOMB: do_tool_bomb(need.pos, false); break;
    case NEED_FISH_BLAST: do_tool_bomb_little(need.pos); break;
    case NEED_BIG_BOMB: do_tool_bomb(need.pos, true); break;
    default: break;
    }
    // Each acts on its own kinds only.
    do_tool_same(need);
    do_tool_fish(need);
    do_tool_bomb_line(need);
    if (carpet) {
        for (int row = 0; row < row_count; ++row) {
            for (int col = 0; col < column_count; ++col) {
                ClearRecord& record = screen->clear_records[row][col];
                if (record.causes.size() > causes_before[row][col]) {
                    record.footcloth_spread = 1;
                }
            }
        }
    }
    do_exp_around_all();
    return true;
}

void MatchRule::hit_with_delay(const CellPos& target, const CellPos& source, ClearCause cause) {
    ClearRecord& record = record_at(target);
    record.of_add_cause(cause);
    record.of_set_effect_time_post(target, source, cause);
}

// Carpet travels outward with the line from the first carpet it crosses.
void MatchRule::line_side(const CellPos& pos, int step_row, int step_col) {
    // The source cell's own carpet does not count here. Stepping right from (3,2) on a board 8
    // columns wide with carpet only at column 5, columns 5 to 7 spread it, and 3 and 4 do not.
    bool carpet = false;
    for (CellPos target(pos.row + step_row, pos.col + step_col); is_inside(target);
         target = CellPos(target.row + step_row, target.col + step_col)) {
        hit_with_delay(target, pos, CAUSE_LINE);
        carpet = carpet || cell_at(target).footcloth == 1;
        if (carpet) {
            record_at(target).footcloth_spread = 1;
        }
    }
}

// Walls, gaps and obstacles do not stop a line.
bool MatchRule::do_tool_line_row(const CellPos& pos, bool hit_self) {
    // A start off the board marks nothing; do_tool_bomb_line relies on this for lines beside an
    // edge.
    if (!is_inside(pos)) {
        return false;
    }
    line_side(pos, 0, -1);
    line_side(pos, 0, 1);
    if (hit_self) {
        record_at(pos).of_add_cause(CAUSE_LINE);
    }
    return true;
}

bool MatchRule::do_tool_line_col(const CellPos& pos, bool hit_self) {
    if (!is_inside(pos)) {
        return false;
    }
    line_side(pos, -1, 0);
    line_side(pos, 1, 0);
    if (hit_self) {
        record_at(pos).of_add_cause(CAUSE_LINE);
    }
    return true;
}

bool MatchRule::do_tool_bomb(const CellPos& pos, bool big) {
    const int radius = big ? 2 : 1;
    for (int row = pos.row - radius; row <= pos.row + radius; ++row) {
        for (int col = pos.col - radius; col <= pos.col + radius; ++col) {
            const CellPos target(row, col);
            // The centre is skipped, so a small bomb reaches up to 8 cells and a big one up to 24.
            if (target != pos && is_inside(target)) {
                hit_with_delay(target, pos, CAUSE_BOMB);
            }
        }
    }
    return true;
}

bool MatchRule::do_tool_bomb_little(const CellPos& pos) {
    const CellPos targets[] = {{pos.row, pos.col - 1}, {pos.row, pos.col + 1}, {pos.row + 1, pos.col},
                               {pos.row - 1, pos.col}};
    for (const CellPos& target : targets) {
        if (is_inside(target)) {
            hit_with_delay(target, pos, CAUSE_BOMB);
        }
    }
    return true;
}

// Targets are aimed afresh: pieces that this round's hits have reached already are left out.
bool MatchRule::do_tool_same(ToolNeed& need) {
    if (!isSameKind(need.kind)) {
        return false;
    }
    const bool carpet = is_inside(need.pos) && cell_at(need.pos).footcloth == 1;
    need.same_targets = screen->of_get_same_aims(need.same_color, need.pos, need.pos);
    for (const CellPos& pos : need.same_targets) {
        if (!is_inside(pos)) {
            continue;
        }
        Cell& target = cell_at(pos);
        // Locks, oil and travelling oil take the hit instead of being turned into a special.
        const bool shielded = target.oil > 0 || target.lock > 0 || target.moveoil >= 1;
        if (shielded || need.kind == NEED_SAME) {
            record_at(pos).of_add_cause(CAUSE_SAME_COLOR, need.same_color);
            continue;
        }
        const bool bombs = screen->same_bomb_type == 2 || screen->same_bomb_type == 3;
        if (need.kind == NEED_SAME_BOMB && !bombs) {
            record_at(pos).of_add_cause(CAUSE_SAME_COLOR);
        } else {
            convert_same_target(need.kind, target);
        }
        // A converted piece gets no cause in this step, so the count in do_need_tool_clearing
        // would miss it; its carpet has to be laid on the cell directly.
        if (carpet) {
            target.footcloth = 1;
        }
    }
    return true;
}

// Converted pieces carry blasted_once, so the next match pass sets them off.
void MatchRule::convert_same_target(int kind, Cell& target) const {
    if (kind == NEED_SAME_LINE) {
        // Each target draws its own 1 or 2, so one combination can mix both line tools.
        target.tool = std::rand() % 2 + 1;
    } else if (kind == NEED_SAME_BOMB) {
        target.tool = TOOL_BOMB;
        target.tool_state = screen->same_bomb_type == 3 ? BOMB_BLASTED : BOMB_ARMED;
    } else {
        target.tool = TOOL_FISH;
        target.big_blast_done = true;
    }
    target.blasted_once = true;
}

bool MatchRule::do_tool_fish(const ToolNeed& need) {
    if (!isFishKind(need.kind)) {
        return false;
    }
    for (const CellPos& pos : need.fish_targets) {
        if (!is_inside(pos)) {
            continue;
        }
        ClearRecord& record = record_at(pos);
        record.of_add_cause(CAUSE_FISH);
        // A carried bomb or line goes off where the fish lands.
        if (need.kind == NEED_FISH_LINE || need.kind == NEED_FISH_BOMB) {
            // The follow-up is only noted on the record; the carried blast marks no cells in this
            // step.
            record.follow_kind = need.kind;
            record.follow_pos = pos;
        }
    }
    return true;
}

bool MatchRule::do_tool_bomb_line(const ToolNeed& need) {
    const CellPos& pos = need.pos;
    if (need.kind == NEED_THREE_COLS) {
        // The lines leave out their own starting cells, which for pos (4,4) are (4,3), (4,4) and
        // (4,5); do_clear_bomb_line has hit those already with its block.
        do_tool_line_col(pos, false);
        do_tool_line_col(CellPos(pos.row, pos.col - 1), false);
        do_tool_line_col(CellPos(pos.row, pos.col + 1), false);
        return true;
    }
    if (need.kind == NEED_THREE_ROWS) {
        do_tool_line_row(pos, false);
        do_tool_line_row(CellPos(pos.row - 1, pos.col), false);
        do_tool_line_row(CellPos(pos.row + 1, pos.col), false);
        return true;
    }
    return false;
}

bool MatchRule::do_need_tool_ending(const ToolNeed&) const {
    return true;
}
