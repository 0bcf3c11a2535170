#pragma once
// One board cell: the place (walls, jelly, spawner, portals, coverings) and the content on it, with the
// rules that keep it consistent and decide what a hit removes.

#include "board/ClearCause.h"
#include "level/CellPos.h"

#include <memory>
#include <string>
#include <vector>

struct ClearRecord;

// `symbol`: what the cell holds.
enum SymbolType : int {
    SYMBOL_SPACE = -1,
    // 0..5 are piece colours (a level uses 3..6 of them); 6 and 7 are also colours, which normalisation
    // turns into a random level colour when they come from a level text.
    SYMBOL_RANDOM_A = 6,
    SYMBOL_RANDOM_B = 7,
    SYMBOL_HOLDER = 8,  // colour-less holder of a colour bomb or a wheel
    SYMBOL_STONE = 9,   // see StoneType
    SYMBOL_CHOCOLATE = 10,
    SYMBOL_MOVE_STONE = 11,  // see MoveStoneType
    SYMBOL_GOODS_12 = 12,    // goods: fruit to bring to an exit
    SYMBOL_GOODS_13 = 13,
};

// `stone_type` when `symbol` is SYMBOL_STONE.
enum StoneType : int {
    STONE_DESTROYED = -1,
    STONE_PLAIN = 0,
    STONE_OIL = 1,
    // 2 x 2 stone_10 block, corners in this order
    STONE_10_LOWER_LEFT = 10,
    STONE_10_UPPER_LEFT = 11,
    STONE_10_UPPER_RIGHT = 12,
    STONE_10_LOWER_RIGHT = 13,
    // 2 x 2 stone_20 block, same corner order
    STONE_20_LOWER_LEFT = 20,
    STONE_20_UPPER_LEFT = 21,
    STONE_20_UPPER_RIGHT = 22,
    STONE_20_LOWER_RIGHT = 23,
    STONE_FACTORY = 30,
    STONE_CHARGE = 40,
    STONE_FIREFLY = 50,
    STONE_HARD = 60,
    STONE_MUSHROOM = 70,
    STONE_COVERING = 80,  // cell under a covering
    STONE_LOTUS = 90,
    STONE_BIG = 100,  // part of a big stone
};

// `move_type` when `symbol` is SYMBOL_MOVE_STONE.
enum MoveStoneType : int {
    MOVE_STONE = 0,
    MOVE_GHOST = 1,   // a bug
    MOVE_STATIC = 2,  // cannot be swapped
    MOVE_HARD = 3,
    MOVE_BOTTLE = 4,  // move_hp 2 empty, 1 filled
};

// `tool`, `havetool`, `charge_special`: the special piece.
enum SpecialKind : int {
    TOOL_CLEARED = -1,  // what of_clear_content leaves; like every value <= 0 it means no special
    TOOL_NONE = 0,
    TOOL_ROW = 1,
    TOOL_COL = 2,
    TOOL_ROW_OLD = 3,  // read as a row piece
    TOOL_BOMB = 4,
    TOOL_SAME = 5,  // colour bomb, on SYMBOL_HOLDER
    TOOL_FISH = 6,
    TOOL_WHEEL = 7,  // on SYMBOL_HOLDER
    TOOL_ADD_SECONDS = 8,
    TOOL_ADD_MOVES = 9,
    TOOL_TIMER_BOMB = 10,
    TOOL_EGG = 11,
    TOOL_LUCK = 12,
};

// `tool_state` of a bomb.
enum BombState : int {
    BOMB_NONE = 0,
    BOMB_ARMED = 1,
    BOMB_BLASTED = 2,  // after its first blast
    BOMB_BIG_ARMED = 3,
    BOMB_BIG_BLASTED = 4,
};

// `wind`.
enum WindState : int {
    WIND_NONE = 0,
    WIND_BROKEN = 1,    // the cell takes no hits and its content cannot move
    WIND_SPINNING = 2,  // a line, a bomb or a block blast breaks it
};

// `drop_type`, `drop_type2`: what a spawner may produce besides plain pieces.
enum DropType : int {
    DROP_NONE = 0,
    DROP_GOODS = 1,
    DROP_TIMER_BOMB = 2,
    DROP_MOVE_STONE = 3,
    DROP_CHOCOLATE = 4,
};

class Cell {
public:
    // The place: exists, jelly, carpet, jelly bear.
    int map = 1;  // 1 playable; 0 no cell; 2..5 terrain codes (5 also a chocolate machine)
    int jelly = 0;
    int footcloth = 0;
    int bear_anchor = 0;  // 1: lower-left cell of a jelly bear
    int bear_rows = 0;
    int bear_cols = 0;
    CellPos bear_origin;  // anchor of the bear covering this cell

    // Spawner.
    bool spawner = false;
    int drop_type = DROP_NONE;
    int drop_type2 = -1;
    int drop_chance = 1;   // random mode: one in N; periodic mode: moves between drops
    int drop_chance2 = -1;
    int drop_run = 0;      // periodic mode: length of a run of drops (0: single drops)
    bool drop_by_period = false;
    int drop_counter = 0;  // moves since the last periodic drop
    int drop_run_count = 0;

    // Walls, portals, exits, roads.
    bool bar_up = false;     // toward row + 1
    bool bar_left = false;   // toward column - 1
    bool bar_right = false;  // toward column + 1
    bool bar_down = false;   // toward row - 1
    std::vector<CellPos> from_cells;  // cells whose pieces this cell receives through a portal
    std::vector<CellPos> to_cells;    // cells that receive this cell's pieces
    bool exit = false;  // goods leave the board here
    bool road = false;
    bool has_from = false;  // receiving end of a portal
    bool is_from = false;   // sending end of a portal

    // The content.
    int symbol = SYMBOL_SPACE;
    int stone_type = STONE_PLAIN;
    int lotus_open = 0;  // a lotus may take its next hit
    int hp = 0;          // stone-family hit points
    bool group_marked = false;  // marked for a block or group removal
    int stone_color = -1;       // coloured stone, factory, charge stone
    int charge_special = TOOL_NONE;  // what a charge stone releases when full
    int move_hp = 0;
    int move_type = MOVE_STONE;
    int bottle_color = -1;  // -1: not filled yet
    int chocolate = 0;
    // Special kind. A cleared cell holds TOOL_CLEARED (-1): every "no special" test takes tool <= 0.
    int tool = TOOL_NONE;
    int tool_state = BOMB_NONE;
    int wheel_kind = 0;
    int wheel_arg = -1;  // -1: drawn from 1..4 when the wheel fires
    int timer_count = 0;
    bool timer_hold = true;  // skip the timer bomb's next countdown tick
    int color2 = -1;         // second colour of a two-colour piece
    int lock = 0;
    int oil = 0;
    int coin = 0;
    int wind = WIND_NONE;
    int moveoil = 0;  // oil that travels with the piece
    int havechocolate = 0;        // hidden inside a stone, chocolate or move stone
    int havetool = TOOL_NONE;     // hidden inside a stone, chocolate or move stone
    std::string haveobstacle = "0";  // hidden obstacle letter; "0" nothing
    int collect_type = 0;            // collect-target class 0..9
    int last_drop_color = -1;        // colour the spawner here produced last

    // Covering.
    int covered = 0;
    int covering_color = 0;
    int covering_need = 0;
    int covering_rows = 0;
    int covering_cols = 0;
    int covering_row = -1;
    int covering_col = -1;
    int covering_anchor = 0;

    // Big stone: designs 1..4 are 2 x 2, 5..8 are 3 x 3; the anchor is the lower-left cell.
    int bigstone = 0;
    int bigstone_hp = 0;  // kept on the anchor
    int bigstone_rows = 0;
    int bigstone_cols = 0;
    int bigstone_row = -1;
    int bigstone_col = -1;
    int bigstone_anchor = 0;

    // Round flags of bombs and specials.
    bool clearable = true;         // false while a bomb waits for its second blast
    bool big_blast_done = false;   // a big bomb here made its first blast
    bool blasted_once = false;     // the special here goes off in the next match pass
    bool no_second_blast = false;  // a combination consumes the bomb at once
    bool in_motion = false;        // refreshed each frame by the board

    // Normalisation: every field in range, nothing the content does not use, specials on the right
    // symbol. Colour codes 6 and 7 become rand() % color_count (a count outside 1..6 uses 6).
    void of_format(int color_count = 6);

    // Applies one hit; true when it counted.
    bool do_hit(ClearCause cause);
    // Applies the record's causes in order, layer by layer; true when any hit counted.
    bool do_clear(const ClearRecord& record);
    // The cause that reaches the piece itself once lock and oil have taken theirs, or CAUSE_NONE.
    ClearCause of_get_hit_on_symbol(const ClearRecord& record) const;
    // The cause that hits the lock layer, or CAUSE_NONE.
    ClearCause of_get_hit_on_lock(const ClearRecord& record) const;
    // Makes this a piece of colour (0..8) with that special; colour bombs and wheels go on the holder.
    bool of_set_tool(int color, int kind);
    // Called on a spawner: the special drop it produces this time, or null when it produces none, in
    // which case the refill goes on with a plain piece. Draws rand() and advances the periodic counters.
    std::unique_ptr<Cell> of_create_by_new_type(int color_count, int timer_moves, bool allow_goods_12,
                                                bool allow_goods_13, bool force_goods_12, bool force_goods_13);

    // A colour piece's kind (or a colour), 0..7.
    static bool is_color_kind(int symbol) { return symbol >= 0 && symbol <= SYMBOL_RANDOM_B; }
    // A piece's kind: a colour, or the holder of a colour bomb or wheel, 0..8.
    static bool is_piece_kind(int symbol) { return symbol >= 0 && symbol <= SYMBOL_HOLDER; }

    // Yes/no tests; playable means map is 1.
    bool can_move() const;
    bool can_move_free() const;  // can_move without looking at walls
    bool is_stuck() const;       // nothing can fall out of the cell
    bool can_exchange() const;   // the player may swap or tap it
    // A piece in other may move into this cell: direction 1 from above, 2 from the upper left, any
    // other value from the upper right.
    bool can_pass(const Cell& other, int direction) const;
    bool can_clear() const;
    bool is_basic_tool() const;  // row, column, bomb or fish on a colour piece
    bool is_line_tool() const;
    bool is_plain() const;
    bool is_plain_or_space() const;
    bool is_space() const;
    bool is_goods() const;
    bool is_lotus() const;
    bool is_bigstone() const;
    bool is_firefly() const;
    bool is_mushroom() const;
    bool is_stone_10() const;
    bool is_stone_20() const;
    bool is_factory_color(int color) const;
    bool is_bottle() const;
    bool is_ghost() const;

    // Value queries.
    int of_get_color() const;  // the piece colour 0..7, or -1
    int of_get_tool() const;   // the special of a piece or holder, 0 for none
    // Coins a cleared special yields: 1 with chance 1/2 for the specials 1, 2, 4..7; draws rand().
    int of_get_rand_coin() const;
    // Swaps symbol and color2 of a two-colour piece.
    bool do_color2();

    // Content changes.
    bool of_clear_content();
    // Copies the content group (what moves with a piece); the place fields stay.
    static void of_copy_dynamic(const Cell* from, Cell* to);
    // Copies everything except the portal lists, the covering fields and in_motion.
    static void of_copy_all(const Cell* from, Cell* to);
    std::unique_ptr<Cell> of_clone() const;
    // Swaps the contents of two cells; false when either is null.
    static bool do_exchange(Cell* a, Cell* b);

    // Sprite-frame names; "" means no picture.
    std::string of_get_tex_file_symbol(bool plain_face) const;
    std::string of_get_tex_file_tool() const;  // the special while it is swapped
    std::string of_get_tex_file_overlay() const;
    std::string of_get_tool_name() const;  // effect name of a special, without ".png"

private:
    bool is_playable() const { return map == 1; }
    bool is_walled_in() const { return bar_up && bar_left && bar_right && bar_down; }
    bool holds_movable() const;
    // The fields that of_copy_all leaves in place.
    static void copy_position_fields(const Cell& from, Cell& to);

    void format_clamp_place();
    void format_clamp_stone();
    void format_clamp_content();
    void format_clear_unused();
    void format_tie_tool_to_symbol();
    void format_pick_colors(int color_count);
    void format_drop_jelly();

    bool hit_wind_sweep();
    bool hit_layers(ClearCause cause);
    bool hit_content(ClearCause cause);
    bool hit_piece();
    bool hit_stone(ClearCause cause);
    bool hit_move_stone(ClearCause cause);
    bool hit_empty(ClearCause cause);
    void remove_stone();

    int choose_drop_by_chance(bool force_goods_12, bool force_goods_13);
    int choose_drop_by_period();

    std::string stone_picture() const;
    std::string move_stone_picture() const;
};

// The tests the falls ask of every cell in every frame, kept here to be inlined.
inline bool Cell::holds_movable() const {
    return is_playable() && lock == 0 && oil == 0 && symbol >= 0 && symbol != SYMBOL_STONE &&
           symbol != SYMBOL_CHOCOLATE && wind == WIND_NONE;
}

inline bool Cell::can_move() const {
    return holds_movable() && !is_walled_in();
}

inline bool Cell::can_pass(const Cell& other, int direction) const {
    if (!other.can_move()) {
        return false;
    }
    if (direction == 1) {
        return !other.bar_down && !bar_up;
    }
    if (direction == 2) {
        return (!other.bar_right && !bar_up) || (!other.bar_down && !bar_left);
    }
    return (!other.bar_left && !bar_up) || (!other.bar_down && !bar_right);
}

inline bool Cell::is_space() const {
    return is_playable() && wind == WIND_NONE && symbol < 0;
}
