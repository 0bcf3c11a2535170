/*
 * Checks how the manager makes the piece that enters the board at a spawn cell. The sources are
 * tried in order: the queues written for that cell, the spawner's own drop, then a draw by plain
 * refill or by the colour ratios, after which fail help may change the colour. A source that gives
 * nothing passes the request on to the next. Tests prepare the screen, the target and the spawn
 * cell through the fixture, then ask either for a full piece or, with of_create_cell_new_by_data,
 * for the queues alone.
 */
#include "manager/TovelManager.h"

#include "level/Cell.h"
#include "level/LevelRadio.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/LevelList.h"

#include "tests/support/LevelText.h"
#include "tests/support/ManagerTest.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// The spawn cell the tests ask for: the top row spawns on a board without a [new] section.
constexpr int kRow = 4;
constexpr int kCol = 2;

class TovelManagerRefillTest : public ManagerTest {
protected:
    // The order matters: startManager builds the level list, entry 0 is then pointed at the small
    // test level, and of_start reads that file. The seed comes last because the start-up seeds
    // rand from the clock, which would undo it.
    void SetUp() override {
        ManagerTest::SetUp();
        startManager();
        const std::string text = "[moves_total]20[moves_total]" +
                                 LevelText(5, 5, 5).section("symbol", LevelText::grid(5, 5, "1", ",")).text();
        g->level_list->entries[0].path = writeFile("refill.level", text);
        ASSERT_EQ(g->of_start(0), 1);
        std::srand(7);
    }

    // Looked up again at each use, so it refers to the screen that is current at that moment.
    static Cell& spawn() { return g->screen->cell_at(kRow, kCol); }
    // The pointer to member picks the tier, which lets the case tables name a queue as plain data.
    static std::vector<int>& queue(LevelScreen::SpawnQueues LevelScreen::*queues) {
        return (g->screen->*queues)[kRow][kCol];
    }
    // A spawner drop that always fires: one in 1.
    static void dropEveryTime(int drop_type) {
        // The second drop is cleared so that the first is the only one that can fire.
        spawn().drop_type = drop_type;
        spawn().drop_chance = 1;
        spawn().drop_type2 = -1;
        spawn().drop_chance2 = -1;
    }
    // Puts the goods in row 0, away from the spawn row. With a board five columns wide, on_board
    // must not exceed 5.
    static void needGoods12(std::int64_t need, std::int64_t done, int on_board) {
        g->target->need[TARGET_GOODS_12] = need;
        g->target->done[TARGET_GOODS_12] = done;
        for (int col = 0; col < on_board; ++col) {
            g->screen->cell_at(0, col).symbol = SYMBOL_GOODS_12;
        }
    }
};

using Q = LevelScreen::SpawnQueues LevelScreen::*;
// The number in a queue's name is the drop step from which it counts; kQ0 is the base and counts
// from the start.
const Q kQ0 = &LevelScreen::new_cell_data;
const Q kQ5 = &LevelScreen::new_cell_data_step_5;
const Q kQ10 = &LevelScreen::new_cell_data_step_10;
const Q kQ15 = &LevelScreen::new_cell_data_step_15;
const Q kQ20 = &LevelScreen::new_cell_data_step_20;

// queues is filled in before the requests, symbols is what the requests give in turn, and left is
// what the queues must hold afterwards.
struct TierCase {
    std::string name;
    std::int64_t drop_step;
    std::vector<std::pair<Q, std::vector<int>>> queues;
    std::vector<std::optional<int>> symbols;  // what successive requests decode to; nullopt: nothing
    std::vector<std::pair<Q, std::vector<int>>> left;
};

// The highest tier that is reached and not empty serves the request, and the ones below it are
// thrown away unused. In the first case step 12 reaches tier 10, which is empty, so tier 5 gives 3
// and 4; the base loses its 1, and the third request finds nothing. A tier not yet reached keeps
// its codes.
TEST_F(TovelManagerRefillTest, TheHighestReachedTierRetiresTheLowerOnes) {
    const TierCase cases[] = {
        {"tier 5 empties the base", 12, {{kQ5, {3, 4}}, {kQ10, {}}, {kQ0, {1}}}, {3, 4, std::nullopt},
         {{kQ5, {}}, {kQ0, {}}}},
        {"tier 10 before tier 5", 12, {{kQ10, {2}}, {kQ5, {5}}}, {2}, {{kQ10, {}}, {kQ5, {}}, {kQ0, {}}}},
        {"tier 5 not reached yet", 4, {{kQ5, {3}}}, {std::nullopt}, {{kQ5, {3}}}},
        {"the base alone", 0, {{kQ0, {1, 2}}, {kQ5, {4}}}, {1, 2, std::nullopt}, {{kQ5, {4}}}},
        {"tier 20 at step 31", 31, {{kQ20, {9040}}, {kQ15, {1}}, {kQ5, {2}}, {kQ0, {3}}}, {0},
         {{kQ20, {}}, {kQ15, {}}, {kQ5, {}}, {kQ0, {}}}},
    };
    for (const TierCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(g->of_retry(), 1);
        g->drop_step = c.drop_step;
        for (const auto& [queues, codes] : c.queues) {
            queue(queues) = codes;
        }
        for (const std::optional<int>& symbol : c.symbols) {
            const std::unique_ptr<Cell> cell = g->of_create_cell_new_by_data(kRow, kCol);
            // An assertion and not an expectation, because the symbol is read through the pointer
            // right after it.
            ASSERT_EQ(cell != nullptr, symbol.has_value());
            if (symbol) {
                EXPECT_EQ(cell->symbol, *symbol);
            }
        }
        for (const auto& [queues, codes] : c.left) {
            EXPECT_EQ(queue(queues), codes);
        }
    }
}

// The defaults describe a plain coloured piece. The timer is compared just for timer bombs, and
// the move fields just for move stones.
struct CodeCase {
    int code;
    std::optional<int> symbol;  // nullopt: the code gives no piece
    int tool = TOOL_NONE;
    int timer = 0;
    int move_type = MOVE_STONE;
    int move_hp = 0;
};

// The digits carry the parts: 8312 is a timer bomb of colour 3 with count 12, 9023 is colour 3
// with TOOL_COL, and 1133 is a hard move stone with 3 hit points. Counts are kept between 1 and
// 30, as 8700 and 8099 show. Codes between the known groups give no piece.
TEST_F(TovelManagerRefillTest, QueueCodesDecodeByTheSpawnColumn) {
    const CodeCase cases[] = {
        {3, 3},
        {-1, std::nullopt},
        {6, std::nullopt},
        {9, std::nullopt},
        {10, std::nullopt},
        {14, std::nullopt},
        {901, std::nullopt},
        {1101, std::nullopt},
        {1120, std::nullopt},
        {8000, std::nullopt},
        {8, SYMBOL_HOLDER, TOOL_SAME},
        {11, SYMBOL_MOVE_STONE, TOOL_NONE, 0, MOVE_STONE, 1},
        {12, SYMBOL_GOODS_12},
        {1103, SYMBOL_MOVE_STONE, TOOL_NONE, 0, MOVE_STONE, 3},
        {1133, SYMBOL_MOVE_STONE, TOOL_NONE, 0, MOVE_HARD, 3},
        {1140, SYMBOL_MOVE_STONE, TOOL_NONE, 0, MOVE_BOTTLE, 2},
        {8312, 3, TOOL_TIMER_BOMB, 12},
        {8700, 5, TOOL_TIMER_BOMB, 1},
        {8099, 0, TOOL_TIMER_BOMB, 30},  // 35, then bounded by normalisation
        {9040, 0, TOOL_BOMB},
        {9023, 3, TOOL_COL},
        {9053, SYMBOL_HOLDER, TOOL_SAME},
        {9113, 3, TOOL_EGG},
        {9125, 5, TOOL_LUCK},
        {9030, std::nullopt},
        {9016, std::nullopt},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.code);
        // Replaces the whole queue, so each case decodes exactly one code.
        queue(kQ0) = {c.code};
        const std::unique_ptr<Cell> cell = g->of_create_cell_new_by_data(kRow, kCol);
        EXPECT_TRUE(queue(kQ0).empty());  // consumed whatever it decodes to
        ASSERT_EQ(cell != nullptr, c.symbol.has_value());
        if (!cell) {
            continue;
        }
        EXPECT_EQ(cell->symbol, *c.symbol);
        EXPECT_EQ(cell->tool, c.tool);
        if (c.tool == TOOL_TIMER_BOMB) {
            EXPECT_EQ(cell->timer_count, c.timer);
            EXPECT_TRUE(cell->timer_hold);
        }
        if (c.tool == TOOL_BOMB) {
            EXPECT_EQ(cell->tool_state, BOMB_ARMED);
        }
        if (c.symbol == SYMBOL_MOVE_STONE) {
            EXPECT_EQ(cell->move_type, c.move_type);
            EXPECT_EQ(cell->move_hp, c.move_hp);
        }
    }
}

// The first request is on the board but not at a spawn cell; the next four lie outside it. All
// must end in nullptr, so the bounds have to be checked before the cell is looked up.
TEST_F(TovelManagerRefillTest, OnlySpawnCellsInsideTheBoardGetPieces) {
    EXPECT_EQ(g->of_create_cell_new(0, 0), nullptr);
    EXPECT_EQ(g->of_create_cell_new(-1, kCol), nullptr);
    EXPECT_EQ(g->of_create_cell_new(kRow + 1, kCol), nullptr);
    EXPECT_EQ(g->of_create_cell_new(kRow, 5), nullptr);
    EXPECT_EQ(g->of_create_cell_new_by_data(kRow, -1), nullptr);
    const std::unique_ptr<Cell> cell = g->of_create_cell_new(kRow, kCol);
    ASSERT_NE(cell, nullptr);
    EXPECT_GE(cell->symbol, 0);
    EXPECT_LT(cell->symbol, 5);
}

// Code 9 is used up without giving a piece, and the same call then goes on to the ratios, so the
// spawn cell does not stay empty.
TEST_F(TovelManagerRefillTest, AQueueCodeWithoutAPieceFallsThroughToTheRatios) {
    queue(kQ0) = {9};
    const std::unique_ptr<Cell> cell = g->of_create_cell_new(kRow, kCol);
    ASSERT_NE(cell, nullptr);
    EXPECT_LT(cell->symbol, 5);
    EXPECT_TRUE(queue(kQ0).empty());
}

// Both later steps are armed and would leave traces: fail help would force colour 2 and clear the
// memory, plain refill would raise color_count to 6. Unchanged values prove that neither ran.
TEST_F(TovelManagerRefillTest, QueuedPiecesSkipTheLaterSteps) {
    g->plain_refill = true;
    g->fail_help = 1;
    spawn().last_drop_color = 2;
    queue(kQ0) = {8312};
    const std::unique_ptr<Cell> cell = g->of_create_cell_new(kRow, kCol);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->symbol, 3);
    EXPECT_EQ(cell->tool, TOOL_TIMER_BOMB);
    EXPECT_EQ(spawn().last_drop_color, 2);
    EXPECT_EQ(g->screen->color_count, 5);
}

TEST_F(TovelManagerRefillTest, TheSpawnersOwnDrop) {
    dropEveryTime(DROP_MOVE_STONE);
    const std::unique_ptr<Cell> stone = g->of_create_cell_new(kRow, kCol);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->symbol, SYMBOL_MOVE_STONE);

    // Goods that no target wants give no drop; the spawn cell still gets a piece.
    dropEveryTime(DROP_GOODS);
    const std::unique_ptr<Cell> piece = g->of_create_cell_new(kRow, kCol);
    ASSERT_NE(piece, nullptr);
    EXPECT_GE(piece->symbol, 0);
    EXPECT_LT(piece->symbol, 5);
    // A piece that comes from the ratios leaves its colour in the spawn cell, where fail help
    // finds it next time.
    EXPECT_EQ(spawn().last_drop_color, piece->symbol);
}

struct GoodsCase {
    std::string name;
    std::int64_t need;
    std::int64_t done;
    int on_board;
    bool goods_spawner;  // the cell drops goods itself
    bool goods;          // the new piece is goods 12
};

// Goods may come while done plus those on the board is below the need: 1 + 1 is less than 3, but 1
// + 2 is not. With none on the board and the target open, the piece must be goods even though the
// spawner does not drop them.
TEST_F(TovelManagerRefillTest, GoodsComeOnlyWhileTheTargetNeedsMore) {
    const GoodsCase cases[] = {
        {"enough on the board", 3, 1, 2, true, false},
        {"one more may come", 3, 1, 1, true, true},
        {"none left: the ratios must give one", 3, 1, 0, false, true},
        {"target met", 3, 3, 0, false, false},
        {"no target", 0, 0, 0, false, false},
    };
    for (const GoodsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The retry has to clear the board and the spawner. Two goods left over from the first
        // case would make 1 + 2 reach the need in the third, and no goods would come.
        ASSERT_EQ(g->of_retry(), 1);
        needGoods12(c.need, c.done, c.on_board);
        if (c.goods_spawner) {
            dropEveryTime(DROP_GOODS);
        }
        const std::unique_ptr<Cell> cell = g->of_create_cell_new(kRow, kCol);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->symbol == SYMBOL_GOODS_12, c.goods);
    }
}

// Plain refill widens the draw to colours 0 to 5 although the level has five. Help is set to hit
// every time with colour 4 remembered; the unchanged memory shows that it is not consulted.
TEST_F(TovelManagerRefillTest, PlainRefillGivesSixColoursWithoutHelp) {
    g->plain_refill = true;
    g->fail_help = 1;
    spawn().last_drop_color = 4;
    for (int i = 0; i < 20; ++i) {
        const std::unique_ptr<Cell> cell = g->of_create_cell_new(kRow, kCol);
        ASSERT_NE(cell, nullptr);
        EXPECT_GE(cell->symbol, 0);
        EXPECT_LT(cell->symbol, 6);
        EXPECT_EQ(cell->tool, TOOL_NONE);
    }
    EXPECT_EQ(g->screen->color_count, 6);
    EXPECT_EQ(spawn().last_drop_color, 4);
}

struct HelpCase {
    std::string name;
    std::int64_t fail_help;  // 1: the one-in-N chance always hits; 0: no help
    int last_color;
    bool goods_piece;
    std::optional<int> symbol;  // the piece's colour when the case fixes it
    std::optional<int> memory;  // the spawn cell's last colour afterwards; nullopt: the piece's symbol
};

// A repeat uses up the memory: the piece takes colour 2 and the cell goes back to -1, so the same
// colour is not forced a second time. With nothing remembered the drawn colour is stored instead.
// Goods cannot be repeated, so they clear the memory.
TEST_F(TovelManagerRefillTest, FailHelpRepeatsTheLastColourOnce) {
    const HelpCase cases[] = {
        {"help repeats the last colour", 1, 2, false, 2, -1},
        {"help remembers a first colour", 1, -1, false, std::nullopt, std::nullopt},
        {"help forgets on goods", 1, 2, true, SYMBOL_GOODS_12, -1},
        {"no help remembers", 0, 2, false, std::nullopt, std::nullopt},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(g->of_retry(), 1);
        g->fail_help = c.fail_help;
        spawn().last_drop_color = c.last_color;
        if (c.goods_piece) {
            needGoods12(3, 0, 0);
        }
        const std::unique_ptr<Cell> cell = g->of_create_cell_new(kRow, kCol);
        ASSERT_NE(cell, nullptr);
        if (c.symbol) {
            EXPECT_EQ(cell->symbol, *c.symbol);
        }
        // An empty optional never equals 2, so this is checked for the repeated colour alone.
        if (c.symbol == 2) {
            EXPECT_EQ(cell->color2, -1);
        }
        // Where the case gives no fixed memory, the cell must have remembered the colour just
        // drawn.
        EXPECT_EQ(spawn().last_drop_color, c.memory.value_or(cell->symbol));
    }
}

// At level 5 one draw in five should repeat, so about 200 of 1000. The margin of 60 is more than
// four standard deviations, each about 12.6, and the fixed seed keeps the result the same from run
// to run.
TEST_F(TovelManagerRefillTest, FailHelpIsAChanceOfOneInItsLevel) {
    g->fail_help = 5;
    int repeats = 0;
    constexpr int kDraws = 1000;
    for (int i = 0; i < kDraws; ++i) {
        // Set again before each draw, since a hit clears it and a miss replaces it with the drawn
        // colour.
        spawn().last_drop_color = 7;  // a colour the ratios never give
        if (g->of_create_cell_new(kRow, kCol)->symbol == 7) {
            ++repeats;
        }
    }
    EXPECT_GT(repeats, kDraws / 5 - 60);
    EXPECT_LT(repeats, kDraws / 5 + 60);
}

}  // namespace
