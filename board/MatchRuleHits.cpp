#include "board/MatchRule.h"

#include "level/Cell.h"
#include "level/LevelScreen.h"

#include <algorithm>

namespace {

bool hasColor(const ClearRecord& record, int color) {
    return std::find(record.cause_colors.begin(), record.cause_colors.end(), color) != record.cause_colors.end();
}

// The colour an empty bottle takes: the last real colour up to the first one equal to its own (the
// whole list when none is), -1 when there is none.
int bottleFill(const ClearRecord& record, int bottle_color) {
    int fill = -1;
    for (const int color : record.cause_colors) {
        if (color >= 0) {
            fill = color;
        }
        if (color == bottle_color) {
            break;
        }
    }
    return fill;
}

}  // namespace

// One walk; a piece whose oil takes a hit from here is itself met later in the walk when it lies beyond.
bool MatchRule::do_exp_around_all() {
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            const Cell& cell = screen->cell_at(row, col);
            const ClearRecord& record = screen->clear_records[row][col];
            if (record.is_empty() || cell.map != 1 || !Cell::is_piece_kind(cell.symbol) || cell.wind > WIND_NONE) {
                continue;
            }
            const ClearCause on_piece = cell.of_get_hit_on_symbol(record);
            const ClearCause on_lock = cell.of_get_hit_on_lock(record);
            // Only a match or a same-colour hit on the piece itself reaches stones; lines and bombs
            // reach chocolate and oil as well, and a hit on the lock does too.
            if (on_piece == CAUSE_HIT || on_piece == CAUSE_SAME_COLOR) {
                do_exp_around_stone(row, col, record);
                do_exp_around_move_stone(row, col, record);
            }
            const bool lock_hit = on_lock == CAUSE_HIT || on_lock == CAUSE_BOMB;
            const bool piece_hit = on_piece == CAUSE_HIT || on_piece == CAUSE_LINE || on_piece == CAUSE_BOMB ||
                                   on_piece == CAUSE_SAME_COLOR;
            if (lock_hit || piece_hit) {
                do_exp_around_chocolate(row, col, record);
                do_exp_around_oil(row, col, record);
            }
        }
    }
    return true;
}

// The hit cell's clearing effect waits as long as the cleared piece's, unless it waits less already.
void MatchRule::hit_around(const CellPos& target, ClearCause cause, const ClearRecord& cleared) {
    ClearRecord& record = record_at(target);
    record.of_add_cause(cause);
    const float delay = cleared.effect_delay;
    if (delay > 0.0001f && (record.effect_delay < 0.0001f || record.effect_delay > delay)) {
        record.effect_delay = delay;
    }
}

bool MatchRule::do_exp_around_stone(int row, int col, const ClearRecord& record) {
    for (const CellPos& pos : CellPos::get_around(row, col)) {
        if (!is_inside(pos)) {
            continue;
        }
        const Cell& stone = cell_at(pos);
        if (stone.map == 1 && stone.symbol == SYMBOL_STONE && stone.hp > 0) {
            hit_stone_from(pos, record);
        }
    }
    return true;
}

void MatchRule::hit_stone_from(const CellPos& pos, const ClearRecord& cleared) {
    const Cell& stone = cell_at(pos);
    switch (stone.stone_type) {
    case STONE_PLAIN:
        // A coloured stone breaks only next to a piece of its colour.
        if (!Cell::is_color_kind(stone.stone_color) || hasColor(cleared, stone.stone_color)) {
            hit_around(pos, CAUSE_HIT, cleared);
        }
        return;
    case STONE_20_LOWER_LEFT:
    case STONE_20_UPPER_LEFT:
    case STONE_20_UPPER_RIGHT:
    case STONE_20_LOWER_RIGHT:
        hit_around(pos, CAUSE_STONE_20_HIT, cleared);
        return;
    case STONE_CHARGE:
    case STONE_COVERING:
        return;
    case STONE_HARD:
        // Only its last hit point comes from a neighbour.
        if (stone.hp == 1) {
            hit_around(pos, CAUSE_HIT, cleared);
        }
        return;
    case STONE_BIG: {
        // Every part passes its hit to the anchor, which keeps the big stone's hit points.
        const CellPos anchor = stone.bigstone < 1 || stone.bigstone_anchor != 0
                                   ? pos
                                   : CellPos(stone.bigstone_row, stone.bigstone_col);
        if (is_inside(anchor)) {
            hit_around(anchor, CAUSE_HIT, cleared);
        }
        return;
    }
    default:
        hit_around(pos, CAUSE_HIT, cleared);
        return;
    }
}

void MatchRule::hit_neighbours(int row, int col, const ClearRecord& cleared,
                               const std::function<bool(const CellPos&)>& takes_hit) {
    for (const CellPos& pos : CellPos::get_around(row, col)) {
        if (is_inside(pos) && takes_hit(pos)) {
            hit_around(pos, CAUSE_HIT, cleared);
        }
    }
}

// Ghosts and hard move stones are not hit from around.
bool MatchRule::do_exp_around_move_stone(int row, int col, const ClearRecord& record) {
    const Cell& cleared_cell = screen->cell_at(row, col);
    hit_neighbours(row, col, record, [&](const CellPos& pos) {
        Cell& neighbour = cell_at(pos);
        const int type = neighbour.move_type;
        return neighbour.map == 1 && neighbour.symbol == SYMBOL_MOVE_STONE && neighbour.move_hp > 0 &&
               (type == MOVE_STONE || type == MOVE_STATIC || type == MOVE_BOTTLE) &&
               takes_move_stone_hit(neighbour, cleared_cell, record);
    });
    return true;
}

// Whether the move stone takes the cleared piece's hit. An empty bottle takes the colour of a plain piece
// cleared beside it on the way; a filled one breaks only next to its colour.
bool MatchRule::takes_move_stone_hit(Cell& neighbour, const Cell& cleared_cell, const ClearRecord& cleared) const {
    if (!neighbour.is_bottle()) {
        return true;
    }
    if (neighbour.move_hp == 2) {
        if (cleared_cell.tool >= TOOL_ROW && cleared_cell.tool <= TOOL_WHEEL) {
            return false;
        }
        if (neighbour.bottle_color < 0) {
            neighbour.bottle_color = bottleFill(cleared, neighbour.bottle_color);
        }
        return true;
    }
    return neighbour.move_hp != 1 || hasColor(cleared, neighbour.bottle_color);
}

// A chocolate between two cleared pieces takes two hits.
bool MatchRule::do_exp_around_chocolate(int row, int col, const ClearRecord& record) {
    hit_neighbours(row, col, record, [this](const CellPos& pos) {
        const Cell& neighbour = cell_at(pos);
        return neighbour.map == 1 && neighbour.symbol == SYMBOL_CHOCOLATE && neighbour.chocolate > 0;
    });
    return true;
}

// An oily cell takes one hit from around per marking step, however many pieces beside it clear.
bool MatchRule::do_exp_around_oil(int row, int col, const ClearRecord& record) {
    hit_neighbours(row, col, record, [this](const CellPos& pos) {
        const Cell& neighbour = cell_at(pos);
        return neighbour.map == 1 && neighbour.oil > 0 && record_at(pos).is_empty();
    });
    return true;
}

bool MatchRule::do_exp_around_cake(int row, int col, const ClearRecord& record) {
    hit_neighbours(row, col, record, [this](const CellPos& pos) {
        const Cell& neighbour = cell_at(pos);
        return neighbour.map == 1 && neighbour.symbol == SYMBOL_MOVE_STONE && neighbour.move_hp > 0;
    });
    return true;
}
