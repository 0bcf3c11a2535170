/*
 * Tests two jobs of a board cell: of_format, which brings the loaded fields into range and clears
 * those that don't fit the cell's content, and of_create_by_new_type, by which a spawner makes a
 * new cell or answers null. The format tests set fields in a lambda, send the cell through
 * formatted and look at what is left. Tests with random results seed std::rand, draw the expected
 * value themselves, then seed again and let the cell draw. They therefore depend on the number and
 * order of the cell's draws, and one extra std::rand call in the cell can break them.
 */
#include "level/Cell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Applies setup to a default cell, so fields that a case doesn't name keep their defaults, and
// then formats it. color_count is the number of colours that a random colour code is drawn from.
Cell formatted(const std::function<void(Cell&)>& setup, int color_count = 6) {
    Cell cell;
    setup(cell);
    cell.of_format(color_count);
    return cell;
}

TEST(CellFormat, ClampsEveryRangedField) {
    // Map 9 is cut to 5, which is no playable cell, so symbol 20 ends as SYMBOL_SPACE and jelly 9
    // as 0. The limits of jelly and other fields that need a playable cell are therefore checked
    // on the piece below, which keeps its default map.
    const Cell high = formatted([](Cell& c) {
        c.map = 9;
        c.jelly = 9;
        c.footcloth = 3;
        c.covered = 4;
        c.covering_color = 12;
        c.covering_need = 999;
        c.covering_rows = 40;
        c.covering_row = 40;
        c.bigstone = 12;
        c.bigstone_hp = 40;
        c.bigstone_col = 40;
        c.drop_type = 9;
        c.drop_type2 = 9;
        c.drop_chance = 20000;
        c.symbol = 20;
        c.bear_rows = 10;
        c.charge_special = 9;
    });
    EXPECT_EQ(high.map, 5);
    EXPECT_EQ(high.covered, 1);
    EXPECT_EQ(high.covering_color, 7);
    EXPECT_EQ(high.covering_need, 300);
    EXPECT_EQ(high.covering_rows, 20);
    EXPECT_EQ(high.covering_row, 20);
    EXPECT_EQ(high.bigstone, 8);
    EXPECT_EQ(high.bigstone_hp, 16);
    EXPECT_EQ(high.bigstone_col, 20);
    EXPECT_EQ(high.drop_type, 4);
    EXPECT_EQ(high.drop_type2, 4);
    EXPECT_EQ(high.drop_chance, 10000);
    EXPECT_EQ(high.drop_chance2, 1);  // the level text never sets it
    EXPECT_EQ(high.charge_special, 7);
    EXPECT_EQ(high.bear_rows, 9);
    EXPECT_EQ(high.symbol, SYMBOL_SPACE) << "not a playable cell";
    EXPECT_EQ(high.jelly, 0);

    // Symbol 2 makes this a plain piece, so jelly 9 is cut to 5 instead of cleared. There is a
    // lower limit too: covering_col -5 rises to -1.
    const Cell piece = formatted([](Cell& c) {
        c.symbol = 2;
        c.jelly = 9;
        c.footcloth = 3;
        c.tool = 20;
        c.tool_state = 8;
        c.timer_count = 35;
        c.color2 = 9;
        c.lock = 5;
        c.oil = 5;
        c.coin = 5;
        c.moveoil = 5;
        c.bear_anchor = 2;
        c.bear_cols = 12;
        c.covering_col = -5;
        c.collect_type = 12;
    });
    EXPECT_EQ(piece.jelly, 5);
    EXPECT_EQ(piece.footcloth, 1);
    EXPECT_EQ(piece.tool, 12);
    EXPECT_EQ(piece.tool_state, 4);
    EXPECT_EQ(piece.timer_count, 30);
    EXPECT_EQ(piece.color2, 7);
    EXPECT_EQ(piece.lock, 3);
    EXPECT_EQ(piece.oil, 2);
    EXPECT_EQ(piece.coin, 2);
    EXPECT_EQ(piece.moveoil, 2);
    EXPECT_EQ(piece.bear_anchor, 1);
    EXPECT_EQ(piece.bear_cols, 9);
    EXPECT_EQ(piece.covering_col, -1);
    EXPECT_EQ(piece.collect_type, 9);
}

// One stone type, the hit points that 999 is cut down to, and whether a stone of this type may
// have a colour.
struct StoneClamp {
    int stone_type;
    int max_hp;
    bool keeps_color;
};

TEST(CellFormat, StoneHitPointsAndColourByType) {
    const std::vector<StoneClamp> cases = {
        {STONE_PLAIN, 5, true},          {STONE_OIL, 1, false},       {STONE_10_LOWER_LEFT, 3, false},
        {STONE_10_LOWER_RIGHT, 3, false}, {STONE_20_UPPER_LEFT, 6, false}, {STONE_FACTORY, 4, true},
        {STONE_CHARGE, 201, true},       {STONE_FIREFLY, 200, false}, {STONE_HARD, 5, false},
        {STONE_MUSHROOM, 2, false},      {STONE_COVERING, 2, false},  {STONE_LOTUS, 2, false},
        {STONE_BIG, 20, false},
    };
    for (const StoneClamp& clamp : cases) {
        // The values are set too high so that each type shows its own limit: a plain stone ends
        // with hp 5 and colour 7, an oil stone with hp 1 and colour -1. Only the lotus has its
        // lotus_open set back to 0.
        const Cell cell = formatted([&](Cell& c) {
            c.symbol = SYMBOL_STONE;
            c.stone_type = clamp.stone_type;
            c.hp = 999;
            c.stone_color = 9;
            c.lotus_open = 1;
        });
        EXPECT_EQ(cell.hp, clamp.max_hp) << clamp.stone_type;
        EXPECT_EQ(cell.stone_color, clamp.keeps_color ? 7 : -1) << clamp.stone_type;
        EXPECT_EQ(cell.lotus_open, clamp.stone_type == STONE_LOTUS ? 0 : 1) << clamp.stone_type;
    }
    // A stone type without a rule of its own passes through unchanged: hp 999 is not cut, and
    // colour 3 stays.
    const Cell unknown = formatted([](Cell& c) {
        c.symbol = SYMBOL_STONE;
        c.stone_type = 55;
        c.hp = 999;
        c.stone_color = 3;
    });
    EXPECT_EQ(unknown.hp, 999);
    EXPECT_EQ(unknown.stone_color, 3);
}

TEST(CellFormat, ClearsWhatTheContentDoesNotUse) {
    // Fills in fields of several kinds of content at once. Each case then chooses the symbol, and
    // what survives shows which fields belong to that kind.
    const auto loaded = [](Cell& c) {
        c.stone_type = STONE_HARD;
        c.hp = 3;
        c.stone_color = 2;
        c.chocolate = 2;
        c.move_hp = 3;
        c.move_type = MOVE_HARD;
        c.tool = TOOL_FISH;
        c.lock = 1;
        c.oil = 1;
        c.coin = 1;
        c.moveoil = 1;
        c.havechocolate = 1;
        c.havetool = TOOL_BOMB;
        c.haveobstacle = "K";
        c.collect_type = 4;
    };
    const Cell onPiece = formatted([&](Cell& c) { loaded(c); c.symbol = 1; });
    EXPECT_EQ(onPiece.stone_type, 0);
    EXPECT_EQ(onPiece.hp, 0);
    EXPECT_EQ(onPiece.stone_color, -1);
    EXPECT_EQ(onPiece.chocolate, 0);
    EXPECT_EQ(onPiece.move_hp, 0);
    EXPECT_EQ(onPiece.move_type, 0);
    EXPECT_EQ(onPiece.tool, TOOL_FISH);
    // Each of the four was loaded with 1, so a sum of 4 means that none was cleared.
    EXPECT_EQ(onPiece.lock + onPiece.oil + onPiece.coin + onPiece.moveoil, 4);
    EXPECT_EQ(onPiece.havechocolate, 0);
    EXPECT_EQ(onPiece.havetool, 0);
    EXPECT_EQ(onPiece.haveobstacle, "0");
    EXPECT_EQ(onPiece.collect_type, 4);

    // The stone is a STONE_HARD: it keeps its 3 hit points but loses colour 2, by the rule of its
    // type. The three fields starting with "have", cleared on a piece, stay on a stone.
    const Cell onStone = formatted([&](Cell& c) { loaded(c); c.symbol = SYMBOL_STONE; });
    EXPECT_EQ(onStone.hp, 3);
    EXPECT_EQ(onStone.stone_color, -1);
    EXPECT_EQ(onStone.chocolate, 0);
    EXPECT_EQ(onStone.move_hp, 0);
    EXPECT_EQ(onStone.tool + onStone.lock + onStone.oil + onStone.coin, 0);
    EXPECT_EQ(onStone.moveoil, 0) << "stone types from 30 up carry no moving oil";
    EXPECT_EQ(onStone.havechocolate, 1);
    EXPECT_EQ(onStone.havetool, TOOL_BOMB);
    EXPECT_EQ(onStone.haveobstacle, "K");

    // Chocolate keeps its layers, havetool and, unlike the hard stone, the moving oil, but not
    // havechocolate.
    const Cell onChocolate = formatted([&](Cell& c) { loaded(c); c.symbol = SYMBOL_CHOCOLATE; });
    EXPECT_EQ(onChocolate.chocolate, 2);
    EXPECT_EQ(onChocolate.havechocolate, 0);
    EXPECT_EQ(onChocolate.havetool, TOOL_BOMB);
    EXPECT_EQ(onChocolate.moveoil, 1);

    // move_type has to be set after loaded, which writes MOVE_HARD there. The ghost keeps its hit
    // points and haveobstacle, but neither moving oil nor havechocolate.
    const Cell onGhost = formatted([&](Cell& c) { loaded(c); c.symbol = SYMBOL_MOVE_STONE; c.move_type = MOVE_GHOST; });
    EXPECT_EQ(onGhost.move_hp, 3);
    EXPECT_EQ(onGhost.moveoil, 0);
    EXPECT_EQ(onGhost.havechocolate, 0);
    EXPECT_EQ(onGhost.haveobstacle, "K");

    // Jelly does not depend on a piece lying on it: the empty cell keeps its 2 layers while the
    // tool and collect_type go.
    const Cell onEmpty = formatted([&](Cell& c) { loaded(c); c.symbol = SYMBOL_SPACE; c.jelly = 2; });
    EXPECT_EQ(onEmpty.collect_type, 0);
    EXPECT_EQ(onEmpty.tool, 0);
    EXPECT_EQ(onEmpty.jelly, 2);

    // With map 0 there is no cell at all, so even the jelly goes that the empty cell above has
    // kept, and with it the footcloth and the wind.
    const Cell noCell = formatted([&](Cell& c) {
        loaded(c);
        c.symbol = 3;
        c.map = 0;
        c.jelly = 2;
        c.footcloth = 1;
        c.wind = WIND_SPINNING;
    });
    EXPECT_EQ(noCell.symbol, SYMBOL_SPACE);
    EXPECT_EQ(noCell.jelly + noCell.footcloth + noCell.wind + noCell.lock + noCell.oil + noCell.moveoil, 0);
    EXPECT_EQ(noCell.collect_type, 0);
}

// Symbol and tool are brought into line in both directions. TOOL_SAME or TOOL_WHEEL on colour 3
// turns the symbol into SYMBOL_HOLDER, while a holder with no tool or with a bomb gets TOOL_SAME.
// TOOL_ROW_OLD becomes TOOL_ROW as a piece's tool, but is dropped as the havetool of a stone.
TEST(CellFormat, SpecialKindsSitOnTheirSymbol) {
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = 3; c.tool = TOOL_SAME; }).symbol, SYMBOL_HOLDER);
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = 3; c.tool = TOOL_WHEEL; }).symbol, SYMBOL_HOLDER);
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = SYMBOL_HOLDER; }).tool, TOOL_SAME);
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = SYMBOL_HOLDER; c.tool = TOOL_BOMB; }).tool, TOOL_SAME);
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = 3; c.tool = TOOL_ROW_OLD; }).tool, TOOL_ROW);
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = SYMBOL_STONE; c.havetool = TOOL_ROW_OLD; }).havetool, TOOL_NONE);
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = 3; c.tool = TOOL_CLEARED; }).tool, TOOL_NONE);
}

// A second colour equal to the first moves down by one, from 3 to 2; from 0 it moves up to 1
// instead, as nothing lies below.
TEST(CellFormat, SecondColourDiffersFromTheFirst) {
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = 3; c.color2 = 3; }).color2, 2);
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = 0; c.color2 = 0; }).color2, 1);
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = 3; c.color2 = 4; }).color2, 4);
}

TEST(CellFormat, RandomColourCodesDrawAmongTheLevelColours) {
    for (const int count : {6, 4, 3}) {
        for (const unsigned seed : {1u, 7u, 42u}) {
            std::srand(seed);
            // The colour is the first number drawn after the seed, taken modulo the colour count.
            // Seeding again below makes of_format draw the same number.
            const int expected = std::rand() % count;
            std::srand(seed);
            EXPECT_EQ(formatted([](Cell& c) { c.symbol = SYMBOL_RANDOM_B; }, count).symbol, expected)
                << "count " << count << ", seed " << seed;
        }
    }
    std::srand(5);
    const int sixColours = std::rand() % 6;
    std::srand(5);
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = SYMBOL_RANDOM_A; }).symbol, sixColours);
    std::srand(5);
    // Count 0 gives the same colour as count 6, so it is read as six colours; a remainder by 0
    // would have no defined result.
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = SYMBOL_RANDOM_A; }, 0).symbol, sixColours);
}

// Wind takes away a piece together with its tool, even one given by a random colour code, and also
// a holder. Chocolate stays under it.
TEST(CellFormat, WindRemovesPieces) {
    const Cell underWind = formatted([](Cell& c) {
        c.symbol = SYMBOL_RANDOM_B;
        c.tool = TOOL_BOMB;
        c.wind = WIND_SPINNING;
    });
    EXPECT_EQ(underWind.symbol, SYMBOL_SPACE);
    EXPECT_EQ(underWind.tool, TOOL_NONE);
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = SYMBOL_HOLDER; c.wind = WIND_BROKEN; }).symbol, SYMBOL_SPACE);
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = SYMBOL_CHOCOLATE; c.chocolate = 1; c.wind = WIND_BROKEN; }).symbol,
              SYMBOL_CHOCOLATE);
}

// An unknown letter such as "Z" becomes "0", the same value that a plain piece gets; "Y" is kept.
TEST(CellFormat, ObstacleLetters) {
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = SYMBOL_STONE; c.haveobstacle = ""; }).haveobstacle, "0");
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = SYMBOL_STONE; c.haveobstacle = "Z"; }).haveobstacle, "0");
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = SYMBOL_STONE; c.haveobstacle = "Y"; }).haveobstacle, "Y");
}

TEST(CellFormat, JellyGoesUnderRoadsFactoriesAndBigFireflies) {
    EXPECT_EQ(formatted([](Cell& c) { c.symbol = 1; c.jelly = 2; c.road = true; }).jelly, 0);
    // Makes a stone on 2 layers of jelly; type and hp are captured by value. The limits lie
    // between neighbouring values: a firefly removes the jelly from hp 100 on and leaves it at 99,
    // a factory removes it at hp 1 and leaves it at 0.
    const auto stoneOnJelly = [](int type, int hp) {
        return formatted([=](Cell& c) {
            c.symbol = SYMBOL_STONE;
            c.stone_type = type;
            c.hp = hp;
            c.jelly = 2;
        });
    };
    EXPECT_EQ(stoneOnJelly(STONE_FACTORY, 1).jelly, 0);
    EXPECT_EQ(stoneOnJelly(STONE_FIREFLY, 100).jelly, 0);
    EXPECT_EQ(stoneOnJelly(STONE_FIREFLY, 99).jelly, 2);
    EXPECT_EQ(stoneOnJelly(STONE_FACTORY, 0).jelly, 2);
}

// Without a first drop type the second has no use and becomes -1. A drop_chance of 0 is raised to
// 1, which means a drop at each draw.
TEST(CellFormat, DropSettings) {
    const Cell noDrop = formatted([](Cell& c) { c.drop_type = 0; c.drop_type2 = 3; });
    EXPECT_EQ(noDrop.drop_type2, -1);
    const Cell drop = formatted([](Cell& c) { c.drop_type = 2; c.drop_type2 = 3; c.drop_chance = 0; });
    EXPECT_EQ(drop.drop_type2, 3);
    EXPECT_EQ(drop.drop_chance, 1);
}

// ---- spawner drops

Cell spawnerCell(int drop_type) {
    // Not formatted here, so a test that doesn't set drop_chance or drop_chance2 works with the
    // defaults.
    Cell cell;
    cell.spawner = true;
    cell.drop_type = drop_type;
    return cell;
}

// Shortens the spawner call for the tests. The 12 is the count that a dropped timer bomb starts
// with. The caller owns the new cell, and null means no drop.
std::unique_ptr<Cell> drop(Cell& spawner, int color_count = 5, bool allow12 = true, bool allow13 = true,
                           bool force12 = false, bool force13 = false) {
    return spawner.of_create_by_new_type(color_count, 12, allow12, allow13, force12, force13);
}

TEST(CellSpawnerDrop, NoDropWithoutSpawnerOrType) {
    Cell plain;
    plain.drop_type = DROP_CHOCOLATE;
    EXPECT_EQ(drop(plain), nullptr);
    Cell noType = spawnerCell(DROP_NONE);
    EXPECT_EQ(drop(noType), nullptr);
}

TEST(CellSpawnerDrop, RandomModeAnswersBothWaysWithSeededDraws) {
    Cell spawner = spawnerCell(DROP_MOVE_STONE);
    spawner.drop_chance = 3;
    spawner.drop_chance2 = 0;  // no second draw
    int drops = 0;
    int none = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::srand(seed);
        // The cell drops when its draw is divisible by drop_chance, so here about once in 3
        // requests. With drop_chance2 at 0 this one draw decides.
        const bool chosen = std::rand() % 3 == 0;
        std::srand(seed);
        const std::unique_ptr<Cell> made = drop(spawner);
        ASSERT_EQ(made != nullptr, chosen) << "seed " << seed;
        if (made) {
            EXPECT_EQ(made->symbol, SYMBOL_MOVE_STONE);
            EXPECT_EQ(made->move_hp, 1);
            ++drops;
        } else {
            ++none;
        }
    }
    // Without these two checks the loop could pass although the seeds had produced only one of the
    // two outcomes.
    EXPECT_GT(drops, 0);
    EXPECT_GT(none, 0);
}

TEST(CellSpawnerDrop, SecondTypeReplacesTheFirstAfterNormalisation) {
    // A drop_chance of 1 lets the first draw succeed each time, and drop_chance2, which is 1 after
    // of_format, does the same for the second. So drop_type2 decides: -1 gives nothing,
    // DROP_CHOCOLATE gives chocolate with one layer.
    Cell spawner = spawnerCell(DROP_TIMER_BOMB);
    spawner.drop_chance = 1;
    spawner.of_format();
    for (unsigned seed = 1; seed <= 5; ++seed) {
        std::srand(seed);
        EXPECT_EQ(drop(spawner), nullptr) << "drop_type2 -1 always wins the second draw";
    }
    spawner.drop_type2 = DROP_CHOCOLATE;
    const std::unique_ptr<Cell> made = drop(spawner);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->symbol, SYMBOL_CHOCOLATE);
    EXPECT_EQ(made->chocolate, 1);
}

TEST(CellSpawnerDrop, DropKinds) {
    Cell timer = spawnerCell(DROP_TIMER_BOMB);
    timer.drop_chance2 = 0;
    // The chance takes the first number after the seed and the colour the second, so the expected
    // value skips one draw to stay in step.
    std::srand(11);
    std::rand();  // the chance draw
    const int color = std::rand() % 4;
    std::srand(11);
    const std::unique_ptr<Cell> bomb = drop(timer, 4);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->symbol, color);
    EXPECT_EQ(bomb->tool, TOOL_TIMER_BOMB);
    EXPECT_EQ(bomb->timer_count, 12);
    // With no colours to choose from, the bomb gets colour 0.
    EXPECT_EQ(drop(timer, 0)->symbol, 0);

    Cell goods = spawnerCell(DROP_GOODS);
    goods.drop_chance2 = 0;
    std::srand(3);
    std::rand();
    // When both goods are allowed, an odd second draw gives 13 and an even one 12. When only one
    // is allowed, that one comes, and with neither there is no drop.
    const int goodsDraw = std::rand();
    std::srand(3);
    EXPECT_EQ(drop(goods)->symbol, goodsDraw % 2 == 1 ? SYMBOL_GOODS_13 : SYMBOL_GOODS_12);
    EXPECT_EQ(drop(goods, 5, true, false)->symbol, SYMBOL_GOODS_12);
    EXPECT_EQ(drop(goods, 5, false, true)->symbol, SYMBOL_GOODS_13);
    EXPECT_EQ(drop(goods, 5, false, false), nullptr);
}

TEST(CellSpawnerDrop, ForcedGoodsOverrideTheDraw) {
    Cell spawner = spawnerCell(DROP_TIMER_BOMB);
    spawner.drop_type2 = DROP_GOODS;
    // At one in 10000 for both draws a lucky drop is next to impossible, so the goods come from
    // the last argument, force13. It is enough that the second type is DROP_GOODS; the first is a
    // timer bomb.
    spawner.drop_chance = 10000;
    spawner.drop_chance2 = 10000;
    std::srand(9);
    const std::unique_ptr<Cell> made = drop(spawner, 5, false, true, false, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->symbol, SYMBOL_GOODS_13);
}

TEST(CellSpawnerDrop, PeriodicSingleDrops) {
    Cell spawner = spawnerCell(DROP_CHOCOLATE);
    // By period, drop_counter replaces the draw: with drop_chance 3 nothing drops at 2, and at 3 a
    // drop comes and the counter goes back to 0. A refused request leaves the counter at 2, so
    // raising it is up to the caller.
    spawner.drop_by_period = true;
    spawner.drop_chance = 3;
    spawner.drop_counter = 2;
    EXPECT_EQ(drop(spawner), nullptr);
    EXPECT_EQ(spawner.drop_counter, 2);
    spawner.drop_counter = 3;
    EXPECT_NE(drop(spawner), nullptr);
    EXPECT_EQ(spawner.drop_counter, 0);
    EXPECT_EQ(drop(spawner), nullptr);
}

TEST(CellSpawnerDrop, PeriodicRuns) {
    // When the counter reaches 2, a run of three drops begins, and its second and third drop come
    // although the counter is 0. After that nothing drops until the counter is at 2 again.
    Cell spawner = spawnerCell(DROP_MOVE_STONE);
    spawner.drop_by_period = true;
    spawner.drop_chance = 2;
    spawner.drop_run = 3;
    // counter before each request -> dropped?
    const std::vector<std::pair<int, bool>> steps = {
        {0, false}, {2, true}, {0, true}, {0, true}, {0, false}, {1, false}, {2, true},
    };
    std::vector<bool> seen;
    for (const auto& [counter, expected] : steps) {
        // A 0 in the table leaves the counter as the last request left it.
        if (counter > 0) {
            spawner.drop_counter = counter;
        }
        seen.push_back(drop(spawner) != nullptr);
    }
    std::vector<bool> expected;
    for (const auto& step : steps) {
        expected.push_back(step.second);
    }
    EXPECT_EQ(seen, expected);
    // The seventh request has begun a second run, so one drop of it is counted.
    EXPECT_EQ(spawner.drop_run_count, 1);
}

}  // namespace
