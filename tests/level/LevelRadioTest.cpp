/*
 * Checks the random rules that decide what a newly made piece becomes. block() writes the ratios
 * as keys, LevelRadio parses them, and one of three builders, for refills, eggs or luck, rolls a
 * cell from them. Ratios of 1 remove chance and reveal which rules a builder applies and which
 * wins. Comparing with the plain rand() sequence reveals how many numbers are drawn and in what
 * order, so the order of rolls in LevelRadio is part of what is tested. The remaining tests cover
 * colour bags, weight texts and number parsing.
 */
#include "level/LevelRadio.h"

#include "common/PF.h"
#include "level/Cell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string block(const std::vector<std::pair<std::string, std::string>>& keys) {
    std::string text;
    for (const auto& [key, value] : keys) {
        text += PF::create_key(key, value);
    }
    return text;
}

// Returns the numbers that rand() gives after this seed. Taking them moves the generator on, so a
// test has to seed again before it builds the cell it compares.
std::vector<int> firstDraws(unsigned seed, int count) {
    std::srand(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(std::rand());
    }
    return draws;
}

enum Builder { REFILL, EGG, LUCK };

// Gives the three builders one signature. The moves left and the two goods permissions reach the
// refill builder alone; the other two take just the colour count.
std::unique_ptr<Cell> build(const LevelRadio& radio, Builder builder, int colors, int moves_left = 100,
                            bool goods_12 = false, bool goods_13 = false) {
    switch (builder) {
    case EGG: return radio.of_create_cell_by_tool_11(colors);
    case LUCK: return radio.of_create_cell_by_tool_12(colors);
    default: return radio.of_create_cell_by_new(colors, moves_left, goods_12, goods_13);
    }
}

// Marks an expected symbol as any colour of the board, because the colour is still drawn when
// every other field is certain.
constexpr int ANY_COLOR = -100;

// What a builder must produce whatever the seed: the fields its ratios of 1 decide.
struct Outcome {
    int symbol = ANY_COLOR;
    int tool = TOOL_NONE;
    int tool_state = BOMB_NONE;
    int timer_count = 0;
    int hp = 0;
    int chocolate = 0;
    int move_type = MOVE_STONE;
    int move_hp = 0;
    int lock = 0;
    int oil = 0;
    int coin = 0;
};

// Starts from a plain piece and lets the lambda change it, which keeps each table entry down to
// its differences.
Outcome outcome(const std::function<void(Outcome&)>& setup) {
    Outcome expected;
    setup(expected);
    return expected;
}

struct SureCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> ratios;
    Builder builder;
    Outcome expected;
    bool goods_12 = false;
    bool goods_13 = false;
};

TEST(LevelRadioRolls, RatiosOfOneAlwaysHitAndTheLastHitWins) {
    // When several ratios hit, the order of the rolls decides, so these entries fix that order.
    // The refill rolls the bottle after the hard move stone and the egg does the reverse: the same
    // two keys give a bottle in one and a hard stone in the other. Chocolate clears a special
    // rolled before it, and goods come out without the coin that was also sure to hit.
    const SureCase cases[] = {
        {"no keys: a plain piece", {}, REFILL, {}},
        {"later special wins", {{"radio_tool_1", "1"}, {"radio_tool_2", "1"}}, REFILL,
         outcome([](Outcome& o) { o.tool = TOOL_COL; })},
        {"bomb is armed", {{"radio_tool_4", "1"}}, REFILL,
         outcome([](Outcome& o) { o.tool = TOOL_BOMB; o.tool_state = BOMB_ARMED; })},
        {"colour bomb sits on the holder", {{"radio_tool_5", "1"}}, REFILL,
         outcome([](Outcome& o) { o.symbol = SYMBOL_HOLDER; o.tool = TOOL_SAME; })},
        {"chocolate drops the special", {{"radio_tool_1", "1"}, {"radio_chocolate_1", "1"}}, REFILL,
         outcome([](Outcome& o) { o.symbol = SYMBOL_CHOCOLATE; o.chocolate = 1; })},
        {"timer bombs come after specials", {{"radio_tool_6", "1"}, {"radio_bomb_timer_9", "1"}}, REFILL,
         outcome([](Outcome& o) { o.tool = TOOL_TIMER_BOMB; o.timer_count = 9; })},
        {"last timer wins", {{"radio_bomb_timer_5", "1"}, {"radio_bomb_timer_30", "1"}}, REFILL,
         outcome([](Outcome& o) { o.tool = TOOL_TIMER_BOMB; o.timer_count = 30; })},
        {"hard move stone after move stone", {{"radio_move_stone_3", "1"}, {"radio_hard_move_stone_1", "1"}},
         REFILL, outcome([](Outcome& o) { o.symbol = SYMBOL_MOVE_STONE; o.move_type = MOVE_HARD; o.move_hp = 1; })},
        {"refill: bottle after hard move stone", {{"radio_hard_move_stone_2", "1"}, {"radio_bottle", "1"}},
         REFILL, outcome([](Outcome& o) { o.symbol = SYMBOL_MOVE_STONE; o.move_type = MOVE_BOTTLE; o.move_hp = 2; })},
        {"egg: hard move stone after bottle", {{"radio_hard_move_stone_2", "1"}, {"radio_bottle", "1"}}, EGG,
         outcome([](Outcome& o) { o.symbol = SYMBOL_MOVE_STONE; o.move_type = MOVE_HARD; o.move_hp = 2; })},
        {"refill reads no stones or locks", {{"radio_stone_2", "1"}, {"radio_lock_1", "1"}, {"radio_oil_2", "1"}},
         REFILL, {}},
        {"egg makes stones", {{"radio_stone_1", "1"}, {"radio_stone_4", "1"}}, EGG,
         outcome([](Outcome& o) { o.symbol = SYMBOL_STONE; o.hp = 4; })},
        {"egg makes locks and oil", {{"radio_lock_2", "1"}, {"radio_oil_1", "1"}}, EGG,
         outcome([](Outcome& o) { o.lock = 2; o.oil = 1; })},
        {"coins", {{"radio_coin_1", "1"}, {"radio_coin_2", "1"}}, REFILL, outcome([](Outcome& o) { o.coin = 2; })},
        {"refill makes eggs", {{"radio_tool_11", "1"}}, REFILL, outcome([](Outcome& o) { o.tool = TOOL_EGG; })},
        {"egg makes no egg", {{"radio_tool_11", "1"}}, EGG, {}},
        {"egg makes luck", {{"radio_tool_12", "1"}}, EGG, outcome([](Outcome& o) { o.tool = TOOL_LUCK; })},
        {"luck makes no luck", {{"radio_tool_12", "1"}}, LUCK, {}},
        {"goods only where allowed", {{"radio_fruit_12", "1"}}, REFILL, {}},
        {"goods 12", {{"radio_fruit_12", "1"}, {"radio_coin_1", "1"}}, REFILL,
         outcome([](Outcome& o) { o.symbol = SYMBOL_GOODS_12; }), true, false},
        {"goods 13 after goods 12", {{"radio_fruit_12", "1"}, {"radio_fruit_13", "1"}}, REFILL,
         outcome([](Outcome& o) { o.symbol = SYMBOL_GOODS_13; }), true, true},
    };
    for (const SureCase& test : cases) {
        const LevelRadio radio(block(test.ratios), 5);
        // Twenty seeds vary the numbers drawn; the same radio serves them all, and a sure outcome
        // must not depend on any of them.
        for (unsigned seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(std::string(test.name) + ", seed " + std::to_string(seed));
            std::srand(seed);
            const auto cell = build(radio, test.builder, 5, 100, test.goods_12, test.goods_13);
            ASSERT_NE(cell, nullptr);
            const Outcome& e = test.expected;
            // The colour is drawn even with sure ratios, so it can only be held to the board's
            // range of 0 to 4.
            if (e.symbol == ANY_COLOR) {
                EXPECT_GE(cell->symbol, 0);
                EXPECT_LT(cell->symbol, 5);
            } else {
                EXPECT_EQ(cell->symbol, e.symbol);
            }
            EXPECT_EQ(cell->tool, e.tool);
            EXPECT_EQ(cell->tool_state, e.tool_state);
            EXPECT_EQ(cell->timer_count, e.timer_count);
            EXPECT_EQ(cell->hp, e.hp);
            EXPECT_EQ(cell->chocolate, e.chocolate);
            EXPECT_EQ(cell->move_type, e.move_type);
            EXPECT_EQ(cell->move_hp, e.move_hp);
            EXPECT_EQ(cell->lock, e.lock);
            EXPECT_EQ(cell->oil, e.oil);
            EXPECT_EQ(cell->coin, e.coin);
            // No case sets radio_color2, so a second colour here would mean that one was handed
            // out without its ratio.
            EXPECT_EQ(cell->color2, -1);
        }
    }
}

TEST(LevelRadioRolls, LuckNeverMakesAnObstacle) {
    std::vector<std::pair<std::string, std::string>> everything;
    // Every listed ratio is a sure hit, so whatever is missing from the cell was left out by the
    // luck builder itself and not by chance.
    for (const char* key :
         {"radio_stone_1", "radio_chocolate_2", "radio_move_stone_1", "radio_hard_move_stone_5", "radio_bottle",
          "radio_bomb_timer_7", "radio_color2", "radio_lock_2", "radio_oil_2", "radio_coin_1", "radio_tool_1",
          "radio_tool_9", "radio_tool_11", "radio_tool_12"}) {
        everything.emplace_back(key, "1");
    }
    const LevelRadio radio(block(everything), 4);
    std::srand(3);
    const auto cell = radio.of_create_cell_by_tool_12(4);
    EXPECT_GE(cell->symbol, 0);
    EXPECT_LT(cell->symbol, 4);
    // radio_tool_9 is the last special in the list that luck can roll: 11 and 12 are skipped,
    // otherwise one of them would have replaced it.
    EXPECT_EQ(cell->tool, TOOL_ADD_MOVES);
    EXPECT_EQ(cell->coin, 1);
    EXPECT_EQ(cell->color2, -1);
    EXPECT_EQ(cell->timer_count + cell->lock + cell->oil + cell->hp + cell->move_hp + cell->chocolate, 0);
}

// Off ratios draw nothing, so each case pins exactly how many numbers a build takes.
TEST(LevelRadioRolls, OnlyRatiosAboveZeroDraw) {
    // draws is the number of random values that one build must use up. The colour pair always
    // costs 2, each live ratio the builder looks at costs 1, and a colour bag costs 2 more.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> ratios;
        Builder builder;
        int draws;
    };
    const Case cases[] = {
        {"colour pair only", {}, REFILL, 2},
        {"off and negative ratios", {{"radio_tool_1", "0"}, {"radio_coin_1", "-5"}}, REFILL, 2},
        {"one live ratio", {{"radio_tool_1", "7"}}, REFILL, 3},
        {"bag adds two draws", {{"color_weight", "1:1:1:1"}}, REFILL, 4},
        {"goods not allowed", {{"radio_fruit_12", "1"}}, REFILL, 2},
        {"refill ignores locks", {{"radio_lock_1", "1"}}, REFILL, 2},
        {"egg rolls locks", {{"radio_lock_1", "1"}}, EGG, 3},
        {"luck ignores stones", {{"radio_stone_1", "1"}, {"radio_coin_2", "3"}}, LUCK, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const LevelRadio radio(block(test.ratios), 4);
        const std::vector<int> draws = firstDraws(11, 10);
        std::srand(11);
        build(radio, test.builder, 4, 20);
        // The next number tells how many were taken: after 3 draws, rand() has to return draws[3],
        // the fourth of the sequence. One roll too many or too few shifts the result to a
        // neighbour.
        EXPECT_EQ(std::rand(), draws[test.draws]);
    }
}

TEST(LevelRadioColors, FallbackPairThenBagDrawsInOrder) {
    const std::vector<int> draws = firstDraws(5, 6);

    const LevelRadio plain(block({{"radio_color2", "1"}}), 5);
    std::srand(5);
    auto cell = plain.of_create_cell_by_new(5, 20, false, false);
    const int color = draws[0] % 5;
    // The second colour is drawn from one value fewer and steps aside when it meets the first.
    // With colour 2, a draw of 2 becomes 3; the draw is at most 3, so the step stays within 5
    // colours.
    const int draw = draws[1] % 4;
    EXPECT_EQ(cell->symbol, color);
    EXPECT_EQ(cell->color2, draw == color ? color + 1 : draw);

    const LevelRadio weighted(block({{"radio_color2", "1"}, {"color_weight", "1:2:3:4:5"}}), 5);
    // Each colour appears as often as its weight says, so a uniform pick from the 15 entries
    // follows the weights: colour 4 comes up in 5 of 15.
    const std::vector<int> bag = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4};
    ASSERT_EQ(weighted.color_weight, bag);
    std::srand(5);
    cell = weighted.of_create_cell_by_new(5, 20, false, false);
    // The fallback pair has already used draws[0] and draws[1], even though the bag replaces its
    // result. The bag starts with draws[2].
    const int picked = bag[draws[2] % bag.size()];
    std::vector<int> others;
    // The second colour is picked evenly from the remaining colours in rising order, without
    // regard to their weights.
    for (int c = 0; c < 5; ++c) {
        if (c != picked) {
            others.push_back(c);
        }
    }
    EXPECT_EQ(cell->symbol, picked);
    EXPECT_EQ(cell->color2, others[draws[3] % others.size()]);
}

TEST(LevelRadioColors, NoKeysGiveEveryColourAndNothingElse) {
    const LevelRadio radio("", 4);
    std::srand(17);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Both goods are permitted here, yet with their ratios unset the symbol must stay one of
        // the four colours.
        const auto cell = radio.of_create_cell_by_new(4, 20, true, true);
        seen.insert(cell->symbol);
        EXPECT_EQ(cell->tool + cell->coin + cell->lock, 0);
        EXPECT_EQ(cell->color2, -1);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST(LevelRadioColors, HeavyWeightAlwaysWinsAndTheSecondColourDiffers) {
    // A single non-zero weight fills the bag with colour 0 alone. The second colour still reaches
    // 1 to 5, whose weights are 0, because it does not come from the bag.
    const LevelRadio radio(block({{"color_weight", "10:0:0:0:0:0"}, {"radio_color2", "1"}}), 6);
    std::srand(23);
    std::set<int> seconds;
    for (int i = 0; i < 200; ++i) {
        // 11 moves left is the lowest count that still uses the main bag.
        const auto cell = radio.of_create_cell_by_new(6, 11, false, false);
        EXPECT_EQ(cell->symbol, 0);
        seconds.insert(cell->color2);
    }
    EXPECT_EQ(seconds, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(LevelRadioColors, MovesLeftChooseTheBag) {
    // One colour per bag, so the colour tells which bag was used; -1 means none.
    struct Case {
        int moves_left;
        bool tail_5;
        bool tail_10;
        bool main;
        int color_count;
        int expected;
    };
    // From 1 to 5 moves the first bag present is taken in the order tail_5, tail_10, main; from 6
    // to 10 the search starts at tail_10. Above 10 the main bag is the only choice, so an empty
    // one gives no colour at 50 moves even though both tails are set. Without moves left, or with
    // 2 colours, nothing is picked either.
    const Case cases[] = {
        {3, true, true, true, 6, 2},     {3, false, true, true, 6, 1},    {5, true, true, true, 6, 2},
        {6, true, true, true, 6, 1},     {10, true, true, true, 6, 1},    {11, true, true, true, 6, 0},
        {100, true, true, true, 6, 0},   {3, false, false, true, 6, 0},   {0, true, true, true, 6, -1},
        {-2, true, true, true, 6, -1},   {50, true, true, false, 6, -1},  {3, true, true, true, 2, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("moves left " + std::to_string(test.moves_left));
        // The bags are replaced by hand after construction, which tests the choice between them
        // without relying on the parser.
        LevelRadio radio("", test.color_count);
        radio.color_weight = test.main ? std::vector<int>{0} : std::vector<int>{};
        radio.color_weight_tail_10 = test.tail_10 ? std::vector<int>{1} : std::vector<int>{};
        radio.color_weight_tail_5 = test.tail_5 ? std::vector<int>{2} : std::vector<int>{};
        int color = -1;
        int second = -1;
        radio.of_get_rand_colors(test.color_count, test.moves_left, color, second);
        EXPECT_EQ(color, test.expected);
        if (test.expected < 0) {
            // Without a bag neither output is written, so both keep the -1 they came in with.
            EXPECT_EQ(second, -1);
        } else {
            EXPECT_NE(second, color);
        }
    }
}

TEST(LevelRadioColors, EggAndLuckUseOnlyTheMainBag) {
    const LevelRadio radio(
        block({{"color_weight", "9:0:0:0:0:0"}, {"color_weight_tail_5", "0:0:0:0:0:9"},
               {"color_weight_tail_10", "0:0:0:0:9:0"}}),
        6);
    std::srand(2);
    // Three moves left select the tail_5 bag and eight the tail_10 bag, each filled with a single
    // colour. The egg and luck builders receive no move count and stay with colour 0 of the main
    // bag.
    EXPECT_EQ(radio.of_create_cell_by_new(6, 3, false, false)->symbol, 5);
    EXPECT_EQ(radio.of_create_cell_by_new(6, 8, false, false)->symbol, 4);
    EXPECT_EQ(radio.of_create_cell_by_tool_11(6)->symbol, 0);
    EXPECT_EQ(radio.of_create_cell_by_tool_12(6)->symbol, 0);
}

TEST(LevelRadioColors, WeightTextsExpandIntoBags) {
    struct Case {
        const char* text;
        int color_count;
        std::vector<int> bag;
    };
    // A bag needs a text of more than the 5 characters of 1:1:1 and enough weights, which 100:200
    // lacks. Weights beyond the colour count are ignored, and so are those after the sixth, even
    // with 8 colours. Unreadable and negative weights count as 0.
    const Case cases[] = {
        {"1:1:1", 6, {}},  // too short
        {"1:1:1:1", 4, {0, 1, 2, 3}},
        {"1:1:1:1:9:9", 4, {0, 1, 2, 3}},
        {"2:0:1:0:0:0", 6, {0, 0, 2}},
        {"3:x:2:-4", 4, {0, 0, 0, 2, 2}},
        {"100:200", 6, {}},  // long enough, but two weights
        {"1:1:1:1:1:1:1:1", 8, {0, 1, 2, 3, 4, 5}},
        {"1:1:1:1", 0, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        // The old contents must be gone afterwards, also in the cases that end with an empty bag.
        std::vector<int> bag = {9, 9};
        LevelRadio::of_parse_weight_data(bag, test.text, test.color_count);
        EXPECT_EQ(bag, test.bag);
    }
}

TEST(LevelRadioColors, HugeWeightsAreCappedAtAThousand) {
    std::vector<int> bag;
    LevelRadio::of_parse_weight_data(bag, "1000000000:1:99999999999999:1", 4);
    // Two capped weights and two single ones make 1000 + 1 + 1000 + 1 entries. Colour 0 ends at
    // index 999, colour 1 holds index 1000, and colour 2 begins at 1001. The third weight is too
    // large for an int and must still end at the cap.
    ASSERT_EQ(bag.size(), 2002u);
    EXPECT_EQ(bag[999], 0);
    EXPECT_EQ(bag[1000], 1);
    EXPECT_EQ(bag[1001], 2);
    EXPECT_EQ(bag.back(), 3);
}

TEST(LevelRadioReading, DefaultsAndNumberTexts) {
    // Missing keys keep their defaults, which differ by kind: 20 for the timer base, -1 for a
    // colour ratio and 0 for a special.
    const LevelRadio empty("", 6);
    EXPECT_EQ(empty.bomb_timer_base_number, 20);
    EXPECT_EQ(empty.radio_color_3, -1);
    EXPECT_EQ(empty.radio_tool_12, 0);
    EXPECT_TRUE(empty.color_weight.empty());

    // Numbers are read from the front: blanks are skipped and reading stops at the first other
    // character, so " 12x" gives 12 and "abc" gives 0.
    const LevelRadio radio(block({{"radio_tool_6", " 12x"},
                                  {"radio_fruit_13", "-3"},
                                  {"radio_bottle", "abc"},
                                  {"bomb_timer_base_number", "15"},
                                  {"radio_color_2", " 4 \r\n"},
                                  {"radio_color_5", "\r\n"},
                                  {"color_weight", "1 : 1 :1:1"}}),
                           4);
    EXPECT_EQ(radio.radio_tool_6, 12);
    EXPECT_EQ(radio.radio_fruit_13, -3);
    EXPECT_EQ(radio.radio_bottle, 0);
    EXPECT_EQ(radio.bomb_timer_base_number, 15);
    EXPECT_EQ(radio.radio_color_2, 4);
    EXPECT_EQ(radio.radio_color_5, -1);  // only blanks: stays unset
    EXPECT_EQ(radio.color_weight, (std::vector<int>{0, 1, 2, 3}));

    // A key that is present but holds no number gives 0; the default of 20 applies when the key is
    // absent.
    EXPECT_EQ(LevelRadio(block({{"bomb_timer_base_number", "none"}}), 6).bomb_timer_base_number, 0);
}

}  // namespace
