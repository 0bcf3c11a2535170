/*
 * Turns the text of one ratio block into numbers and colour bags, then builds random cells from
 * them. Tables of member pointers tie a text key to a field, and a field to the value its hit
 * writes, so parsing and rolling are loops over tables. A builder picks a colour pair, lets each
 * family of rolls write into the cell, and ends with finishCell, which normalises the result. All
 * draws come from std::rand, so with a fixed seed both the order of the families and the order of
 * the rows in a table decide the outcome.
 */
#include "level/LevelRadio.h"

#include "common/PF.h"
#include "level/Cell.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

using Ratio = int LevelRadio::*;

// Pairs a key of the level text with the field it fills; of_init writes through the member
// pointer.
struct NamedRatio {
    const char* key;
    Ratio ratio;
};

// Every ratio read as a plain decimal, in field order.
const NamedRatio PLAIN_RATIOS[] = {
    {"radio_map_none", &LevelRadio::radio_map_none},
    {"radio_jelly_1", &LevelRadio::radio_jelly_1},
    {"radio_jelly_2", &LevelRadio::radio_jelly_2},
    {"radio_jelly_3", &LevelRadio::radio_jelly_3},
    {"radio_jelly_4", &LevelRadio::radio_jelly_4},
    {"radio_jelly_5", &LevelRadio::radio_jelly_5},
    {"radio_stone_1", &LevelRadio::radio_stone_1},
    {"radio_stone_2", &LevelRadio::radio_stone_2},
    {"radio_stone_3", &LevelRadio::radio_stone_3},
    {"radio_stone_4", &LevelRadio::radio_stone_4},
    {"radio_stone_5", &LevelRadio::radio_stone_5},
    {"radio_chocolate_1", &LevelRadio::radio_chocolate_1},
    {"radio_chocolate_2", &LevelRadio::radio_chocolate_2},
    {"radio_move_stone_1", &LevelRadio::radio_move_stone_1},
    {"radio_move_stone_2", &LevelRadio::radio_move_stone_2},
    {"radio_move_stone_3", &LevelRadio::radio_move_stone_3},
    {"radio_move_stone_4", &LevelRadio::radio_move_stone_4},
    {"radio_move_stone_5", &LevelRadio::radio_move_stone_5},
    {"radio_hard_move_stone_1", &LevelRadio::radio_hard_move_stone_1},
    {"radio_hard_move_stone_2", &LevelRadio::radio_hard_move_stone_2},
    {"radio_hard_move_stone_3", &LevelRadio::radio_hard_move_stone_3},
    {"radio_hard_move_stone_4", &LevelRadio::radio_hard_move_stone_4},
    {"radio_hard_move_stone_5", &LevelRadio::radio_hard_move_stone_5},
    {"radio_bottle", &LevelRadio::radio_bottle},
    {"radio_bomb_timer_5", &LevelRadio::radio_bomb_timer_5},
    {"radio_bomb_timer_7", &LevelRadio::radio_bomb_timer_7},
    {"radio_bomb_timer_9", &LevelRadio::radio_bomb_timer_9},
    {"radio_bomb_timer_12", &LevelRadio::radio_bomb_timer_12},
    {"radio_bomb_timer_15", &LevelRadio::radio_bomb_timer_15},
    {"radio_bomb_timer_20", &LevelRadio::radio_bomb_timer_20},
    {"radio_bomb_timer_30", &LevelRadio::radio_bomb_timer_30},
    {"radio_color2", &LevelRadio::radio_color2},
    {"radio_lock_1", &LevelRadio::radio_lock_1},
    {"radio_lock_2", &LevelRadio::radio_lock_2},
    {"radio_oil_1", &LevelRadio::radio_oil_1},
    {"radio_oil_2", &LevelRadio::radio_oil_2},
    {"radio_coin_1", &LevelRadio::radio_coin_1},
    {"radio_coin_2", &LevelRadio::radio_coin_2},
    {"radio_tool_1", &LevelRadio::radio_tool_1},
    {"radio_tool_2", &LevelRadio::radio_tool_2},
    {"radio_tool_4", &LevelRadio::radio_tool_4},
    {"radio_tool_5", &LevelRadio::radio_tool_5},
    {"radio_tool_6", &LevelRadio::radio_tool_6},
    {"radio_tool_7", &LevelRadio::radio_tool_7},
    {"radio_tool_8", &LevelRadio::radio_tool_8},
    {"radio_tool_9", &LevelRadio::radio_tool_9},
    {"radio_tool_11", &LevelRadio::radio_tool_11},
    {"radio_tool_12", &LevelRadio::radio_tool_12},
    {"radio_fruit_12", &LevelRadio::radio_fruit_12},
    {"radio_fruit_13", &LevelRadio::radio_fruit_13},
};

// Kept apart from the plain ratios because an empty value must leave the field alone: a missing
// radio_color_3 stays -1, whereas a missing radio_lock_1 becomes 0.
const NamedRatio COLOR_RATIOS[] = {
    {"radio_color_0", &LevelRadio::radio_color_0}, {"radio_color_1", &LevelRadio::radio_color_1},
    {"radio_color_2", &LevelRadio::radio_color_2}, {"radio_color_3", &LevelRadio::radio_color_3},
    {"radio_color_4", &LevelRadio::radio_color_4}, {"radio_color_5", &LevelRadio::radio_color_5},
    {"radio_color_6", &LevelRadio::radio_color_6}, {"radio_color_7", &LevelRadio::radio_color_7},
};

// A ratio and what its hit writes (a special kind, a count or a number of layers).
struct Roll {
    // A pointer to the field, not its number, so the static tables serve every LevelRadio
    // instance.
    Ratio ratio;
    int value;
};

// Row order is precedence: when several rows hit, the last one stays. With rows 1 and 4 both
// hitting, the cell ends with TOOL_BOMB.
const Roll TOOL_ROLLS[] = {
    {&LevelRadio::radio_tool_1, TOOL_ROW},        {&LevelRadio::radio_tool_2, TOOL_COL},
    {&LevelRadio::radio_tool_4, TOOL_BOMB},       {&LevelRadio::radio_tool_5, TOOL_SAME},
    {&LevelRadio::radio_tool_6, TOOL_FISH},       {&LevelRadio::radio_tool_7, TOOL_WHEEL},
    {&LevelRadio::radio_tool_8, TOOL_ADD_SECONDS}, {&LevelRadio::radio_tool_9, TOOL_ADD_MOVES},
    {&LevelRadio::radio_tool_11, TOOL_EGG},       {&LevelRadio::radio_tool_12, TOOL_LUCK},
};
// The value is the starting count. Rows ascend, so of two hits the longer count survives.
const Roll TIMER_BOMB_ROLLS[] = {
    {&LevelRadio::radio_bomb_timer_5, 5},   {&LevelRadio::radio_bomb_timer_7, 7},
    {&LevelRadio::radio_bomb_timer_9, 9},   {&LevelRadio::radio_bomb_timer_12, 12},
    {&LevelRadio::radio_bomb_timer_15, 15}, {&LevelRadio::radio_bomb_timer_20, 20},
    {&LevelRadio::radio_bomb_timer_30, 30},
};
// The value is the stone's hit points.
const Roll STONE_ROLLS[] = {
    {&LevelRadio::radio_stone_1, 1}, {&LevelRadio::radio_stone_2, 2}, {&LevelRadio::radio_stone_3, 3},
    {&LevelRadio::radio_stone_4, 4}, {&LevelRadio::radio_stone_5, 5},
};
const Roll CHOCOLATE_ROLLS[] = {{&LevelRadio::radio_chocolate_1, 1}, {&LevelRadio::radio_chocolate_2, 2}};
// Same layout as the stones, but the value goes to move_hp.
const Roll MOVE_STONE_ROLLS[] = {
    {&LevelRadio::radio_move_stone_1, 1}, {&LevelRadio::radio_move_stone_2, 2},
    {&LevelRadio::radio_move_stone_3, 3}, {&LevelRadio::radio_move_stone_4, 4},
    {&LevelRadio::radio_move_stone_5, 5},
};
const Roll HARD_MOVE_STONE_ROLLS[] = {
    {&LevelRadio::radio_hard_move_stone_1, 1}, {&LevelRadio::radio_hard_move_stone_2, 2},
    {&LevelRadio::radio_hard_move_stone_3, 3}, {&LevelRadio::radio_hard_move_stone_4, 4},
    {&LevelRadio::radio_hard_move_stone_5, 5},
};
const Roll LOCK_ROLLS[] = {{&LevelRadio::radio_lock_1, 1}, {&LevelRadio::radio_lock_2, 2}};
const Roll OIL_ROLLS[] = {{&LevelRadio::radio_oil_1, 1}, {&LevelRadio::radio_oil_2, 2}};
const Roll COIN_ROLLS[] = {{&LevelRadio::radio_coin_1, 1}, {&LevelRadio::radio_coin_2, 2}};

// Off ratios must not draw: a later roll's outcome depends on how many numbers were drawn before it.
bool hits(int ratio) {
    // The sign test comes first, which also keeps the modulo from dividing by zero. Ratio 4 hits
    // on draws 0, 4, 8 and so on; ratio 1 hits every time yet still uses up one draw.
    return ratio > 0 && std::rand() % ratio == 0;
}

// The decimal number at the start of the text, 0 when there is none; out-of-range values saturate.
int leadingInt(const std::string& text) {
    // strtoll stops at the first character that is no digit, so "12abc" gives 12. Clamping before
    // the cast makes 99999999999 become INT_MAX instead of wrapping.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// A weight expands into that many bag entries, so it is bounded.
constexpr int MAX_WEIGHT = 1000;

// Same rule as cell normalisation: a colour count outside 1..6 uses 6.
int usableColorCount(int color_count) {
    // The result is at least 1, which pickColors needs for its modulo. A count of 0 or 9 becomes
    // 6.
    return color_count >= 1 && color_count <= 6 ? color_count : 6;
}

// Rolls every row, with no stop at the first hit, so apply may run several times for one cell. If
// the rows for 1 and 3 both hit, the value 3 is what remains.
template <std::size_t N, typename Apply>
void rollEach(const LevelRadio& radio, const Roll (&rolls)[N], Apply apply) {
    for (const Roll& roll : rolls) {
        if (hits(radio.*roll.ratio)) {
            apply(roll.value);
        }
    }
}

void rollTools(const LevelRadio& radio, Cell& cell, bool allow_egg, bool allow_luck) {
    for (const Roll& roll : TOOL_ROLLS) {
        // Tested before hits, so a forbidden egg or luck row draws no number and does not shift
        // the rolls after it.
        const bool allowed = (roll.value != TOOL_EGG || allow_egg) && (roll.value != TOOL_LUCK || allow_luck);
        if (allowed && hits(radio.*roll.ratio)) {
            cell.tool = roll.value;
        }
    }
}

// Must run after rollTools: a hit here replaces the special chosen there and sets the count that
// belongs to it.
void rollTimerBombs(const LevelRadio& radio, Cell& cell) {
    rollEach(radio, TIMER_BOMB_ROLLS, [&](int count) {
        cell.tool = TOOL_TIMER_BOMB;
        cell.timer_count = count;
    });
}

// Overwrites the colour in symbol; the pair's first colour is lost to the cell after a hit.
void rollStones(const LevelRadio& radio, Cell& cell) {
    rollEach(radio, STONE_ROLLS, [&](int hp) {
        cell.symbol = SYMBOL_STONE;  // stone_type stays STONE_PLAIN
        cell.hp = hp;
    });
}

// Changes symbol and chocolate only, so hit points from an earlier stone hit stay on the cell
// until finishCell.
void rollChocolate(const LevelRadio& radio, Cell& cell) {
    rollEach(radio, CHOCOLATE_ROLLS, [&](int layers) {
        cell.symbol = SYMBOL_CHOCOLATE;
        cell.chocolate = layers;
    });
}

// Symbol, type and hit points are written together, so a later movable obstacle fully replaces an
// earlier one.
void setMovable(Cell& cell, int type, int hp) {
    cell.symbol = SYMBOL_MOVE_STONE;
    cell.move_type = type;
    cell.move_hp = hp;
}

void rollMoveStones(const LevelRadio& radio, Cell& cell) {
    rollEach(radio, MOVE_STONE_ROLLS, [&](int hp) { setMovable(cell, MOVE_STONE, hp); });
}

void rollHardMoveStones(const LevelRadio& radio, Cell& cell) {
    rollEach(radio, HARD_MOVE_STONE_ROLLS, [&](int hp) { setMovable(cell, MOVE_HARD, hp); });
}

void rollBottle(const LevelRadio& radio, Cell& cell) {
    if (hits(radio.radio_bottle)) {
        setMovable(cell, MOVE_BOTTLE, 2);  // 2: empty
    }
}

// Takes the second colour of the pair already drawn; only the hit test itself draws a number here.
void rollColor2(const LevelRadio& radio, Cell& cell, int second) {
    if (hits(radio.radio_color2)) {
        cell.color2 = second;
    }
}

void rollLock(const LevelRadio& radio, Cell& cell) {
    rollEach(radio, LOCK_ROLLS, [&](int layers) { cell.lock = layers; });
}

void rollOil(const LevelRadio& radio, Cell& cell) {
    rollEach(radio, OIL_ROLLS, [&](int layers) { cell.oil = layers; });
}

void rollCoin(const LevelRadio& radio, Cell& cell) {
    rollEach(radio, COIN_ROLLS, [&](int coins) { cell.coin = coins; });
}

// The two goods are rolled independently. When both are allowed and both hit, SYMBOL_GOODS_13
// stays.
void rollGoods(const LevelRadio& radio, Cell& cell, bool allow_goods_12, bool allow_goods_13) {
    if (allow_goods_12 && hits(radio.radio_fruit_12)) {
        cell.symbol = SYMBOL_GOODS_12;
    }
    if (allow_goods_13 && hits(radio.radio_fruit_13)) {
        cell.symbol = SYMBOL_GOODS_13;
    }
}

// First colour for the piece, second for a possible color2.
struct ColorPair {
    int color = 0;
    int second = 0;
};

// The uniform pair is always drawn first; the bags may then replace it.
ColorPair pickColors(const LevelRadio& radio, int color_count, int moves_left) {
    ColorPair pair;
    pair.color = std::rand() % color_count;
    // Drawing from one value fewer and stepping past a clash keeps the two colours different
    // without a retry loop. With 6 colours, color 2 and draw 2 give second 3; color 5 cannot
    // clash, since draw ends at 4, so the step stays in range for two or more colours.
    const int draw = color_count > 1 ? std::rand() % (color_count - 1) : 0;
    pair.second = draw == pair.color ? pair.color + 1 : draw;
    // Overwrites both colours or neither, so the pair above stands when no bag applies.
    radio.of_get_rand_colors(color_count, moves_left, pair.color, pair.second);
    return pair;
}

// A fresh cell holding the pair's colour.
std::unique_ptr<Cell> colouredCell(const ColorPair& pair) {
    auto cell = std::make_unique<Cell>();
    cell->symbol = pair.color;
    return cell;
}

// Last step of every builder: arms a bomb, then normalises, so of_format sees the final symbol and
// special together.
void finishCell(Cell& cell, int color_count) {
    if (cell.tool == TOOL_BOMB) {
        cell.tool_state = BOMB_ARMED;
    }
    cell.of_format(color_count);
}

}  // namespace

LevelRadio::LevelRadio(const std::string& block, int color_count) {
    of_init(block, color_count);
}

// May be called again: plain ratios and bags are replaced, while a colour ratio or the bomb base
// number keeps its former value when its text is empty.
void LevelRadio::of_init(const std::string& block, int color_count) {
    for (const NamedRatio& named : PLAIN_RATIOS) {
        // An empty value reads as 0, which switches the ratio off.
        this->*named.ratio = leadingInt(PF::key(block, named.key));
    }
    const std::string base = PF::key(block, "bomb_timer_base_number");
    // The test keeps the default of 20 where the block gives no number.
    if (!base.empty()) {
        bomb_timer_base_number = leadingInt(base);
    }
    for (const NamedRatio& named : COLOR_RATIOS) {
        const std::string value = PF::key_format(block, named.key);
        if (!value.empty()) {
            this->*named.ratio = leadingInt(value);
        }
    }
    // The same color_count limits all three bags, so none holds an index at or above it.
    of_parse_weight_data(color_weight, PF::key_format(block, "color_weight"), color_count);
    of_parse_weight_data(color_weight_tail_5, PF::key_format(block, "color_weight_tail_5"), color_count);
    of_parse_weight_data(color_weight_tail_10, PF::key_format(block, "color_weight_tail_10"), color_count);
}

void LevelRadio::of_parse_weight_data(std::vector<int>& bag, const std::string& text, int color_count) {
    // Cleared before the checks, so a rejected text leaves an empty bag and not the old one.
    bag.clear();
    // The length test alone drops three one-digit weights; four are the shortest text taken.
    if (text.size() < 7) {
        return;
    }
    const std::vector<std::string> pieces = PF::spilt(text, ":");
    if (pieces.size() < 3 || color_count < 1) {
        return;
    }
    // Weights beyond the colour count are ignored: "3:1:1:1" with 3 colours gives 0,0,0,1,2, and
    // with 6 colours 0,0,0,1,2,3.
    const std::size_t weights = std::min(pieces.size(), static_cast<std::size_t>(color_count));
    // At most six weights are used, so a bag holds at most 6000 entries.
    for (std::size_t i = 0; i < weights && i <= 5; ++i) {
        // Negative or unreadable weights count as 0. If all are 0 the bag stays empty and is
        // passed over when colours are picked.
        const int weight = std::clamp(leadingInt(pieces[i]), 0, MAX_WEIGHT);
        bag.insert(bag.end(), static_cast<std::size_t>(weight), static_cast<int>(i));
    }
}

void LevelRadio::of_get_rand_colors(int color_count, int moves_left, int& color, int& color2) const {
    if (color_count < 3) {
        return;
    }
    const std::vector<int>* bag = nullptr;
    // An empty tail bag falls through to the next wider one. With 3 moves left the order tried is
    // tail 5, tail 10, then the general bag; with 7 moves left it starts at tail 10.
    if (moves_left >= 1 && moves_left <= 5 && !color_weight_tail_5.empty()) {
        bag = &color_weight_tail_5;
    } else if (moves_left >= 1 && moves_left <= 10 && !color_weight_tail_10.empty()) {
        bag = &color_weight_tail_10;
    } else if (moves_left >= 1 && !color_weight.empty()) {
        bag = &color_weight;
    } else {
        return;
    }
    // The share of entries is the chance: in 0,0,0,1,2,3 colour 0 comes up three times in six.
    color = (*bag)[static_cast<std::size_t>(std::rand()) % bag->size()];
    // The second colour ignores the weights: each remaining colour is equally likely. With at
    // least 3 colours the list cannot be empty, so the modulo below holds.
    std::vector<int> others;
    for (int c = 0; c < color_count; ++c) {
        if (c != color) {
            others.push_back(c);
        }
    }
    color2 = others[static_cast<std::size_t>(std::rand()) % others.size()];
}

// Each builder rolls its families strictly in its own order; a later hit overwrites what an earlier
// one wrote, and normalisation then drops whatever the final content cannot carry.

std::unique_ptr<Cell> LevelRadio::of_create_cell_by_new(int color_count, int moves_left, bool allow_goods_12,
                                                        bool allow_goods_13) const {
    const int colors = usableColorCount(color_count);
    // The pair is drawn before any roll, and second is drawn even if no color2 hit ever uses it.
    const ColorPair pair = pickColors(*this, colors, moves_left);
    auto cell = colouredCell(pair);
    rollTools(*this, *cell, true, true);
    rollTimerBombs(*this, *cell);
    rollChocolate(*this, *cell);
    rollMoveStones(*this, *cell);
    rollHardMoveStones(*this, *cell);
    // After the hard move stones, so a cell hit by both ends as a bottle.
    rollBottle(*this, *cell);
    rollColor2(*this, *cell, pair.second);
    rollCoin(*this, *cell);
    // After every other family that writes symbol, so goods displace an obstacle rolled above.
    rollGoods(*this, *cell, allow_goods_12, allow_goods_13);
    finishCell(*cell, colors);
    return cell;
}

std::unique_ptr<Cell> LevelRadio::of_create_cell_by_tool_11(int color_count) const {
    const int colors = usableColorCount(color_count);
    // With 100 as the moves left neither tail bag can apply, only the general one.
    const ColorPair pair = pickColors(*this, colors, 100);
    auto cell = colouredCell(pair);
    // No egg is allowed here, so a broken egg cannot produce another egg.
    rollTools(*this, *cell, false, true);
    rollTimerBombs(*this, *cell);
    rollStones(*this, *cell);
    rollChocolate(*this, *cell);
    rollMoveStones(*this, *cell);
    rollBottle(*this, *cell);  // before the hard move stones here, unlike the refill
    // When both hit, the hard move stone stays.
    rollHardMoveStones(*this, *cell);
    rollColor2(*this, *cell, pair.second);
    // Lock and oil are rolled here but not for the refill, as are the plain stones above.
    rollLock(*this, *cell);
    rollOil(*this, *cell);
    rollCoin(*this, *cell);
    finishCell(*cell, colors);
    return cell;
}

std::unique_ptr<Cell> LevelRadio::of_create_cell_by_tool_12(int color_count) const {
    const int colors = usableColorCount(color_count);
    const ColorPair pair = pickColors(*this, colors, 100);
    auto cell = colouredCell(pair);
    // Neither egg nor luck is allowed, so a luck piece cannot yield another.
    rollTools(*this, *cell, false, false);
    rollCoin(*this, *cell);
    finishCell(*cell, colors);
    return cell;
}
