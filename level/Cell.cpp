/*
 * Brings one board cell's values into a consistent state, applies hits to it, builds spawner
 * drops, copies and swaps contents, and picks picture names. of_format settles the raw values, for
 * example that a holder symbol goes with a same or wheel tool, and the hit rules and queries build
 * on that. In a clearing round do_clear feeds the record's causes one by one to do_hit, which
 * works inward from moveoil and wind through lock and oil to the content. Each step changes the
 * cell's own fields, so the next cause meets what the last one left. A symbol below 0 stands for
 * an empty cell.
 */
#include "level/Cell.h"

#include "board/ClearRecord.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The letters haveobstacle may hold; "0" is the value every reset writes.
const char* const OBSTACLE_LETTERS = "0ABCDEHIJKOPQRSTUVXY";
// A non-empty answer for contents that another layer draws, which keeps them apart from the empty
// string that means there is nothing to show.
const char* const HIDDEN_LAYER_PICTURE = "batch_back_128.png";

// Shared by the walled-in case of can_exchange and by the coin draw, so a kind added here changes
// both.
bool isBasicKind(int tool) {
    return tool == TOOL_ROW || tool == TOOL_COL || tool == TOOL_BOMB || tool == TOOL_FISH;
}

bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// For example, prefix "row" and number 3 give "row3.png".
std::string numbered(const std::string& prefix, int number) {
    return prefix + std::to_string(number) + ".png";
}

// The hp clamp of a stone type, and whether the type keeps its stone_color; false for an unknown type.
bool stoneRule(int stone_type, int& max_hp, bool& keeps_color) {
    // Set before any return, so the flag has a value for an unknown type too; max_hp is then left
    // as the caller passed it.
    keeps_color = false;
    if (inRange(stone_type, STONE_10_LOWER_LEFT, STONE_10_LOWER_RIGHT)) {
        max_hp = 3;
        return true;
    }
    if (inRange(stone_type, STONE_20_LOWER_LEFT, STONE_20_LOWER_RIGHT)) {
        max_hp = 6;
        return true;
    }
    switch (stone_type) {
    case STONE_PLAIN: max_hp = 5; keeps_color = true; return true;
    case STONE_OIL: max_hp = 1; return true;
    case STONE_FACTORY: max_hp = 4; keeps_color = true; return true;
    case STONE_CHARGE: max_hp = 201; keeps_color = true; return true;
    case STONE_FIREFLY: max_hp = 200; return true;
    case STONE_HARD: max_hp = 5; return true;
    case STONE_MUSHROOM: max_hp = 2; return true;
    case STONE_COVERING: max_hp = 2; return true;
    case STONE_LOTUS: max_hp = 2; return true;
    case STONE_BIG: max_hp = 20; return true;
    default: return false;
    }
}

}  // namespace

// ---- normalisation

void Cell::of_format(int color_count) {
    // The order matters: the ranges come first because the later steps compare these values,
    // unused fields are emptied before tool and symbol are tied together, and jelly comes last
    // because it depends on the final stone type and hp.
    format_clamp_place();
    format_clamp_stone();
    format_clamp_content();
    format_clear_unused();
    format_tie_tool_to_symbol();
    format_pick_colors(color_count);
    format_drop_jelly();
}

void Cell::format_clamp_place() {
    map = std::clamp(map, 0, 5);
    footcloth = std::clamp(footcloth, 0, 1);
    jelly = std::clamp(jelly, 0, 5);
    covered = std::clamp(covered, 0, 1);
    covering_color = std::clamp(covering_color, 0, 7);
    covering_need = std::clamp(covering_need, 0, 300);
    covering_rows = std::clamp(covering_rows, 0, 20);
    covering_cols = std::clamp(covering_cols, 0, 20);
    // Row and column positions may be -1, unlike the sizes above, which start at 0.
    covering_row = std::clamp(covering_row, -1, 20);
    covering_col = std::clamp(covering_col, -1, 20);
    covering_anchor = std::clamp(covering_anchor, 0, 1);
    bigstone = std::clamp(bigstone, 0, 8);
    bigstone_hp = std::clamp(bigstone_hp, 0, 16);
    bigstone_rows = std::clamp(bigstone_rows, 0, 20);
    bigstone_cols = std::clamp(bigstone_cols, 0, 20);
    bigstone_row = std::clamp(bigstone_row, -1, 20);
    bigstone_col = std::clamp(bigstone_col, -1, 20);
    bigstone_anchor = std::clamp(bigstone_anchor, 0, 1);
    collect_type = std::clamp(collect_type, 0, 9);
    drop_type = std::clamp(drop_type, 0, 4);
    drop_type2 = std::clamp(drop_type2, -1, 4);
    // At least 1, because choose_drop_by_chance takes a random number modulo this value: 4 gives a
    // one in four chance and 1 hits on every draw. In period mode the same field is the count that
    // drop_counter has to reach.
    drop_chance = std::clamp(drop_chance, 1, 10000);
    drop_chance2 = std::clamp(drop_chance2, 1, 10000);
    symbol = std::clamp(symbol, -1, 13);
}

// Runs on stone_type whatever the symbol; a non-stone is reset later anyway.
void Cell::format_clamp_stone() {
    int max_hp = 0;
    bool keeps_color = false;
    // An unknown type keeps its hp and stone_color as they are.
    if (!stoneRule(stone_type, max_hp, keeps_color)) {
        return;
    }
    hp = std::clamp(hp, 0, max_hp);
    stone_color = keeps_color ? std::clamp(stone_color, -1, 7) : -1;
    if (stone_type == STONE_LOTUS) {
        // A lotus starts closed, and hit_stone takes no point from a closed one.
        lotus_open = 0;
    }
}

void Cell::format_clamp_content() {
    bottle_color = std::clamp(bottle_color, -1, 5);
    bear_anchor = std::clamp(bear_anchor, 0, 1);
    bear_rows = std::clamp(bear_rows, 0, 9);
    bear_cols = std::clamp(bear_cols, 0, 9);
    charge_special = std::clamp(charge_special, 0, 7);
    move_hp = std::clamp(move_hp, 0, 5);
    chocolate = std::clamp(chocolate, 0, 2);
    moveoil = std::clamp(moveoil, 0, 2);
    havechocolate = std::clamp(havechocolate, 0, 2);
    havetool = std::clamp(havetool, 0, 7);
    // Here the old row kind is dropped, whereas format_tie_tool_to_symbol turns the same kind in
    // the cell's own tool into TOOL_ROW.
    if (havetool == TOOL_ROW_OLD) {
        havetool = TOOL_NONE;
    }
    // The empty string is tested separately because find would report it as found at position 0.
    if (haveobstacle.empty() || std::string(OBSTACLE_LETTERS).find(haveobstacle) == std::string::npos) {
        haveobstacle = "0";
    }
    tool = std::clamp(tool, 0, 12);
    tool_state = std::clamp(tool_state, 0, 4);
    timer_count = std::clamp(timer_count, 0, 30);
    color2 = std::clamp(color2, -1, 7);
    lock = std::clamp(lock, 0, 3);
    oil = std::clamp(oil, 0, 2);
    coin = std::clamp(coin, 0, 2);
    wind = std::clamp(wind, 0, 2);
    // Without a first drop type the second one is switched off as well.
    if (drop_type == DROP_NONE) {
        drop_type2 = -1;
    }
}

void Cell::format_clear_unused() {
    // Content exists only where map is 1. Setting the symbol to empty here also makes the tests
    // below reset the stone, chocolate, move stone and tool fields, so this block has to stay
    // first.
    if (map != 1) {
        bear_anchor = 0;
        symbol = SYMBOL_SPACE;
        lock = 0;
        oil = 0;
        jelly = 0;
        footcloth = 0;
        wind = WIND_NONE;
        moveoil = 0;
        havechocolate = 0;
        havetool = TOOL_NONE;
        haveobstacle = "0";
        collect_type = 0;
    }
    // Resetting the type to STONE_PLAIN keeps stale stone values from being read once the cell
    // holds something else.
    if (symbol != SYMBOL_STONE) {
        stone_type = STONE_PLAIN;
        stone_color = -1;
        hp = 0;
    }
    if (symbol != SYMBOL_CHOCOLATE) {
        chocolate = 0;
    }
    if (symbol != SYMBOL_MOVE_STONE) {
        move_hp = 0;
        move_type = MOVE_STONE;
    }
    // Tool, lock, oil and coin belong to pieces. Taking the tool away here also keeps the next
    // step from turning a stone with a leftover same or wheel tool into a holder.
    if (!Cell::is_piece_kind(symbol)) {
        tool = TOOL_NONE;
        lock = 0;
        oil = 0;
        coin = 0;
    }
    if (symbol == SYMBOL_SPACE) {
        collect_type = 0;
    }
    // The comparison goes by number, so it depends on the order of the stone type values: a type
    // placed after STONE_FACTORY loses its moveoil as well.
    if ((symbol == SYMBOL_STONE && stone_type >= STONE_FACTORY) ||
        (symbol == SYMBOL_MOVE_STONE && move_type == MOVE_GHOST)) {
        moveoil = 0;
    }
    // Chocolate can be hidden under any stone, but only under these three kinds of move stone;
    // bottles and ghosts lose it.
    const bool hides_chocolate =
        symbol == SYMBOL_STONE ||
        (symbol == SYMBOL_MOVE_STONE && (move_type == MOVE_STONE || move_type == MOVE_STATIC || move_type == MOVE_HARD));
    if (!hides_chocolate) {
        havechocolate = 0;
    }
    // A hidden tool or obstacle needs a stone, chocolate or move stone to hide under.
    if (symbol != SYMBOL_STONE && symbol != SYMBOL_CHOCOLATE && symbol != SYMBOL_MOVE_STONE) {
        havetool = TOOL_NONE;
        haveobstacle = "0";
    }
}

void Cell::format_tie_tool_to_symbol() {
    // The tool wins over the symbol: colour 3 with a wheel becomes a holder. The other way round,
    // a holder with any other tool, such as a row, becomes a same.
    if (tool == TOOL_SAME || tool == TOOL_WHEEL) {
        symbol = SYMBOL_HOLDER;
    } else if (symbol == SYMBOL_HOLDER) {
        tool = TOOL_SAME;
    } else if (tool == TOOL_ROW_OLD) {
        tool = TOOL_ROW;
    }
}

void Cell::format_pick_colors(int color_count) {
    // do_color2 swaps the two colours, so equal ones would show no change. The second moves to a
    // neighbour: symbol 4 gives 3, and symbol 0 gives 1 because there is nothing below it. The
    // test for symbol >= 0 leaves an empty cell with color2 at -1 alone.
    if (symbol >= 0 && color2 == symbol) {
        color2 = symbol == 0 ? 1 : symbol - 1;
    }
    // A piece cannot stay on a broken or spinning wind cell, so the cell is emptied.
    if (Cell::is_piece_kind(symbol) && (wind == WIND_BROKEN || wind == WIND_SPINNING)) {
        symbol = SYMBOL_SPACE;
        tool = TOOL_NONE;
    } else if (symbol == SYMBOL_RANDOM_A || symbol == SYMBOL_RANDOM_B) {
        // A count outside 1 to 6 falls back to 6, which also keeps a zero out of the modulo. A
        // count of 4 draws from 0 to 3.
        const int colors = inRange(color_count, 1, 6) ? color_count : 6;
        // std::rand is one sequence for the whole process, shared with the spawner drops and the
        // coin draw, so an added draw shifts the results of later ones.
        symbol = std::rand() % colors;
    }
}

void Cell::format_drop_jelly() {
    // Road cells carry no jelly.
    if (road) {
        jelly = 0;
    }
    // The stone's hp decides: a firefly at 100 loses the jelly beneath it, one at 99 keeps it, and
    // a factory loses it from 1 point up.
    if (symbol == SYMBOL_STONE && hp >= 1 &&
        (stone_type == STONE_FACTORY || (stone_type == STONE_FIREFLY && hp >= 100))) {
        jelly = 0;
    }
}

// ---- hit rule

bool Cell::do_hit(ClearCause cause) {
    // Broken wind and a covering shield everything in the cell, including moveoil.
    if (cause == CAUSE_NONE || wind == WIND_BROKEN || covered == 1) {
        return false;
    }
    // The outermost layer: it takes the hit before wind or content is looked at, so a charge stone
    // with no hp can still lose its moveoil.
    if (moveoil >= 1) {
        --moveoil;
        return true;
    }
    if (symbol == SYMBOL_STONE && stone_type == STONE_CHARGE && hp < 1) {
        return false;
    }
    // These three causes break the spinning wind and stop there. Any other cause goes on to the
    // content.
    if (wind == WIND_SPINNING && (cause == CAUSE_LINE || cause == CAUSE_BOMB || cause == CAUSE_BLOCK_BLAST)) {
        wind = WIND_BROKEN;
        return true;
    }
    if (cause == CAUSE_WIND && hit_wind_sweep()) {
        return true;
    }
    return hit_layers(cause);
}

// True when the sweep took the content; a swept move stone leaves the cell to the later steps as empty.
bool Cell::hit_wind_sweep() {
    // The sweep takes lock and oil together with the piece whatever their counts, while hit_layers
    // removes them point by point.
    if (Cell::is_piece_kind(symbol)) {
        lock = 0;
        oil = 0;
        symbol = SYMBOL_SPACE;
        return true;
    }
    if (symbol == SYMBOL_CHOCOLATE) {
        chocolate = 0;
        symbol = SYMBOL_SPACE;
        return true;
    }
    // After this, false sends do_hit on to hit_layers. With no lock, oil or earlier blast it finds
    // an empty cell, where CAUSE_WIND takes no jelly, so the sweep is not counted and do_clear
    // tries the next cause.
    if (symbol == SYMBOL_MOVE_STONE && (move_type == MOVE_STONE || move_type == MOVE_STATIC || move_type == MOVE_HARD)) {
        symbol = SYMBOL_SPACE;
        move_hp = 0;
    }
    return false;
}

bool Cell::hit_layers(ClearCause cause) {
    if (blasted_once) {
        // A special that goes off takes its layers with it; a bomb still makes its blasts.
        lock = 0;
        oil = 0;
        moveoil = 0;
        if (tool != TOOL_BOMB) {
            symbol = SYMBOL_SPACE;
            return true;
        }
        return hit_content(cause);
    }
    // Lock goes before oil, one point a hit: lock 2 and oil 1 absorb three hits before the piece
    // is reached. of_get_hit_on_symbol adds up the same two counts and has to change along with
    // this.
    if (lock >= 1) {
        --lock;
        return true;
    }
    if (oil >= 1) {
        --oil;
        return true;
    }
    return hit_content(cause);
}

bool Cell::hit_content(ClearCause cause) {
    // Pieces are taken out first; the switch below deals with the symbols that are not pieces.
    if (Cell::is_piece_kind(symbol)) {
        return hit_piece();
    }
    switch (symbol) {
    case SYMBOL_STONE:
        return hit_stone(cause);
    case SYMBOL_CHOCOLATE:
        // Chocolate 2 needs two hits and both count. At 0 the cell is emptied at once and the hit
        // still counts.
        if (chocolate > 0) {
            --chocolate;
        }
        if (chocolate <= 0) {
            symbol = SYMBOL_SPACE;
        }
        return true;
    case SYMBOL_MOVE_STONE:
        return hit_move_stone(cause);
    case SYMBOL_GOODS_12:
    case SYMBOL_GOODS_13:
        // Goods leave only on a direct CAUSE_HIT; lines, bombs and other blasts pass them by.
        if (cause != CAUSE_HIT) {
            return false;
        }
        symbol = SYMBOL_SPACE;
        return true;
    case SYMBOL_SPACE:
        return hit_empty(cause);
    default:
        return false;
    }
}

bool Cell::hit_piece() {
    const bool armed = tool_state == BOMB_ARMED || tool_state == BOMB_BIG_ARMED;
    // no_second_blast makes an armed bomb vanish on its first hit like any other piece.
    if (tool == TOOL_BOMB && armed && !no_second_blast) {
        // First blast: the bomb stays for its second one in a later round.
        if (tool_state == BOMB_BIG_ARMED) {
            tool_state = BOMB_BIG_BLASTED;
            big_blast_done = true;
        } else {
            tool_state = BOMB_BLASTED;
        }
        // do_clear leaves its loop when this flag changes and refuses the cell while it is false,
        // so the second blast cannot follow in the same round.
        clearable = false;
        blasted_once = true;
    } else {
        symbol = SYMBOL_SPACE;
    }
    // Jelly loses a point at each blast, not only when the piece goes: under a two-blast bomb,
    // jelly 2 drops to 1 at the first blast and to 0 at the second.
    if (jelly >= 1) {
        --jelly;
    }
    return true;
}

// The type changes along with the symbol, so the emptied cell no longer reads as the stone it
// held. hp is not touched here; callers bring it down first.
void Cell::remove_stone() {
    symbol = SYMBOL_SPACE;
    stone_type = STONE_DESTROYED;
}

// False means the stone is still there, so the next cause of the same round hits it again.
bool Cell::hit_stone(ClearCause cause) {
    if (inRange(stone_type, STONE_10_LOWER_LEFT, STONE_10_LOWER_RIGHT)) {
        // Points above the last go one a round, since each counted hit ends the round: 3 becomes
        // 2, then 1. A block blast takes none of them, and at 1 point only a block blast on a
        // marked group removes the stone.
        if (hp >= 2) {
            if (cause == CAUSE_BLOCK_BLAST) {
                return false;
            }
            --hp;
            return true;
        }
        if (hp == 1 && group_marked && cause == CAUSE_BLOCK_BLAST) {
            hp = 0;
            remove_stone();
            return true;
        }
        return false;
    }
    const bool group_stone = inRange(stone_type, STONE_20_LOWER_LEFT, STONE_20_LOWER_RIGHT) || stone_type == STONE_MUSHROOM;
    if (group_stone) {
        // The last point goes only when the whole group bursts together.
        const ClearCause burst = stone_type == STONE_MUSHROOM ? CAUSE_MUSHROOMS : CAUSE_STONE_20_BURST;
        // Unlike the group above, a point lost here returns false, so several causes of one round
        // can each take one.
        if (hp >= 2) {
            --hp;
        }
        // Tested after the decrement, so the burst cause takes a marked stone with 2 points in one
        // go: 2 becomes 1 and then the stone is removed. With 3 points it stops at 2.
        if (hp == 1 && group_marked && cause == burst) {
            stone_color = -1;
            hp = 0;
            remove_stone();
            return true;
        }
        return false;
    }
    switch (stone_type) {
    case STONE_PLAIN:
    case STONE_OIL:
    case STONE_FACTORY:
    case STONE_FIREFLY:
    case STONE_HARD:
        // A factory is worn down to its last point and stays there; further hits return false and
        // leave it standing.
        if (stone_type != STONE_FACTORY || hp > 1) {
            --hp;
        }
        // With 3 points and two causes the stone ends the round at 1 and no hit has counted. A
        // third cause would remove it and count.
        if (hp > 0) {
            return false;
        }
        remove_stone();
        return true;
    case STONE_LOTUS:
        if (hp >= 1) {
            // Every point needs the lotus open, and the hit closes it again. A lotus with 2 points
            // therefore has to be opened twice before it goes.
            if (lotus_open == 0) {
                return false;
            }
            lotus_open = 0;
            --hp;
            if (hp > 0) {
                return false;
            }
        }
        remove_stone();
        return true;
    case STONE_BIG:
        // The points of a big stone sit in bigstone_hp on its anchor cell, so hits on its other
        // cells do nothing. The stone is not removed here even when the points reach 0.
        if (bigstone_anchor != 1 || bigstone < 1) {
            return false;
        }
        bigstone_hp = std::max(bigstone_hp - 1, 0);
        return true;
    default:
        return false;
    }
}

bool Cell::hit_move_stone(ClearCause cause) {
    if (move_type == MOVE_BOTTLE) {
        // At 2 the bottle is empty, and only a direct hit fills it, which the decrement below
        // records as 1. A fill with no colour set falls back to colour 0. At 1, any cause that
        // gets here takes the bottle away.
        if (move_hp == 2) {
            if (cause != CAUSE_HIT) {
                return false;
            }
            if (bottle_color < 0) {
                bottle_color = 0;
            }
        }
    } else if (move_type != MOVE_STONE && move_type != MOVE_STATIC && move_type != MOVE_HARD) {
        return false;
    }
    if (move_hp > 0) {
        --move_hp;
    }
    // A move stone that already stood at 0 is emptied too, and the hit counts.
    if (move_hp <= 0) {
        symbol = SYMBOL_SPACE;
    }
    return true;
}

// Jelly on an empty cell; the hit itself never counts.
bool Cell::hit_empty(ClearCause cause) {
    // Since the result is false, do_clear goes on to the next cause and each listed one takes a
    // point: jelly 3 with a hit and a line ends at 1.
    const bool takes_jelly = cause == CAUSE_HIT || cause == CAUSE_LINE || cause == CAUSE_BOMB || cause == CAUSE_FISH ||
                             cause == CAUSE_BLOCK_BLAST;
    if (takes_jelly && jelly >= 1) {
        --jelly;
    }
    return false;
}

// Plays one round of causes on the cell and returns whether a hit counted. False does not mean
// nothing changed: a stone may have lost points, or an empty cell its jelly.
bool Cell::do_clear(const ClearRecord& record) {
    if (map != 1 || wind == WIND_BROKEN || record.causes.empty() || !clearable) {
        return false;
    }
    if (symbol == SYMBOL_MOVE_STONE && move_type == MOVE_GHOST) {
        return false;
    }
    // Read before the first hit, because the hits change symbol and hp while the loop has to keep
    // the rule it began with.
    const bool lotus = symbol == SYMBOL_STONE && stone_type == STONE_LOTUS && hp >= 1;
    const bool big_stone = symbol == SYMBOL_STONE && stone_type == STONE_BIG && hp >= 1;
    const bool bottle = symbol == SYMBOL_MOVE_STONE && move_type == MOVE_BOTTLE && move_hp >= 1;

    int counted = 0;
    for (const ClearCause cause : record.causes) {
        const bool clearable_before = clearable;
        if (do_hit(cause)) {
            ++counted;
        }
        // Broken wind and the first blast of a bomb end the round for this cell, whatever causes
        // are left.
        if (wind == WIND_BROKEN || clearable != clearable_before) {
            break;
        }
        if (big_stone) {
            // A big stone takes up to four counted hits a round: five causes bring bigstone_hp
            // from 10 to 6.
            if (counted > 3) {
                break;
            }
        } else if (counted == 0) {
            // Only a lotus takes the round's first cause alone; stones go on taking hits.
            if (lotus) {
                break;
            }
        } else if (lotus || bottle || !blasted_once) {
            // One counted hit per round, except for a bomb that has made its first blast.
            break;
        }
    }
    // An emptied cell drops the second colour, the blast flags and the collect mark, so the next
    // piece to land here does not inherit them.
    if (symbol < 0) {
        color2 = -1;
        big_blast_done = false;
        blasted_once = false;
        collect_type = 0;
    }
    // After its first blast a bomb has no second colour left, so do_color2 returns false on it.
    if (tool_state == BOMB_BLASTED || tool_state == BOMB_BIG_BLASTED) {
        color2 = -1;
    }
    return counted > 0;
}

// Tells which cause gets through to the piece itself when lock and oil absorb one cause a point.
// With lock 1 and oil 1 that is the third cause; a record with only two gives CAUSE_NONE.
ClearCause Cell::of_get_hit_on_symbol(const ClearRecord& record) const {
    if (record.causes.empty() || map != 1 || !Cell::is_piece_kind(symbol) || wind != WIND_NONE) {
        return CAUSE_NONE;
    }
    // The floor at 0 matters because a negative sum would turn into a huge unsigned index.
    const std::size_t position = static_cast<std::size_t>(std::max(lock + oil, 0));
    return position < record.causes.size() ? record.causes[position] : CAUSE_NONE;
}

ClearCause Cell::of_get_hit_on_lock(const ClearRecord& record) const {
    if (map != 1 || !Cell::is_piece_kind(symbol) || wind != WIND_NONE || lock < 1 || record.causes.empty()) {
        return CAUSE_NONE;
    }
    // The lock is the outer of the two layers, so the first cause falls on it and oil plays no
    // part.
    return record.causes.front();
}

// Turns the cell into a special and returns false, changing nothing, for a colour out of range, a
// kind of 0 or less, or a cell whose map is not 1.
bool Cell::of_set_tool(int color, int kind) {
    if (!inRange(color, 0, SYMBOL_HOLDER) || kind <= 0 || map != 1) {
        return false;
    }
    // The colour passed in is ignored for these two, which keeps the pairing with the holder
    // symbol that normalisation sets up.
    if (kind == TOOL_SAME || kind == TOOL_WHEEL) {
        color = SYMBOL_HOLDER;
    }
    symbol = color;
    tool = kind;
    if (kind == TOOL_BOMB) {
        tool_state = BOMB_ARMED;
    }
    return true;
}

// ---- spawner drops

std::unique_ptr<Cell> Cell::of_create_by_new_type(int color_count, int timer_moves, bool allow_goods_12,
                                                  bool allow_goods_13, bool force_goods_12, bool force_goods_13) {
    // Null means that this spawner has nothing special to drop this time; otherwise the caller
    // owns the new cell.
    if (!spawner || drop_type == DROP_NONE) {
        return nullptr;
    }
    // Chosen before the goods permissions are looked at. If goods come up and neither kind is
    // allowed the answer is null, yet the random draws or the period's turn are already used.
    const int choice = drop_by_period ? choose_drop_by_period() : choose_drop_by_chance(force_goods_12, force_goods_13);
    auto drop = std::make_unique<Cell>();
    switch (choice) {
    case DROP_GOODS:
        if (allow_goods_12 && allow_goods_13) {
            drop->symbol = (std::rand() & 1) != 0 ? SYMBOL_GOODS_13 : SYMBOL_GOODS_12;
        } else if (allow_goods_12) {
            drop->symbol = SYMBOL_GOODS_12;
        } else if (allow_goods_13) {
            drop->symbol = SYMBOL_GOODS_13;
        } else {
            return nullptr;
        }
        return drop;
    case DROP_TIMER_BOMB:
        // The fallback to colour 0 avoids a modulo by zero.
        drop->symbol = color_count > 0 ? std::rand() % color_count : 0;
        drop->timer_count = timer_moves;
        drop->tool = TOOL_TIMER_BOMB;
        return drop;
    case DROP_MOVE_STONE:
        drop->symbol = SYMBOL_MOVE_STONE;
        drop->move_hp = 1;
        return drop;
    case DROP_CHOCOLATE:
        drop->symbol = SYMBOL_CHOCOLATE;
        drop->chocolate = 1;
        return drop;
    default:
        return nullptr;
    }
}

// Both draws are always made; the second one wins. After normalisation drop_chance2 is 1, so the
// second type always replaces the first.
int Cell::choose_drop_by_chance(bool force_goods_12, bool force_goods_13) {
    int choice = DROP_NONE;
    if (drop_chance >= 1 && std::rand() % drop_chance == 0) {
        choice = drop_type;
    }
    if (drop_chance2 >= 1 && std::rand() % drop_chance2 == 0) {
        choice = drop_type2;
    }
    // Forcing overrides both draws, but only at a spawner that has goods as one of its two types.
    if ((force_goods_12 || force_goods_13) && (drop_type == DROP_GOODS || drop_type2 == DROP_GOODS)) {
        choice = DROP_GOODS;
    }
    return choice;
}

// One drop every drop_chance counted moves, or runs of drop_run drops in a row.
int Cell::choose_drop_by_period() {
    // Counts one drop of a run and restarts the move counter. The run count wraps to 0 at
    // drop_run, which ends the run.
    const auto advance_run = [this]() {
        drop_counter = 0;
        ++drop_run_count;
        if (drop_run_count >= drop_run) {
            drop_run_count = 0;
        }
    };
    // Without runs, each time the counter reaches drop_chance it gives one drop and restarts.
    // drop_type2 has no part in period mode.
    if (drop_run < 1) {
        int choice = DROP_NONE;
        if (drop_counter >= drop_chance) {
            drop_counter = 0;
            choice = drop_type;
        }
        if (drop_run_count >= drop_run) {
            drop_run_count = 0;
        }
        return choice;
    }
    // With drop_run 3 and drop_chance 5, the counter at 5 gives the first drop. The run count of 1
    // and then 2 gives the next two calls a drop whatever the counter says, and then the count is
    // back at 0.
    if ((drop_run_count >= 1 && drop_run_count < drop_run) || drop_counter >= drop_chance) {
        advance_run();
        return drop_type;
    }
    // advance_run never leaves the count this high, so this catches a value set from elsewhere,
    // which would otherwise stay out of step with the run.
    if (drop_run_count >= drop_run) {
        drop_run_count = 0;
    }
    return DROP_NONE;
}

// ---- tests

bool Cell::can_move_free() const {
    return holds_movable();
}

// A cell that is not playable counts as stuck. Empty cells, goods and move stones do not, unless a
// lock, oil, wind or lowered bar holds them.
bool Cell::is_stuck() const {
    return !is_playable() || lock > 0 || oil > 0 || wind > 0 || symbol == SYMBOL_STONE || symbol == SYMBOL_CHOCOLATE ||
           bar_down;
}

bool Cell::can_exchange() const {
    if (!holds_movable()) {
        return false;
    }
    // A walled-in cell can still be tapped when it holds a special that goes off where it stands.
    const bool qualifies =
        is_walled_in() ? is_basic_tool() : !(symbol == SYMBOL_MOVE_STONE && move_type == MOVE_STATIC);
    return qualifies && moveoil == 0;
}

bool Cell::can_clear() const {
    // Empty cells and goods are left out, and so is a bomb between its two blasts, whose clearable
    // flag is down.
    return is_playable() && wind == WIND_NONE && symbol >= 0 && symbol != SYMBOL_GOODS_12 &&
           symbol != SYMBOL_GOODS_13 && clearable;
}

bool Cell::is_basic_tool() const {
    return Cell::is_color_kind(symbol) && isBasicKind(tool);
}

bool Cell::is_line_tool() const {
    return is_playable() && Cell::is_piece_kind(symbol) && (tool == TOOL_ROW || tool == TOOL_COL);
}

bool Cell::is_plain() const {
    return is_plain_or_space() && symbol >= 0;
}

bool Cell::is_plain_or_space() const {
    // The upper bound alone lets empty cells through, which is_plain then excludes. The tool range
    // goes by number, so it depends on the order of the tool values.
    return is_playable() && wind == WIND_NONE && symbol <= 7 && !inRange(tool, TOOL_ROW, TOOL_WHEEL) && lock == 0 &&
           oil == 0;
}

bool Cell::is_goods() const {
    return is_playable() && (symbol == SYMBOL_GOODS_12 || symbol == SYMBOL_GOODS_13);
}

bool Cell::is_lotus() const {
    // A stone without points is not reported, and the other stone queries below follow the same
    // rule.
    return is_playable() && symbol == SYMBOL_STONE && hp > 0 && stone_type == STONE_LOTUS;
}

bool Cell::is_bigstone() const {
    return is_playable() && symbol == SYMBOL_STONE && hp > 0 && stone_type == STONE_BIG;
}

bool Cell::is_firefly() const {
    return is_playable() && symbol == SYMBOL_STONE && hp > 0 && stone_type == STONE_FIREFLY;
}

bool Cell::is_mushroom() const {
    return is_playable() && symbol == SYMBOL_STONE && hp > 0 && stone_type == STONE_MUSHROOM;
}

bool Cell::is_stone_10() const {
    return is_playable() && symbol == SYMBOL_STONE && hp > 0 &&
           inRange(stone_type, STONE_10_LOWER_LEFT, STONE_10_LOWER_RIGHT);
}

bool Cell::is_stone_20() const {
    return is_playable() && symbol == SYMBOL_STONE && hp > 0 &&
           inRange(stone_type, STONE_20_LOWER_LEFT, STONE_20_LOWER_RIGHT);
}

bool Cell::is_factory_color(int color) const {
    // Asking for colour -1 finds the factories that have no colour.
    return is_playable() && symbol == SYMBOL_STONE && hp > 0 && stone_type == STONE_FACTORY && stone_color == color;
}

bool Cell::is_bottle() const {
    return is_playable() && symbol == SYMBOL_MOVE_STONE && move_hp > 0 && move_type == MOVE_BOTTLE;
}

bool Cell::is_ghost() const {
    return is_playable() && symbol == SYMBOL_MOVE_STONE && move_hp > 0 && move_type == MOVE_GHOST;
}

// ---- value queries

int Cell::of_get_color() const {
    return is_playable() && Cell::is_color_kind(symbol) ? symbol : -1;
}

int Cell::of_get_tool() const {
    // Normal pieces, empty cells and tool values of 0 or below all come out as TOOL_NONE.
    return is_playable() && Cell::is_piece_kind(symbol) && tool > 0 ? tool : TOOL_NONE;
}

int Cell::of_get_rand_coin() const {
    if (!is_playable()) {
        return 0;
    }
    // Drawn before the content is looked at, so every call on a playable cell uses up one random
    // number whatever it holds.
    const bool odd = (std::rand() & 1) != 0;
    if (!odd || !Cell::is_piece_kind(symbol)) {
        return 0;
    }
    // A special gives its coin on half of the draws; a plain piece gives none.
    return isBasicKind(tool) || tool == TOOL_SAME || tool == TOOL_WHEEL ? 1 : 0;
}

// Swaps the colour with the second one, so a second call brings the first back. It returns false
// when either is not a colour, as with color2 at -1.
bool Cell::do_color2() {
    if (!is_playable() || !Cell::is_color_kind(symbol) || !Cell::is_color_kind(color2)) {
        return false;
    }
    std::swap(symbol, color2);
    return true;
}

// ---- content changes

bool Cell::of_clear_content() {
    symbol = SYMBOL_SPACE;
    // A value of its own rather than TOOL_NONE, so code that compares with TOOL_NONE sees a
    // difference between a cleared cell and a plain one.
    tool = TOOL_CLEARED;
    tool_state = BOMB_NONE;
    timer_count = 0;
    timer_hold = false;
    lock = 0;
    oil = 0;
    moveoil = 0;
    wind = WIND_NONE;
    havechocolate = 0;
    havetool = TOOL_NONE;
    haveobstacle = "0";
    stone_type = STONE_PLAIN;
    hp = 0;
    move_hp = 0;
    move_type = MOVE_STONE;
    // Jelly, coverings, portals and spawner settings are not part of this and stay as they were.
    collect_type = 0;
    return true;
}

// Copies what travels with a piece and leaves the place, such as map, jelly and the spawner,
// alone. A new field that should move with its piece has to be added to this list, or an exchange
// leaves it behind.
void Cell::of_copy_dynamic(const Cell* from, Cell* to) {
    if (from == nullptr || to == nullptr || from == to) {
        return;
    }
    to->symbol = from->symbol;
    to->stone_type = from->stone_type;
    to->hp = from->hp;
    to->group_marked = from->group_marked;
    to->stone_color = from->stone_color;
    to->move_hp = from->move_hp;
    to->move_type = from->move_type;
    to->bottle_color = from->bottle_color;
    to->chocolate = from->chocolate;
    to->tool = from->tool;
    to->tool_state = from->tool_state;
    to->wheel_kind = from->wheel_kind;
    to->wheel_arg = from->wheel_arg;
    to->timer_count = from->timer_count;
    to->timer_hold = from->timer_hold;
    to->color2 = from->color2;
    to->lock = from->lock;
    to->oil = from->oil;
    to->coin = from->coin;
    to->wind = from->wind;
    to->clearable = from->clearable;
    to->big_blast_done = from->big_blast_done;
    to->blasted_once = from->blasted_once;
    to->no_second_blast = from->no_second_blast;
    to->moveoil = from->moveoil;
    to->havechocolate = from->havechocolate;
    to->havetool = from->havetool;
    to->haveobstacle = from->haveobstacle;
    to->charge_special = from->charge_special;
    to->collect_type = from->collect_type;
    to->lotus_open = from->lotus_open;
    // The big stone's group fields travel with the content, unlike the covering fields, which
    // copy_position_fields ties to the place.
    to->bigstone = from->bigstone;
    to->bigstone_hp = from->bigstone_hp;
    to->bigstone_rows = from->bigstone_rows;
    to->bigstone_cols = from->bigstone_cols;
    to->bigstone_row = from->bigstone_row;
    to->bigstone_col = from->bigstone_col;
    to->bigstone_anchor = from->bigstone_anchor;
}

// Lists the fields that of_copy_all must not carry over. A new field bound to the board position
// belongs here, or a full copy overwrites it in the target.
void Cell::copy_position_fields(const Cell& from, Cell& to) {
    to.from_cells = from.from_cells;
    to.to_cells = from.to_cells;
    to.covered = from.covered;
    to.covering_color = from.covering_color;
    to.covering_need = from.covering_need;
    to.covering_rows = from.covering_rows;
    to.covering_cols = from.covering_cols;
    to.covering_row = from.covering_row;
    to.covering_col = from.covering_col;
    to.covering_anchor = from.covering_anchor;
    to.in_motion = from.in_motion;
}

void Cell::of_copy_all(const Cell* from, Cell* to) {
    if (from == nullptr || to == nullptr || from == to) {
        return;
    }
    // Portals, coverings and the motion flag stay with the board position.
    Cell kept;
    // The target's own position fields are set aside, the whole cell is overwritten, and then they
    // are put back.
    copy_position_fields(*to, kept);
    *to = *from;
    copy_position_fields(kept, *to);
}

std::unique_ptr<Cell> Cell::of_clone() const {
    auto clone = std::make_unique<Cell>();
    // The position fields kept are those of the new cell, so a clone has default portals, covering
    // and motion flag rather than this cell's.
    of_copy_all(this, clone.get());
    return clone;
}

bool Cell::do_exchange(Cell* a, Cell* b) {
    if (a == nullptr || b == nullptr) {
        return false;
    }
    Cell temporary;
    // Holds the content of a, which the next line overwrites. Only contents change places; whether
    // the swap is allowed is for can_exchange to say.
    of_copy_all(a, &temporary);
    of_copy_dynamic(b, a);
    of_copy_dynamic(&temporary, b);
    return true;
}

// ---- picture names

std::string Cell::of_get_tex_file_symbol(bool plain_face) const {
    // An empty name means there is nothing to draw.
    if (!is_playable() || symbol < 0) {
        return "";
    }
    if (Cell::is_color_kind(symbol)) {
        // Colour 2 with a row tool gives "row2.png", or "f2.png" when the plain face is asked for.
        // Only rows and columns have that choice.
        const std::string face = numbered("f", symbol);
        switch (tool) {
        case TOOL_ROW: return plain_face ? face : numbered("row", symbol);
        case TOOL_COL: return plain_face ? face : numbered("col", symbol);
        case TOOL_BOMB: return numbered("bomb", symbol);
        case TOOL_FISH: return numbered("fish", symbol);
        case TOOL_TIMER_BOMB: return numbered("timer_bomb", symbol);
        case TOOL_EGG: return numbered("egg", symbol);
        case TOOL_LUCK: return numbered("luck", symbol);
        case TOOL_ADD_SECONDS:
        case TOOL_ADD_MOVES: return face;  // the overlay shows the bonus
        // Tool values of 0 or below are plain pieces; an unlisted kind above that has no picture.
        default: return tool <= 0 ? face : "";
        }
    }
    switch (symbol) {
    case SYMBOL_HOLDER:
        if (tool == TOOL_SAME) {
            return "same.png";
        }
        return tool == TOOL_WHEEL ? "wheel.png" : "";
    case SYMBOL_STONE: return stone_picture();
    case SYMBOL_MOVE_STONE: return move_stone_picture();
    case SYMBOL_CHOCOLATE:
    case SYMBOL_GOODS_12:
    case SYMBOL_GOODS_13: return HIDDEN_LAYER_PICTURE;  // drawn by another layer
    default: return "";
    }
}

std::string Cell::stone_picture() const {
    switch (stone_type) {
    case STONE_PLAIN:
        if (hp <= 0) {
            return "";
        }
        // Colour 3 with 2 points gives "stone_color3_2.png"; a plain stone without a colour gives
        // "stone2.png".
        if (Cell::is_color_kind(stone_color)) {
            return "stone_color" + std::to_string(stone_color) + "_" + std::to_string(hp) + ".png";
        }
        return numbered("stone", hp);
    case STONE_OIL: return hp >= 1 ? "stone_oil.png" : "";
    case STONE_HARD: return hp >= 1 ? numbered("hardstone", hp) : "";
    case STONE_MUSHROOM: return hp >= 1 ? numbered("mushroom", hp) : "";
    // A lotus is named at 0 points as well, since it stays in its cell until a further hit removes
    // it.
    case STONE_LOTUS: return numbered("lotus", hp);
    case STONE_FACTORY:
    case STONE_CHARGE:
    case STONE_FIREFLY:
    case STONE_COVERING:
    case STONE_BIG: return HIDDEN_LAYER_PICTURE;
    default:
        if (inRange(stone_type, STONE_10_LOWER_LEFT, STONE_10_LOWER_RIGHT) ||
            inRange(stone_type, STONE_20_LOWER_LEFT, STONE_20_LOWER_RIGHT)) {
            return HIDDEN_LAYER_PICTURE;
        }
        return "";
    }
}

std::string Cell::move_stone_picture() const {
    switch (move_type) {
    case MOVE_STONE: return move_hp >= 1 ? numbered("move_stone", move_hp) : "";
    case MOVE_STATIC: return move_hp >= 1 ? numbered("move_static_stone", move_hp) : "";
    case MOVE_HARD: return move_hp >= 1 ? numbered("hard_move_stone", move_hp) : "";
    case MOVE_GHOST: return move_hp == 1 ? HIDDEN_LAYER_PICTURE : "";
    case MOVE_BOTTLE:
        // 2 is the unfilled bottle and 1 the filled one, matching the steps of hit_move_stone.
        if (move_hp == 2) {
            return "bottle_empty.png";
        }
        return move_hp == 1 ? numbered("bottle", bottle_color) : "";
    default: return "";
    }
}

std::string Cell::of_get_tex_file_tool() const {
    if (!is_playable()) {
        return "";
    }
    // Unlike of_get_tex_file_symbol, this gives nothing for a plain piece, a timer bomb or the
    // other kinds not listed.
    if (inRange(symbol, 0, 5)) {
        switch (tool) {
        case TOOL_ROW: return numbered("row", symbol);
        case TOOL_COL: return numbered("col", symbol);
        case TOOL_BOMB: return numbered("bomb", symbol);
        case TOOL_FISH: return numbered("fish", symbol);
        default: return "";
        }
    }
    if (symbol == SYMBOL_HOLDER && tool == TOOL_SAME) {
        return "same.png";
    }
    return symbol == SYMBOL_HOLDER && tool == TOOL_WHEEL ? "wheel.png" : "";
}

std::string Cell::of_get_tex_file_overlay() const {
    if (!is_playable() || !Cell::is_color_kind(symbol)) {
        return "";
    }
    switch (tool) {
    case TOOL_ADD_SECONDS: return "add5seconds.png";
    case TOOL_ADD_MOVES: return "add5moves.png";
    // The number of moves left goes over the bomb's picture: a count of 7 gives "num7.png".
    case TOOL_TIMER_BOMB: return timer_count >= 0 ? numbered("num", timer_count) : "";
    default: return "";
    }
}

// Bare names without a file ending, such as "row3"; a fish has none and gives an empty string.
std::string Cell::of_get_tool_name() const {
    if (!is_playable()) {
        return "";
    }
    if (Cell::is_color_kind(symbol)) {
        switch (tool) {
        case TOOL_ROW: return "row" + std::to_string(symbol);
        case TOOL_COL: return "col" + std::to_string(symbol);
        case TOOL_BOMB: return "bomb" + std::to_string(symbol);
        default: return "";
        }
    }
    if (symbol == SYMBOL_HOLDER && tool == TOOL_SAME) {
        return "same";
    }
    return symbol == SYMBOL_HOLDER && tool == TOOL_WHEEL ? "wheel" : "";
}
