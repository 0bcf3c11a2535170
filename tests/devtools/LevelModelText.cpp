/*
 * Turns the level model held by the manager into text, so that two level starts can be compared
 * with a plain string comparison. Tables of member pointers name the plain fields of a cell and of
 * the refill ratios, and small writers print those fields, the lists and the nested parts into one
 * stream. The main screen comes first, then the hidden one, the targets and three sets of ratios.
 * A field that is neither in a table nor printed by a writer goes unnoticed when it differs.
 */
#include "tests/devtools/LevelModelText.h"

#include "level/Cell.h"
#include "level/LevelRadio.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

#include <sstream>
#include <vector>

namespace {

// A new int field of Cell has to be added here to take part in the comparison. The order is free,
// since both texts are printed from the same table, but the values carry no names: to find a
// differing one, count its place in this list.
const std::vector<int Cell::*>& cellNumbers() {
    static const std::vector<int Cell::*> fields = {
        &Cell::map, &Cell::jelly, &Cell::footcloth, &Cell::bear_anchor, &Cell::bear_rows, &Cell::bear_cols,
        &Cell::drop_type, &Cell::drop_type2, &Cell::drop_chance, &Cell::drop_chance2, &Cell::drop_run,
        &Cell::drop_counter, &Cell::drop_run_count, &Cell::symbol, &Cell::stone_type, &Cell::lotus_open, &Cell::hp,
        &Cell::stone_color, &Cell::charge_special, &Cell::move_hp, &Cell::move_type, &Cell::bottle_color,
        &Cell::chocolate, &Cell::tool, &Cell::tool_state, &Cell::wheel_kind, &Cell::wheel_arg, &Cell::timer_count,
        &Cell::color2, &Cell::lock, &Cell::oil, &Cell::coin, &Cell::wind, &Cell::moveoil, &Cell::havechocolate,
        &Cell::havetool, &Cell::collect_type, &Cell::last_drop_color, &Cell::covered, &Cell::covering_color,
        &Cell::covering_need, &Cell::covering_rows, &Cell::covering_cols, &Cell::covering_row, &Cell::covering_col,
        &Cell::covering_anchor, &Cell::bigstone, &Cell::bigstone_hp, &Cell::bigstone_rows, &Cell::bigstone_cols,
        &Cell::bigstone_row, &Cell::bigstone_col, &Cell::bigstone_anchor,
    };
    return fields;
}

// Kept apart from the numbers because a pointer to a bool member has another type and cannot go
// into the same vector.
const std::vector<bool Cell::*>& cellFlags() {
    static const std::vector<bool Cell::*> fields = {
        &Cell::spawner, &Cell::drop_by_period, &Cell::bar_up, &Cell::bar_left, &Cell::bar_right, &Cell::bar_down,
        &Cell::exit, &Cell::road, &Cell::has_from, &Cell::is_from, &Cell::group_marked, &Cell::timer_hold,
        &Cell::clearable, &Cell::big_blast_done, &Cell::blasted_once, &Cell::no_second_blast, &Cell::in_motion,
    };
    return fields;
}

// The weight lists are vectors and not ints, so they are missing here and printed by radio()
// instead.
const std::vector<int LevelRadio::*>& radioNumbers() {
    static const std::vector<int LevelRadio::*> fields = {
        &LevelRadio::radio_map_none, &LevelRadio::radio_jelly_1, &LevelRadio::radio_jelly_2,
        &LevelRadio::radio_jelly_3, &LevelRadio::radio_jelly_4, &LevelRadio::radio_jelly_5,
        &LevelRadio::radio_stone_1, &LevelRadio::radio_stone_2, &LevelRadio::radio_stone_3,
        &LevelRadio::radio_stone_4, &LevelRadio::radio_stone_5, &LevelRadio::radio_chocolate_1,
        &LevelRadio::radio_chocolate_2, &LevelRadio::radio_move_stone_1, &LevelRadio::radio_move_stone_2,
        &LevelRadio::radio_move_stone_3, &LevelRadio::radio_move_stone_4, &LevelRadio::radio_move_stone_5,
        &LevelRadio::radio_hard_move_stone_1, &LevelRadio::radio_hard_move_stone_2,
        &LevelRadio::radio_hard_move_stone_3, &LevelRadio::radio_hard_move_stone_4,
        &LevelRadio::radio_hard_move_stone_5, &LevelRadio::radio_bottle, &LevelRadio::radio_bomb_timer_5,
        &LevelRadio::radio_bomb_timer_7, &LevelRadio::radio_bomb_timer_9, &LevelRadio::radio_bomb_timer_12,
        &LevelRadio::radio_bomb_timer_15, &LevelRadio::radio_bomb_timer_20, &LevelRadio::radio_bomb_timer_30,
        &LevelRadio::radio_color2, &LevelRadio::radio_lock_1, &LevelRadio::radio_lock_2, &LevelRadio::radio_oil_1,
        &LevelRadio::radio_oil_2, &LevelRadio::radio_coin_1, &LevelRadio::radio_coin_2, &LevelRadio::radio_tool_1,
        &LevelRadio::radio_tool_2, &LevelRadio::radio_tool_4, &LevelRadio::radio_tool_5, &LevelRadio::radio_tool_6,
        &LevelRadio::radio_tool_7, &LevelRadio::radio_tool_8, &LevelRadio::radio_tool_9,
        &LevelRadio::radio_tool_11, &LevelRadio::radio_tool_12, &LevelRadio::radio_fruit_12,
        &LevelRadio::radio_fruit_13, &LevelRadio::bomb_timer_base_number, &LevelRadio::radio_color_0,
        &LevelRadio::radio_color_1, &LevelRadio::radio_color_2, &LevelRadio::radio_color_3,
        &LevelRadio::radio_color_4, &LevelRadio::radio_color_5, &LevelRadio::radio_color_6,
        &LevelRadio::radio_color_7,
    };
    return fields;
}

void positions(std::ostream& out, const std::vector<CellPos>& list) {
    for (const CellPos& pos : list) {
        out << pos.row << ":" << pos.col << " ";
    }
    // The bar closes the list even when it is empty. Without it, a position in from_cells and none
    // in to_cells would print the same as the reverse; with it they read "1:2 ||" and "|1:2 |".
    out << "|";
}

void numbers(std::ostream& out, const std::vector<int>& list) {
    for (int value : list) {
        out << value << " ";
    }
    out << "|";
}

void cell(std::ostream& out, const Cell& c) {
    for (int Cell::*field : cellNumbers()) {
        out << c.*field << ",";
    }
    for (bool Cell::*field : cellFlags()) {
        // Each flag is a single digit, so the digits can stand side by side without becoming
        // ambiguous.
        out << (c.*field ? 1 : 0);
    }
    // These members fit neither table: they are structs or lists, or are simply printed by hand.
    out << "," << c.haveobstacle << "," << c.bear_origin.row << ":" << c.bear_origin.col << ",";
    positions(out, c.from_cells);
    positions(out, c.to_cells);
}

// One queue per cell. Empty queues still print their bar, so a value that moves to another cell's
// queue changes the text.
void queues(std::ostream& out, const LevelScreen::SpawnQueues& spawn) {
    for (const auto& row : spawn) {
        for (const std::vector<int>& queue : row) {
            numbers(out, queue);
        }
    }
    out << "\n";
}

void screen(std::ostream& out, const LevelScreen& s) {
    out << s.row_count << "x" << s.column_count << " colours " << s.color_count << " top " << s.top_row << " charge "
        << s.charge_screen_tool_need << " goods " << s.has_goods_spawner << " " << s.jelly_bear_png_type << "\n";
    // The loops stop at the level's own size, so cells the arrays may hold beyond it are not
    // compared. Inside that size both the cell and its covered cell are dereferenced and must
    // exist.
    for (int row = 0; row < s.row_count; ++row) {
        for (int col = 0; col < s.column_count; ++col) {
            out << row << "," << col << ": ";
            cell(out, *s.cells[row][col]);
            out << " under ";
            cell(out, *s.covered_cells[row][col]);
            out << "\n";
        }
    }
    numbers(out, s.map_top_half);
    for (const std::vector<CellPos>& road : s.roads) {
        positions(out, road);
    }
    out << "\n";
    // Pointers are listed so that the queues are not copied. The starting data comes first,
    // followed by the step 5 to step 30 sets in rising order.
    for (const LevelScreen::SpawnQueues* spawn :
         {&s.new_cell_data, &s.new_cell_data_step_5, &s.new_cell_data_step_10, &s.new_cell_data_step_15,
          &s.new_cell_data_step_20, &s.new_cell_data_step_25, &s.new_cell_data_step_30}) {
        queues(out, *spawn);
    }
    out << "help " << s.has_help << " " << s.help_png_begin << " " << s.helping_magic_gaming << " ";
    for (const std::vector<int>& row : s.help_screen) {
        numbers(out, row);
    }
    positions(out, s.help_points);
    positions(out, s.helping_magic_gaming_points);
    out << "\n";
}

void target(std::ostream& out, LevelTarget& t) {
    for (std::int64_t need : t.need) {
        out << need << " ";
    }
    out << "| " << t.star_score_1 << " " << t.star_score_2 << " " << t.star_score_3 << " " << t.level_target_type
        << " " << t.minigame_type << " |";
    for (const TargetItem& row : t.of_get_target_list()) {
        // The need is a pointer. Its value is printed, because the address could differ between
        // two starts that built equal models.
        out << " " << row.picture << "=" << *row.need;
    }
    out << "\n";
}

void radio(std::ostream& out, const LevelRadio& r) {
    for (int LevelRadio::*field : radioNumbers()) {
        out << r.*field << " ";
    }
    numbers(out, r.color_weight);
    numbers(out, r.color_weight_tail_5);
    numbers(out, r.color_weight_tail_10);
    out << "\n";
}

}  // namespace

// Call this after a successful level start: the manager, both screens, the target and the three
// ratio objects are dereferenced without a check. It reads the model as it is now, so take the
// text before the next start replaces it.
std::string levelModelText() {
    std::ostringstream out;
    out << "moves " << g->moves_total << " time " << g->time_total << " need passed " << g->need_passed_count << "\n";
    screen(out, *g->screen);
    // Marks where the second board begins, which helps when reading a difference between two
    // texts.
    out << "hidden\n";
    screen(out, *g->screen_hidden);
    target(out, *g->target);
    for (const LevelRadio* r : {g->radio, g->radio_egg, g->radio_egg_good}) {
        radio(out, *r);
    }
    return out.str();
}
