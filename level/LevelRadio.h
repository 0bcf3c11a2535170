#pragma once
// One level's random-content settings for new cells: obstacle, special and extra ratios, and the
// colour-weight bags; builds the cells that the refill, a broken egg and a broken luck piece get.

#include <memory>
#include <string>
#include <vector>

class Cell;

class LevelRadio {
public:
    // Every ratio is named after its key in the level text. A ratio N above 0 is a chance of one in
    // N (rand() % N == 0, so 1 always hits); 0 or below is off and draws nothing.
    int radio_map_none = 0;
    int radio_jelly_1 = 0, radio_jelly_2 = 0, radio_jelly_3 = 0, radio_jelly_4 = 0, radio_jelly_5 = 0;
    int radio_stone_1 = 0, radio_stone_2 = 0, radio_stone_3 = 0, radio_stone_4 = 0, radio_stone_5 = 0;
    int radio_chocolate_1 = 0, radio_chocolate_2 = 0;
    int radio_move_stone_1 = 0, radio_move_stone_2 = 0, radio_move_stone_3 = 0, radio_move_stone_4 = 0,
        radio_move_stone_5 = 0;
    int radio_hard_move_stone_1 = 0, radio_hard_move_stone_2 = 0, radio_hard_move_stone_3 = 0,
        radio_hard_move_stone_4 = 0, radio_hard_move_stone_5 = 0;
    int radio_bottle = 0;
    int radio_bomb_timer_5 = 0, radio_bomb_timer_7 = 0, radio_bomb_timer_9 = 0, radio_bomb_timer_12 = 0,
        radio_bomb_timer_15 = 0, radio_bomb_timer_20 = 0, radio_bomb_timer_30 = 0;
    int radio_color2 = 0;
    int radio_lock_1 = 0, radio_lock_2 = 0;
    int radio_oil_1 = 0, radio_oil_2 = 0;
    int radio_coin_1 = 0, radio_coin_2 = 0;
    int radio_tool_1 = 0, radio_tool_2 = 0, radio_tool_4 = 0, radio_tool_5 = 0, radio_tool_6 = 0,
        radio_tool_7 = 0, radio_tool_8 = 0, radio_tool_9 = 0, radio_tool_11 = 0, radio_tool_12 = 0;
    int radio_fruit_12 = 0, radio_fruit_13 = 0;
    int bomb_timer_base_number = 20;  // count of a timer bomb that a spawn cell drops itself
    int radio_color_0 = -1, radio_color_1 = -1, radio_color_2 = -1, radio_color_3 = -1, radio_color_4 = -1,
        radio_color_5 = -1, radio_color_6 = -1, radio_color_7 = -1;

    // Colour bags: each colour index appears as often as its weight. The tail bags apply only with
    // 1..5 and 1..10 moves left.
    std::vector<int> color_weight;
    std::vector<int> color_weight_tail_5;
    std::vector<int> color_weight_tail_10;

    // block: the tag text of one ratio block of the level ("" gives every ratio off).
    LevelRadio(const std::string& block, int color_count);

    // Reads every key of the block; the bags are expanded for color_count colours.
    void of_init(const std::string& block, int color_count);

    // Refills bag from a weight text such as "3:1:1:1": colour i appears weight(i) times, each
    // weight taken as 0..1000. Texts shorter than 7 characters or with fewer than 3 weights leave it
    // empty.
    static void of_parse_weight_data(std::vector<int>& bag, const std::string& text, int color_count);

    // Replaces both colours from the bag that fits the moves left, or leaves both as they are when no
    // bag applies (fewer than 3 colours, no moves left, or the bag is empty).
    void of_get_rand_colors(int color_count, int moves_left, int& color, int& color2) const;

    // The builders answer a new cell, never null; the caller owns it.
    // The refill's new cell; moves_left is 100 on a level without a move limit. Goods are rolled only
    // where allowed.
    std::unique_ptr<Cell> of_create_cell_by_new(int color_count, int moves_left, bool allow_goods_12,
                                                bool allow_goods_13) const;
    // The content of a cell whose egg piece broke.
    std::unique_ptr<Cell> of_create_cell_by_tool_11(int color_count) const;
    // The content of a cell whose luck piece broke: a colour, a special and a coin, never an obstacle.
    std::unique_ptr<Cell> of_create_cell_by_tool_12(int color_count) const;
};
