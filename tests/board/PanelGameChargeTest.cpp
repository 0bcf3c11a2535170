#include "board/PanelGame.h"

#include "boardview/SpriteSymbol.h"
#include "common/PUI.h"
#include "engine/JniHelper.h"
#include "engine/ProgressTimer.h"
#include "engine/SkeletonAnimation.h"
#include "engine/TestDriver.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "platform/JavaPlugin.h"

#include "tests/support/BoardPlayTest.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;

class PanelGameChargeTest : public BoardPlayTest {
protected:
    bool openMoves(const std::vector<std::string>& picture, const std::function<void(LevelScreen&)>& edit = {}) {
        return openBoard(BoardText(picture).key("moves_total", "20"), edit);
    }

    static void makeChargeStone(Cell& cell, int color, int hp, int tool) {
        cell.symbol = SYMBOL_STONE;
        cell.stone_type = STONE_CHARGE;
        cell.stone_color = color;
        cell.hp = hp;
        cell.charge_special = tool;
    }

    static void makeFactory(Cell& cell, int color) {
        cell.symbol = SYMBOL_STONE;
        cell.stone_type = STONE_FACTORY;
        cell.stone_color = color;
        cell.hp = 1;
    }

    // The ring of the charge stone's piece sprite; null when the sprite has none.
    engine::ProgressTimer* ring(int row, int col) const {
        return dynamic_cast<engine::ProgressTimer*>(PUI::of_find_by_name(symbol(row, col), "bar_charge_circle_gaming"));
    }

    static int count(const std::string& text, char c) { return static_cast<int>(std::count(text.begin(), text.end(), c)); }

    static int cellsWithTool(int tool) {
        int found = 0;
        for (const auto& row : g->screen->cells) {
            for (const auto& c : row) {
                found += c->tool == tool ? 1 : 0;
            }
        }
        return found;
    }

    // A board with no plain piece: every cell a stone but a row line at the top left, which keeps a move
    // (a tap) so that the turn ends without a shuffle.
    static std::vector<std::string> stones() {
        return BoardText::with(std::vector<std::string>(5, "a a a a a"), {4, 0}, "2r");
    }

    // Steps frames until the running chain has ended and the fall has begun.
    bool untilChainEnd() const {
        for (double played = 0; played < 10; played += TestDriver::kFrame) {
            if (board().fall.fall_active) {
                return true;
            }
            TestDriver::step();
        }
        return false;
    }
};

TEST_F(PanelGameChargeTest, AChargeStoneOnePieceShortFillsAndFiresItsRow) {
    // The swap clears three 1s in row 1; the first of them fills the stone at the top right.
    ASSERT_TRUE(openMoves(kTwoMoves, [](LevelScreen& screen) { makeChargeStone(screen.cell_at(4, 4), 1, 2, TOOL_ROW); }));
    ASSERT_NE(ring(4, 4), nullptr);
    // 99 % is not shown, so that the stone does not look full.
    board().of_refresh_charge_stone(4, 4);
    EXPECT_FLOAT_EQ(ring(4, 4)->getPercentage(), 98);
    swap({0, 2}, {1, 2});
    TestDriver::advance(1.5);
    EXPECT_EQ(cell(4, 4).hp, 0);
    EXPECT_EQ(cell(4, 4).symbol, SYMBOL_SPACE);
    // The rest of the top row is still there until the stone's row effect.
    EXPECT_EQ(colours().substr(0, 4), "2345");
    // The row effect goes off 2.8 s after the stone fired; its round clears the top row.
    TestDriver::advance(1.8);
    EXPECT_EQ(colours().substr(0, 5), ".....");
    // Three 1s and the four pieces of the top row; the refill may cascade after this.
    EXPECT_EQ(g->target->turn_cleared, 7);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(cell(4, 4).symbol == SYMBOL_STONE && cell(4, 4).stone_type == STONE_CHARGE);
    EXPECT_EQ(emptyCells(), 0);
}

TEST_F(PanelGameChargeTest, AClearedPieceFeedsOnlyTheFirstStoneOfItsColourThatIsNotFull) {
    ASSERT_TRUE(openMoves(kTwoMoves, [](LevelScreen& screen) {
        makeChargeStone(screen.cell_at(4, 3), 1, 3, TOOL_ROW);
        makeChargeStone(screen.cell_at(4, 4), 1, 3, TOOL_ROW);
    }));
    Cell piece;
    piece.symbol = 1;
    const Cell empty;
    for (int i = 0; i < 3; ++i) {
        board().do_clear_symbol_add_charge(piece, empty, 1, 0);
    }
    EXPECT_EQ(cell(4, 3).hp, 1);
    EXPECT_EQ(cell(4, 4).hp, 2);
    // Another colour feeds neither.
    piece.symbol = 2;
    board().do_clear_symbol_add_charge(piece, empty, 1, 0);
    EXPECT_EQ(cell(4, 4).hp, 2);
    // The ring moves once the piece has arrived.
    TestDriver::advance(3);
    ASSERT_NE(ring(4, 3), nullptr);
    EXPECT_FLOAT_EQ(ring(4, 3)->getPercentage(), 100);
}

TEST_F(PanelGameChargeTest, AReadyFactoryPaintsFourPiecesInItsColour) {
    ASSERT_TRUE(openMoves(kTwoMoves, [](LevelScreen& screen) { makeFactory(screen.cell_at(2, 2), 5); }));
    // The opening chain's end fired it once; hits bring it back to ready.
    EXPECT_EQ(cell(2, 2).hp, 4);
    cell(2, 2).hp = 1;
    const int fives = count(colours(), '5');
    float wait = 0;
    EXPECT_TRUE(board().do_clear_factory_create(wait));
    EXPECT_GE(wait, 0.8f);
    EXPECT_EQ(cell(2, 2).hp, 4);
    EXPECT_EQ(count(colours(), '5'), fives + 4);
    EXPECT_EQ(board().fall.pending_moves, 4);
    TestDriver::advance(3);
    EXPECT_EQ(board().fall.pending_moves, 0);
    // Not ready any more.
    wait = 0;
    EXPECT_FALSE(board().do_clear_factory_create(wait));
    EXPECT_FLOAT_EQ(wait, 0);
}

TEST_F(PanelGameChargeTest, AFactoryWithFewerCandidatesPaintsOnlyThose) {
    std::vector<std::string> picture = stones();
    picture = BoardText::with(picture, {0, 0}, "1");
    picture = BoardText::with(picture, {0, 4}, "3");
    ASSERT_TRUE(openMoves(picture, [](LevelScreen& screen) { makeFactory(screen.cell_at(2, 2), 5); }));
    cell(2, 2).hp = 1;
    cell(0, 0).symbol = 1;
    cell(0, 4).symbol = 3;
    float wait = 0;
    EXPECT_TRUE(board().do_clear_factory_create(wait));
    EXPECT_EQ(cell(0, 0).symbol, 5);
    EXPECT_EQ(cell(0, 4).symbol, 5);
    EXPECT_EQ(board().fall.pending_moves, 2);
}

struct ChargeCase {
    const char* name;
    int now;
    int amount;
    int expected;
};

TEST_F(PanelGameChargeTest, TheMeterGrowsByTheSquareOfTheGroupUpToFourFills) {
    const ChargeCase cases[] = {
        {"a group of four", 0, 4, 16},
        {"a colour bomb's group of five near the cap", 590, 5, 600},
        {"already at the cap", 600, 3, 600},
    };
    ASSERT_TRUE(openMoves(stones()));
    for (const ChargeCase& c : cases) {
        SCOPED_TRACE(c.name);
        g->items->charge_need = 150;
        g->items->charge_now = c.now;
        board().of_add_charge(0, 0, c.amount);
        EXPECT_EQ(g->items->charge_now, c.expected);
        EXPECT_FALSE(board().play.busy);
    }
}

TEST_F(PanelGameChargeTest, ASpecialMadeByAMatchChargesTheMeter) {
    ASSERT_TRUE(openMoves(BoardText::with(BoardText::with(kTwoMoves, {1, 3}, "1"), {1, 4}, "5")));
    g->items->charge_on = true;
    g->items->charge_need = 150;
    g->items->charge_now = 0;
    swap({0, 2}, {1, 2});
    ASSERT_TRUE(settle());
    // The charge flies for a second; the turn may end before it arrives.
    TestDriver::advance(1.5);
    EXPECT_EQ(g->items->charge_now, 16);
}

TEST_F(PanelGameChargeTest, AFullMeterReleasesOneFillPerChainEnd) {
    ASSERT_TRUE(openMoves(kTwoMoves));
    PlayerItems& items = *g->items;
    items.charge_need = 150;
    items.charge_tool = TOOL_SAME;
    items.charge_color = SYMBOL_HOLDER;
    items.charge_now = 300;
    board().do_clear(1);
    ASSERT_TRUE(untilChainEnd());
    EXPECT_EQ(items.charge_now, 150);
    EXPECT_EQ(cellsWithTool(TOOL_SAME), 1);
    // The meter is still full after the fall, so the turn hands back to a chain that releases the rest.
    ASSERT_TRUE(settle());
    EXPECT_EQ(items.charge_now, 0);
    EXPECT_EQ(cellsWithTool(TOOL_SAME), 2);
    board().do_clear(1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(cellsWithTool(TOOL_SAME), 2);
}

TEST_F(PanelGameChargeTest, AFullMeterDrawsItsCellOnceAtTheChainEnd) {
    ASSERT_TRUE(openMoves(kTwoMoves));
    PlayerItems& items = *g->items;
    items.charge_need = 150;
    items.charge_tool = TOOL_ROW;
    items.charge_color = 3;
    items.charge_now = 150;
    PF::Matrix<int> marks;
    std::srand(3);
    const std::vector<CellPos> drawn = g->screen->of_get_pos_create_symbol_or_tool(1, -1, marks);
    ASSERT_EQ(drawn.size(), 1u);
    std::srand(3);
    float wait = 0;
    ASSERT_TRUE(board().do_clear_charge_meter(wait));
    EXPECT_EQ(cellsWithTool(TOOL_ROW), 1);
    EXPECT_EQ(cell(drawn[0].row, drawn[0].col).tool, TOOL_ROW);
    TestDriver::advance(2);
}

TEST_F(PanelGameChargeTest, AFullMeterWithNoPlainPieceStaysFullAndStartsNothing) {
    ASSERT_TRUE(openMoves(stones()));
    PlayerItems& items = *g->items;
    items.charge_need = 150;
    items.charge_now = 150;
    EXPECT_FALSE(board().is_charge_release_ready());
    float wait = 0;
    EXPECT_FALSE(board().do_clear_charge_meter(wait));
    EXPECT_FLOAT_EQ(wait, 0);
    board().of_add_charge(0, 0, 1);
    EXPECT_FALSE(board().play.busy);
    board().do_clear(1);
    ASSERT_TRUE(settle(5));
    EXPECT_EQ(items.charge_now, 151);
    EXPECT_EQ(board().fall.pending_moves, 0);
}

struct GiftCase {
    const char* name;
    std::int64_t level;
    float bought;
    int boxes;
};

TEST_F(PanelGameChargeTest, TheGiftBoxFliesAtMostOnceALevelAndNotToEarlyLevelsOrBuyers) {
    engine::JniHelper& jni = engine::JniHelper::instance();
    jni.registerStaticMethod(platform::kVornePubClassPath, "of_vedio_can_play", "(Ljava/lang/String;J)J",
                             [](const engine::JniArguments&) { return engine::JniValue(std::int64_t{1}); });
    const GiftCase cases[] = {
        {"a later level", 5, 0, 1},
        {"one of the first four levels", 4, 0, 0},
        {"a player who bought something", 5, 1, 0},
    };
    for (const GiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openMoves(kTwoMoves));
        g->level = c.level;
        g->items->bought_amount = c.bought;
        // One in three specials sends it; thirty give it every chance.
        for (int i = 0; i < 30; ++i) {
            board().do_video_active_begin(2, 2);
        }
        int boxes = 0;
        for (const engine::Node* child : board().plates.effect_plate->getChildren()) {
            boxes += dynamic_cast<const engine::SkeletonAnimation*>(child) != nullptr ? 1 : 0;
        }
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(board().play.gift_box_shown, c.boxes > 0);
        TestDriver::advance(2);
    }
    jni.unregisterStaticMethod(platform::kVornePubClassPath, "of_vedio_can_play", "(Ljava/lang/String;J)J");
}

}  // namespace
