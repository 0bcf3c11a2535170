/*
 * Turns a swap or tap into the first round of hits: cells are marked in the screen's
 * clear_records, and effects that follow are left as needs or as state on the cells. do_clear
 * wipes the former round first, then sends plain swaps through match marking and special pairs
 * through run_combination to the handler for that pair. A handler checks both cells, marks what is
 * hit at once and prepares what comes later. Carpet is then spread over the marked records, and
 * do_exp_around_all runs last, since it reads those records to find which neighbours to hit.
 */
#include "board/MatchRule.h"

#include "board/SwapAction.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"

#include <memory>

namespace {

// The wheel's direction toward a neighbour: 1 right, 2 down, 3 left, 4 up.
int wheelDirection(const CellPos& from, const CellPos& to) {
    // Rows grow upward, so a larger row means up: from (3,4) to (4,4) gives 4. Rows are compared
    // first, and two equal cells fall through to 1.
    if (to.row > from.row) {
        return 4;
    }
    if (to.row < from.row) {
        return 2;
    }
    return to.col < from.col ? 3 : 1;
}

// The wheel's mode for actions 13 to 17, which decides the run it makes when it goes off.
int wheelKind(int action) {
    switch (action) {
    case SWAP_WHEEL_LINE: return 1;
    case SWAP_WHEEL_BOMB: return 4;
    case SWAP_WHEEL_SAME: return 2;
    case SWAP_WHEEL_FISH: return 5;
    default: return 0;
    }
}

}  // namespace

// Returns the screen's clearing count once the move is marked. With no action or a cell off the
// board it returns 0 and leaves the history and the former round untouched.
int MatchRule::do_clear(const CellPos& a, const CellPos& b, int action) {
    if (action <= SWAP_NONE || !is_inside(a) || !is_inside(b)) {
        return 0;
    }
    swap_history.push_back(a);
    swap_history.push_back(b);
    screen->tool_needs.clear();
    screen->tool_needs_later.clear();
    of_reset_round();
    if (action >= SWAP_BLOCK_BURST) {
        return 0;
    }
    if (action == SWAP_PLAIN && a == b) {
        record_at(a).of_add_cause(CAUSE_HIT);
    } else if (action == SWAP_PLAIN) {
        // Matches are marked first because mark_swapped_special adds its hit only to a record that
        // is still empty; the other way round, a special inside a match would collect a hit of its
        // own as well.
        of_mark_matches(false);
        mark_swapped_special(a, b);
        mark_swapped_special(b, a);
    } else {
        run_combination(a, b, action);
    }
    of_footcloth_by_exchange_tool(action, a, b);
    do_exp_around_all();
    return screen->of_count_clearing();
}

// A moved line, bomb or fish goes off even without a match; it carries the partner's carpet along.
void MatchRule::mark_swapped_special(const CellPos& pos, const CellPos& partner) {
    if (!cell_at(pos).is_basic_tool()) {
        return;
    }
    ClearRecord& record = record_at(pos);
    if (record.is_empty()) {
        record.of_add_cause(CAUSE_HIT);
    }
    if (cell_at(partner).footcloth == 1) {
        record.footcloth_spread = 1;
    }
}

bool MatchRule::run_combination(const CellPos& a, const CellPos& b, int action) {
    switch (action) {
    case SWAP_LINE_LINE: return do_clear_line_line(a, b);
    case SWAP_BOMB_BOMB: return do_clear_bomb_bomb(a, b);
    case SWAP_LINE_BOMB: return do_clear_bomb_line(a, b);
    case SWAP_SAME_COLOR: return do_clear_same(a, b);
    case SWAP_SAME_LINE: return do_clear_same_line(a, b);
    case SWAP_SAME_BOMB: {
        // same_bomb_type decides what becomes of the bomb: with 2 or 3 the pieces of its colour
        // turn into bombs, otherwise the bomb itself turns into a second colour bomb and the
        // pieces are just hit. do_tool_same reads the field again when the need runs, so it must
        // not change in between.
        const int type = screen->same_bomb_type;
        return type == 2 || type == 3 ? do_clear_same_bomb2(a, b) : do_clear_same_bomb(a, b);
    }
    case SWAP_SAME_SAME: return do_clear_same_same(a, b);
    case SWAP_FISH_SAME: return do_clear_fish_same(a, b);
    case SWAP_FISH_LINE: return do_clear_fish_line(a, b);
    case SWAP_FISH_BOMB: return do_clear_fish_bomb(a, b);
    case SWAP_FISH_FISH: return do_clear_fish_fish(a, b);
    case SWAP_WHEEL_WHEEL: return do_clear_wheel_wheel(a, b);
    default: return do_clear_wheel_pub(a, b, action);
    }
}

// The returned reference points into tool_needs. Fill the entry in before queueing another, since
// a growing list may move its entries.
ToolNeed& MatchRule::queue_need(int kind, const CellPos& pos, int color) {
    ToolNeed& need = screen->tool_needs.emplace_back(kind);
    need.pos = pos;
    need.color = color;
    return need;
}

std::vector<CellPos> MatchRule::cells_of_symbol(int symbol) const {
    std::vector<CellPos> cells;
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            if (screen->cell_at(row, col).symbol == symbol) {
                cells.emplace_back(row, col);
            }
        }
    }
    return cells;
}

// ---- the combinations

bool MatchRule::do_clear_line_line(const CellPos& a, const CellPos& b) {
    if (!is_inside(a) || !is_inside(b)) {
        return false;
    }
    for (const CellPos& pos : {a, b}) {
        cell_at(pos).no_second_blast = true;
        record_at(pos).of_add_cause(CAUSE_HIT);
    }
    do_tool_line_row(b, false);
    do_tool_line_col(b, false);
    // The cross is marked already; the queued need only carries its effect.
    queue_need(NEED_LINE_CROSS, b, cell_at(b).symbol);
    return true;
}

bool MatchRule::do_clear_bomb_bomb(const CellPos& a, const CellPos& b) {
    if (!is_inside(a) || !is_inside(b)) {
        return false;
    }
    // Each becomes a big bomb that blasts 5 x 5 when its hit lands.
    for (const CellPos& pos : {a, b}) {
        cell_at(pos).tool_state = BOMB_BIG_ARMED;
        record_at(pos).of_add_cause(CAUSE_HIT);
    }
    return true;
}

bool MatchRule::do_clear_bomb_line(const CellPos& a, const CellPos& b) {
    if (!is_inside(a) || !is_inside(b)) {
        return false;
    }
    // The colour comes from the line piece and has to be read before the loop below wipes both
    // tools; afterwards the bomb could no longer be told from the line.
    const int color = cell_at(b).tool == TOOL_BOMB ? cell_at(a).symbol : cell_at(b).symbol;
    for (const CellPos& pos : {a, b}) {
        cell_at(pos).no_second_blast = true;
        cell_at(pos).tool = TOOL_NONE;
    }
    // The block around b is hit at once: for b at (4,4), rows 3 to 5 and columns 3 to 5. The later
    // sweep depends on this, as its lines leave out their own starting cells.
    for (int row = b.row - 1; row <= b.row + 1; ++row) {
        for (int col = b.col - 1; col <= b.col + 1; ++col) {
            if (is_inside(row, col)) {
                screen->clear_records[row][col].of_add_cause(CAUSE_BOMB);
            }
        }
    }
    // Swapped along a row it sweeps three rows first, then three columns; the other way round otherwise.
    ToolNeed& need = queue_need(a.row == b.row ? NEED_THREE_ROWS : NEED_THREE_COLS, b, color);
    need.stage = 1;
    return true;
}

// The colour bomb of a pair goes off at once; its effect takes color.
ToolNeed& MatchRule::fire_colour_bomb(const CellPos& same, int kind, int color) {
    cell_at(same).no_second_blast = true;
    record_at(same).of_add_cause(CAUSE_HIT);
    ToolNeed& need = queue_need(kind, same, color);
    need.same_color = color;
    return need;
}

bool MatchRule::clear_same_with(const CellPos& a, const CellPos& b, int kind) {
    if (!is_inside(a) || !is_inside(b)) {
        return false;
    }
    // The partner's symbol is the colour to clear, so the partner lands in same_targets with the
    // rest of its colour and is not marked separately. The list is only a first aim: do_tool_same
    // builds a new one when the need runs.
    const CellPos& same = cell_at(b).tool == TOOL_SAME ? b : a;
    const int color = cell_at(same == b ? a : b).symbol;
    fire_colour_bomb(same, kind, color).same_targets = cells_of_symbol(color);
    return true;
}

bool MatchRule::do_clear_same(const CellPos& a, const CellPos& b) {
    return clear_same_with(a, b, NEED_SAME);
}

bool MatchRule::do_clear_same_line(const CellPos& a, const CellPos& b) {
    return clear_same_with(a, b, NEED_SAME_LINE);
}

bool MatchRule::do_clear_same_bomb2(const CellPos& a, const CellPos& b) {
    return clear_same_with(a, b, NEED_SAME_BOMB);
}

// The bomb turns into a second colour bomb that nothing clears this turn; it stays on the board and is
// no target of the first.
bool MatchRule::do_clear_same_bomb(const CellPos& a, const CellPos& b) {
    if (!is_inside(a) || !is_inside(b)) {
        return false;
    }
    const CellPos& same = cell_at(a).tool == TOOL_SAME ? a : b;
    Cell& bomb = cell_at(same == a ? b : a);
    // The colour must be taken before the symbol is overwritten below. The target list is built
    // only after that change, so the turned bomb no longer matches its old colour and drops out.
    const int color = bomb.symbol;
    ToolNeed& need = fire_colour_bomb(same, NEED_SAME_BOMB, color);
    bomb.symbol = SYMBOL_HOLDER;
    bomb.tool = TOOL_SAME;
    bomb.blasted_once = true;
    bomb.clearable = false;
    need.same_targets = cells_of_symbol(color);
    return true;
}

// Kept apart from the queue: the board plays the whole-board sweep in its next clear round.
bool MatchRule::do_clear_same_same(const CellPos& a, const CellPos& b) {
    if (!is_inside(a) || !is_inside(b)) {
        return false;
    }
    for (const CellPos& pos : {a, b}) {
        cell_at(pos).no_second_blast = true;
        record_at(pos).of_add_cause(CAUSE_SAME_SAME);
    }
    if (!screen->same_same_need) {
        screen->same_same_need = std::make_unique<ToolNeed>(NEED_NONE);
    }
    ToolNeed& need = *screen->same_same_need;
    // The object is made once and then overwritten whole, so board_targets from an earlier sweep
    // are dropped instead of growing with the new ones.
    need = ToolNeed(NEED_SAME_SAME);
    need.pos = b;
    need.pos2 = a;
    need.pos3 = b;
    for (int col = 0; col < column_count; ++col) {
        for (int row = 0; row < row_count; ++row) {
            const CellPos pos(row, col);
            if (pos != a && pos != b && cell_at(pos).can_clear()) {
                need.board_targets.push_back(pos);
            }
        }
    }
    return true;
}

bool MatchRule::do_clear_fish_same(const CellPos& a, const CellPos& b) {
    if (!is_inside(a) || !is_inside(b)) {
        return false;
    }
    const CellPos& same = cell_at(b).tool == TOOL_SAME ? b : a;
    const int color = cell_at(same == b ? a : b).symbol;
    fire_colour_bomb(same, NEED_SAME_FISH, color).same_targets = screen->of_get_same_aims(color, a, b);
    return true;
}

bool MatchRule::clear_fish_with(const CellPos& a, const CellPos& b, int fish_kind) {
    if (!is_inside(a) || !is_inside(b)) {
        return false;
    }
    for (const CellPos& pos : {a, b}) {
        cell_at(pos).no_second_blast = true;
        record_at(pos).of_add_cause(CAUSE_HIT);
    }
    const int color = cell_at(b).tool == TOOL_FISH ? cell_at(b).symbol : cell_at(a).symbol;
    std::vector<CellPos> targets = screen->of_get_fish_positions(a, b, 1, fish_kind);
    // The fish need goes into the queue ahead of the blast, which hits only the four side
    // neighbours of b. It is filled completely before the second queue_need call.
    ToolNeed& fish = queue_need(fish_kind, b, color);
    fish.carry_color = color;
    fish.fish_targets = std::move(targets);
    queue_need(NEED_FISH_BLAST, b, color);
    return true;
}

bool MatchRule::do_clear_fish_line(const CellPos& a, const CellPos& b) {
    return clear_fish_with(a, b, NEED_FISH_LINE);
}

bool MatchRule::do_clear_fish_bomb(const CellPos& a, const CellPos& b) {
    return clear_fish_with(a, b, NEED_FISH_BOMB);
}

// The second fish is hit by cause 7: it goes off with three missiles and a bomb of its own.
bool MatchRule::do_clear_fish_fish(const CellPos& a, const CellPos& b) {
    if (!is_inside(a) || !is_inside(b)) {
        return false;
    }
    // Only a is barred from a second blast; b is left free because it still has to go off. The
    // queued bomb hits the cells around b and skips b itself.
    cell_at(a).no_second_blast = true;
    record_at(a).of_add_cause(CAUSE_HIT);
    record_at(b).of_add_cause(CAUSE_FISH_FISH);
    queue_need(NEED_BOMB, b, 0);
    return true;
}

// Nothing is queued: the wheel runs when its cell is cleared, with the mode and direction set here.
bool MatchRule::do_clear_wheel_pub(const CellPos& a, const CellPos& b, int action) {
    if (!is_inside(a) || !is_inside(b) || action < SWAP_WHEEL_COLOR || action > SWAP_WHEEL_FISH) {
        return false;
    }
    record_at(a).of_add_cause(CAUSE_HIT);
    record_at(b).of_add_cause(CAUSE_HIT);
    // The pair must contain a wheel: b is asked first, and otherwise a is taken to be it. A wheel
    // at (3,4) with its partner at (3,3) gets direction 3.
    const CellPos& wheel = cell_at(b).tool == TOOL_WHEEL ? b : a;
    const CellPos& partner = wheel == b ? a : b;
    Cell& wheel_cell = cell_at(wheel);
    wheel_cell.wheel_kind = wheelKind(action);
    wheel_cell.wheel_arg = wheelDirection(wheel, partner);
    return true;
}

bool MatchRule::do_clear_wheel(const CellPos& a, const CellPos& b) {
    return do_clear_wheel_pub(a, b, SWAP_WHEEL_COLOR);
}

bool MatchRule::do_clear_wheel_line(const CellPos& a, const CellPos& b) {
    return do_clear_wheel_pub(a, b, SWAP_WHEEL_LINE);
}

bool MatchRule::do_clear_wheel_bomb(const CellPos& a, const CellPos& b) {
    return do_clear_wheel_pub(a, b, SWAP_WHEEL_BOMB);
}

bool MatchRule::do_clear_wheel_same(const CellPos& a, const CellPos& b) {
    return do_clear_wheel_pub(a, b, SWAP_WHEEL_SAME);
}

bool MatchRule::do_clear_wheel_fish(const CellPos& a, const CellPos& b) {
    return do_clear_wheel_pub(a, b, SWAP_WHEEL_FISH);
}

// The two wheels run toward each other.
bool MatchRule::do_clear_wheel_wheel(const CellPos& a, const CellPos& b) {
    if (!is_inside(a) || !is_inside(b)) {
        return false;
    }
    record_at(a).of_add_cause(CAUSE_HIT);
    record_at(b).of_add_cause(CAUSE_HIT);
    cell_at(a).wheel_kind = 3;
    cell_at(b).wheel_kind = 3;
    cell_at(a).wheel_arg = wheelDirection(a, b);
    cell_at(b).wheel_arg = wheelDirection(b, a);
    return true;
}

// ---- footcloth, resets and single hits

void MatchRule::of_footcloth_by_exchange_tool(int action, const CellPos& a, const CellPos& b) {
    if (action < SWAP_LINE_LINE || !is_inside(a) || !is_inside(b) || !screen->of_get_footcolth_by_region({a, b})) {
        return;
    }
    // Both swapped cells get carpet, and each record that holds a hit by now will spread it, so
    // this has to follow the combination's own marking. Hits from queued needs come later and take
    // their carpet from the need's cell in do_need_tool_clearing.
    cell_at(a).footcloth = 1;
    cell_at(b).footcloth = 1;
    for (auto& row : screen->clear_records) {
        for (ClearRecord& record : row) {
            if (!record.is_empty()) {
                record.footcloth_spread = 1;
            }
        }
    }
}

void MatchRule::of_reset_clear_records() {
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            screen->clear_records[row][col].of_reset();
            screen->combine_kinds[row][col] = 0;
            screen->combine_sources[row][col] = CellPos();
            screen->combine_group_sizes[row][col] = 0;
        }
    }
}

// Has to run before any marking, or it would wipe new hits and flags such as no_second_blast.
// Unlike of_reset_clear_records it also resets the flags on the cells, but it leaves
// combine_sources and combine_group_sizes as they were.
void MatchRule::of_reset_round() {
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            Cell& cell = screen->cell_at(row, col);
            cell.clearable = true;
            cell.big_blast_done = false;
            cell.blasted_once = false;
            cell.no_second_blast = false;
            screen->clear_records[row][col].of_reset();
            screen->combine_kinds[row][col] = 0;
        }
    }
}

bool MatchRule::do_clear_cell_by_magic(int row, int col, bool stone_hit, bool allow_goods) {
    if (!is_inside(row, col)) {
        return false;
    }
    const Cell& cell = screen->cell_at(row, col);
    // Goods under moveoil are not bare: with moveoil at 1 the cell takes the hit even when
    // allow_goods is false, while at 0 it is refused.
    const bool bare_goods = (cell.symbol == SYMBOL_GOODS_12 || cell.symbol == SYMBOL_GOODS_13) && cell.moveoil <= 0;
    if (cell.map != 1 || cell.wind > WIND_NONE || (bare_goods && !allow_goods)) {
        return false;
    }
    screen->clear_records[row][col].of_add_cause(stone_hit && cell.is_stone_20() ? CAUSE_STONE_20_HIT : CAUSE_HIT);
    return true;
}
