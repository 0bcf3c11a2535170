#pragma once
// The parsers of a level text's sections: each reads one section into the cells and fields of a
// LevelScreen. Short-lived: LevelScreen makes one while it reads a block.

#include "level/LevelScreen.h"

#include <functional>
#include <string>
#include <vector>

class LevelLoader {
public:
    // Most codes a spawn queue keeps; the rest of a longer record is dropped.
    static constexpr std::size_t MAX_SPAWN_QUEUE = 1000;

    // Fills screen, which it does not own; copies its row and column counts.
    explicit LevelLoader(LevelScreen& screen_value);

    // Layout sections.
    void load_s_map(std::string text);
    void load_s_map_top_half(std::string text);
    void load_s_jelly(std::string text);
    void load_s_new(std::string text);
    void load_s_from(std::string text);
    void load_s_exit(std::string text);
    void load_s_bar(std::string text);
    void load_s_road(std::string text);
    // Runs after normalisation: saves each covered cell's content into covered_cells.
    void load_s_covering(std::string text);

    // Content sections.
    void load_d_symbol(std::string text);
    void load_d_tool(std::string text);
    void load_d_bomb_timer(std::string text);
    void load_d_color2(std::string text);
    void load_d_haveobstacle(std::string text);

    // A content section of one digit per cell, read into one field of every cell.
    struct DigitGrid {
        const char* section;  // its key in the level text
        int Cell::*field;
    };
    static constexpr DigitGrid kDigitGrids[] = {
        {"lock", &Cell::lock},         {"oil", &Cell::oil},
        {"coin", &Cell::coin},         {"wind", &Cell::wind},
        {"moveoil", &Cell::moveoil},   {"havechocolate", &Cell::havechocolate},
        {"havetool", &Cell::havetool}, {"collect_type", &Cell::collect_type},
    };
    // Reads one digit-grid section; a grid shorter than its minimum is not read at all, and the cells keep
    // what they hold.
    void load_d_digits(const std::string& text, int Cell::*field);

    // Obstacle sections; none of them touches a cell of a 2 x 2 stone block.
    // auto_move is "true" or "false"; with "true" the critters shift at random.
    void load_d_jelly_bear(std::string text, std::string auto_move);
    void of_set_bear_origins();
    void load_d_factory_symbol(std::string text);
    void load_d_charge_need_color(std::string text, std::string tool_text);
    void load_d_stone_0_color(std::string text);
    void load_d_firefly(std::string text);
    void load_d_mushroom(std::string text);
    void load_d_hardstone(std::string text);
    void load_d_move_static_stone(std::string text);
    void load_d_hard_move_stone(std::string text);
    void load_d_footcloth(std::string text);
    void load_s_lotus(std::string text);
    void load_d_bigstone(std::string text);

    // Spawn tables: replaces the queue of every cell that a record names.
    void of_load_data_new(std::string text, LevelScreen::SpawnQueues& queues);
    // Expands every REPEAT(n:text) of one record in place; a malformed macro expands to nothing.
    static void of_load_data_new_replace_repeat(std::string& line);

    // Tutorial sections.
    void load_help_screen(std::string text);
    void load_help_points(std::string text);
    void load_help_magic_points(std::string text);

    // Turns one layer of a map-editor (TMX) text into the text of the level section of that name; out
    // is left unchanged when the layer is missing or too short.
    static void parse_tmx_standard1(std::string& out, const std::string& layer_name, const std::string& tmx);

    int row_count;
    int column_count;
    LevelScreen* screen;  // not owned

private:
    using CellVisit = std::function<void(Cell& cell, int row, int col)>;

    Cell& cell(int row, int col) { return *screen->cells[row][col]; }
    bool is_inside(int row, int col) const;
    bool is_free_for_obstacle(int row, int col);
    // Visits every cell, rows from 0 and columns from the left.
    void for_each_cell(const CellVisit& visit);
    // Reads a digit grid (one character per cell) and hands each value to set.
    void read_digits(const std::string& text, const std::function<void(Cell&, int)>& set);
    PF::Matrix<std::string> read_characters(const std::string& text, const std::string& default_value) const;

    void decode_symbol(int row, int col, const std::string& text);
    void decode_stone_code(Cell& target, int row, int col, int code);
    void decode_chocolate_code(Cell& target, int row, int col, int code);
    void decode_move_code(Cell& target, int row, int col, int code);
    void give_random_color(int row, int col);
    void join_stone_blocks();

    void place_bears(const PF::Matrix<std::string>& grid, PF::Matrix<bool>& occupied);
    void shift_bears(PF::Matrix<bool>& occupied);
    bool is_free_rect(const PF::Matrix<bool>& occupied, int row, int col, int rows, int cols) const;
    void mark_rect(PF::Matrix<bool>& occupied, int row, int col, int rows, int cols, bool value) const;

    // Places a single-value obstacle on every playable cell outside a stone block whose value lies in
    // low..high (value of a character: its digit, or the value the section gives a letter).
    void place_single_obstacles(const std::string& text, int low, int high,
                                const std::function<int(const std::string&)>& value_of,
                                const std::function<void(Cell&, int)>& place);
    bool fits_bigstone(int row, int col, int size);

    void cover_cell(int row, int col, int anchor_row, int anchor_col);
    int spawn_code(const std::string& token) const;
};
