/*
 * Checks what lies over cells or hides in them: coverings that collect pieces of one colour,
 * content that comes out in an emptied cell, and big stones that span four cells. Some tests play
 * a swap; others call single steps of the chain after setting the cells or clear records those
 * steps read. A covering and a big stone keep their count on one anchor cell, so a collected piece
 * or a hit elsewhere has to reach that cell. Neither comes off the moment its count reaches zero;
 * that waits for the end of the chain.
 */
#include "board/PanelGame.h"

#include "board/ClearRecord.h"
#include "board/MatchRule.h"
#include "common/PUI.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "manager/TovelManager.h"

#include "tests/support/BoardPlayTest.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;

constexpr const char* kCoveringOffSound = "tovelbraskquorp_sound/sound_clear_bear.mp3";

class PanelGameCoveringTest : public BoardPlayTest {
protected:
    bool openMoves(const BoardText& text) { return openBoard(BoardText(text).key("moves_total", "20")); }

    // Returns a reference, so a test can add causes to the record that the next step reads.
    static ClearRecord& record(int row, int col) { return g->screen->clear_records[row][col]; }

    // A cell with just a colour set, for the before and after arguments of of_covering_collect().
    static Cell piece(int color) {
        Cell c;
        c.symbol = color;
        return c;
    }
};

TEST_F(PanelGameCoveringTest, ACoveringCollectsItsColourComesOffAndGivesBackWhatItHid) {
    // A 2 x 2 covering of colour 1 that needs three pieces over the top right of the board.
    ASSERT_TRUE(openMoves(BoardText(kTwoMoves).section("covering", "3,3,2,2,1,3")));
    // The section gives row, column, rows, columns, colour and need. A covered cell holds
    // SYMBOL_STONE in place of its own piece, even at (4, 4), the corner away from the anchor.
    EXPECT_TRUE(cell(4, 4).covered == 1 && cell(4, 4).symbol == SYMBOL_STONE);
    swap({0, 2}, {1, 2});
    // The move's three 1s fill it; it stays on until the check at the turn's end.
    TestDriver::advance(0.5);
    // Half a second is past the 0.3 s opening wait, so the three 1s are cleared and the need has
    // gone from 3 to 0.
    EXPECT_EQ(cell(3, 3).covering_need, 0);
    EXPECT_EQ(cell(3, 3).covered, 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(board().nodes.covering_nodes[3][3], nullptr);
    EXPECT_EQ(soundsPlayed(kCoveringOffSound), 1);
    // The colours come from the opening picture, where row 3 ends in 1 2 and row 4 in 5 0. The
    // move cleared cells in columns 0 to 2, so nothing fell here and the hidden pieces return in
    // place.
    for (const auto& [pos, colour] : std::vector<std::pair<CellPos, int>>{{{3, 3}, 1}, {{3, 4}, 2}, {{4, 3}, 5}, {{4, 4}, 0}}) {
        EXPECT_EQ(cell(pos.row, pos.col).covered, 0);
        EXPECT_EQ(cell(pos.row, pos.col).symbol, colour) << pos.row << "," << pos.col;
    }
    // The result tells whether a covering came off; with none left it is false.
    EXPECT_FALSE(board().do_clear_coverings());
}

TEST_F(PanelGameCoveringTest, AClearedPieceFeedsOnlyTheFirstCoveringOfItsColour) {
    ASSERT_TRUE(openMoves(BoardText(kTwoMoves).section("covering", "0,3,1,2,1,5\n3,3,2,2,1,5")));
    // The arguments are the cell before and after the clear, then its position. Both coverings
    // want colour 1, but the piece counts once: the first goes from 5 to 4, the second keeps 5.
    board().of_covering_collect(piece(1), Cell(), 2, 2);
    EXPECT_EQ(cell(0, 3).covering_need, 4);
    EXPECT_EQ(cell(3, 3).covering_need, 5);
    // Another colour, or a piece that stayed, feeds nothing.
    board().of_covering_collect(piece(2), Cell(), 2, 2);
    board().of_covering_collect(piece(1), piece(1), 2, 2);
    EXPECT_EQ(cell(0, 3).covering_need, 4);
    // One that still needs pieces stays.
    EXPECT_FALSE(board().of_covering_check_and_clear_single(0, 3));
    EXPECT_EQ(cell(0, 4).covered, 1);
}

TEST_F(PanelGameCoveringTest, ACoveringComingOffLeavesTheCellsOfAnOverlappingOneCovered) {
    // The second covering overlaps the first one's anchor, which stays in the first.
    ASSERT_TRUE(openMoves(BoardText(kTwoMoves).section("covering", "3,3,2,2,1,5\n2,2,2,2,2,5")));
    // (3, 3) lies in both areas. It must stay the anchor of the first covering, whose need is kept
    // there.
    ASSERT_EQ(cell(3, 3).covering_anchor, 1);
    // Makes the second covering ready to come off without playing a move.
    cell(2, 2).covering_need = 0;
    EXPECT_TRUE(board().do_clear_coverings());
    // The second covering spans four cells but frees just these three; uncovering (3, 3) too would
    // open a hole in the first.
    for (const CellPos& pos : {CellPos(2, 2), CellPos(2, 3), CellPos(3, 2)}) {
        EXPECT_EQ(cell(pos.row, pos.col).covered, 0) << pos.row << "," << pos.col;
    }
    EXPECT_EQ(cell(3, 3).covered, 1);
    EXPECT_EQ(cell(3, 3).symbol, SYMBOL_STONE);
    EXPECT_NE(board().nodes.covering_nodes[3][3], nullptr);
    // The first still collects and comes off in its turn.
    board().of_covering_collect(piece(1), Cell(), 0, 0);
    EXPECT_EQ(cell(3, 3).covering_need, 4);
}

TEST_F(PanelGameCoveringTest, AFedPieceLandsOnTheCoveringsPicture) {
    ASSERT_TRUE(openMoves(BoardText(kTwoMoves).section("covering", "3,3,2,2,1,3")));
    engine::Node* demo = PUI::of_find_by_name(board().nodes.covering_nodes[3][3], "sp_target_single_demo");
    ASSERT_NE(demo, nullptr);
    // Converted into the space of effect_plate, the parent of the flying sprite, so the two
    // positions can be compared directly.
    const engine::Vec2 picture =
        board().plates.effect_plate->convertToNodeSpace(demo->getParent()->convertToWorldSpace(demo->getPosition()));
    board().of_covering_collect(piece(1), Cell(), 0, 0);
    // Searches afresh on each call and returns null once the sprite has left the plate, so the
    // loop below holds no pointer to a removed sprite.
    const auto flying = [this]() -> const engine::Sprite* {
        for (const engine::Node* child : board().plates.effect_plate->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            if (sprite != nullptr && sprite->getResourceName() == "f1.png") {
                return sprite;
            }
        }
        return nullptr;
    };
    engine::Vec2 landed;
    // Notes the position before each step, because the sprite can't be asked once it has gone. The
    // last one noted is where it landed, and 300 frames is the limit if it never leaves.
    for (int frame = 0; frame < 300 && flying() != nullptr; ++frame) {
        landed = flying()->getPosition();
        TestDriver::step();
    }
    EXPECT_NEAR(landed.x, picture.x, 0.5f);
    EXPECT_NEAR(landed.y, picture.y, 0.5f);
}

// hide puts something into the emptied cell and check looks at the same cell after the refill.
struct HiddenCase {
    const char* name;
    std::function<void(Cell&)> hide;
    std::function<void(const Cell&)> check;
};

TEST_F(PanelGameCoveringTest, AnEmptiedCellTakesInWhatIsHiddenForIt) {
    const HiddenCase cases[] = {
        {"letter C", [](Cell& c) { c.haveobstacle = "C"; },
         [](const Cell& c) {
             EXPECT_EQ(c.symbol, SYMBOL_STONE);
             EXPECT_EQ(c.stone_type, STONE_PLAIN);
             EXPECT_EQ(c.hp, 3);
         }},
        {"letter I", [](Cell& c) { c.haveobstacle = "I"; },
         [](const Cell& c) {
             EXPECT_EQ(c.symbol, SYMBOL_CHOCOLATE);
             EXPECT_EQ(c.chocolate, 2);
         }},
        {"letter Q", [](Cell& c) { c.haveobstacle = "Q"; },
         [](const Cell& c) {
             EXPECT_EQ(c.symbol, SYMBOL_MOVE_STONE);
             EXPECT_EQ(c.move_type, MOVE_STONE);
             EXPECT_EQ(c.move_hp, 5);
         }},
        {"letter T", [](Cell& c) { c.haveobstacle = "T"; },
         [](const Cell& c) {
             EXPECT_EQ(c.move_type, MOVE_HARD);
             EXPECT_EQ(c.move_hp, 3);
         }},
        {"letter Y", [](Cell& c) { c.haveobstacle = "Y"; }, [](const Cell& c) { EXPECT_EQ(c.symbol, SYMBOL_GOODS_13); }},
        {"an unknown letter", [](Cell& c) { c.haveobstacle = "Z"; }, [](const Cell& c) { EXPECT_EQ(c.symbol, SYMBOL_SPACE); }},
        {"hidden chocolate", [](Cell& c) { c.havechocolate = 2; },
         [](const Cell& c) {
             EXPECT_EQ(c.symbol, SYMBOL_CHOCOLATE);
             EXPECT_EQ(c.chocolate, 2);
             EXPECT_EQ(c.havechocolate, 0);
         }},
        {"a hidden bomb", [](Cell& c) { c.havetool = TOOL_BOMB; },
         [](const Cell& c) {
             // The hidden tool doesn't fix a colour, so any of 0 to 5 will do.
             EXPECT_TRUE(c.symbol >= 0 && c.symbol < 6);
             EXPECT_EQ(c.tool, TOOL_BOMB);
             EXPECT_EQ(c.tool_state, BOMB_ARMED);
             EXPECT_EQ(c.havetool, TOOL_NONE);
         }},
        {"a hidden colour bomb", [](Cell& c) { c.havetool = TOOL_SAME; },
         [](const Cell& c) {
             // Unlike the bomb above, this piece has no colour of its own, so it gets the holder
             // symbol.
             EXPECT_EQ(c.symbol, SYMBOL_HOLDER);
             EXPECT_EQ(c.tool, TOOL_SAME);
         }},
    };
    ASSERT_TRUE(openMoves(BoardText(kTwoMoves)));
    for (const HiddenCase& c : cases) {
        SCOPED_TRACE(c.name);
        Cell& target = cell(2, 2);
        // The cases share one board, so what the previous one brought out here has to go first.
        target.of_clear_content();
        target.symbol = SYMBOL_SPACE;
        c.hide(target);
        board().of_refill_uncovered();
        c.check(target);
        // "0" stands for nothing hidden. A letter left in place could bring the same obstacle out
        // again at a later refill.
        EXPECT_EQ(target.haveobstacle, "0");
    }
}

struct GatherCase {
    const char* name;
    std::vector<CellPos> hit;  // one cause per entry
    // Causes expected on the anchor once the hits of the other three cells have been moved to it.
    std::size_t anchor_causes;
};

TEST_F(PanelGameCoveringTest, ABigStoneTakesOneHitPerHitCellAtMostFourARound) {
    const GatherCase cases[] = {
        {"all four cells", {{0, 3}, {0, 4}, {1, 3}, {1, 4}}, 4},
        {"two cells", {{0, 4}, {1, 4}}, 2},
        {"six hits on the anchor", {{0, 3}, {0, 3}, {0, 3}, {0, 3}, {0, 3}, {0, 3}}, 4},
    };
    // A 2 x 2 big stone anchored at (0, 3).
    ASSERT_TRUE(openMoves(BoardText(kTwoMoves).layer("bigstone", {"00000", "00000", "00000", "00000", "00010"})));
    // The last line of the layer is row 0, so the mark lies at (0, 3). (1, 4) is the opposite
    // corner and shows that the stone spans both rows and both columns.
    ASSERT_TRUE(cell(1, 4).is_bigstone());
    for (const GatherCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the causes left by the previous case would be counted again.
        g->screen->match_rule->of_reset_clear_records();
        for (const CellPos& pos : c.hit) {
            record(pos.row, pos.col).of_add_cause(CAUSE_LINE);
        }
        board().of_bigstone_gather_hits();
        // The limit is on hits, not on cells: six on the anchor are cut to 4, while one each on
        // (0, 4) and (1, 4) arrive as 2.
        EXPECT_EQ(record(0, 3).causes.size(), c.anchor_causes);
        // The hits are moved, not copied; left behind, they would count twice if gathered again.
        EXPECT_TRUE(record(0, 4).is_empty() && record(1, 3).is_empty() && record(1, 4).is_empty());
    }
    // The last case leaves four causes on the anchor, which a later round would read as real hits.
    g->screen->match_rule->of_reset_clear_records();
}

TEST_F(PanelGameCoveringTest, ABigStoneWithItsLastHitBreaksAtTheChainEnd) {
    ASSERT_TRUE(openMoves(BoardText(kTwoMoves).layer("bigstone", {"00000", "00000", "00000", "00000", "00010"})));
    ASSERT_NE(board().nodes.bigstone_nodes[0][3], nullptr);
    cell(0, 3).bigstone_hp = 1;
    // Hits the corner away from the anchor, so the anchor loses its last point only if the round
    // passes the hit on.
    record(1, 4).of_add_cause(CAUSE_HIT);
    board().do_clear(1);
    // Still inside the round, which lasts about a third of a second: the count is already 0, while
    // the stone's removal is checked after settling.
    TestDriver::advance(0.2);
    EXPECT_EQ(cell(0, 3).bigstone_hp, 0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(board().nodes.bigstone_nodes[0][3], nullptr);
    for (const CellPos& pos : {CellPos(0, 3), CellPos(0, 4), CellPos(1, 3), CellPos(1, 4)}) {
        EXPECT_FALSE(cell(pos.row, pos.col).is_bigstone());
        // -1 means the cell belongs to no big stone; any other value would still tie it to the one
        // removed.
        EXPECT_EQ(cell(pos.row, pos.col).bigstone_row, -1);
    }
    // The four freed cells have to be filled by the fall like any other gap.
    EXPECT_EQ(emptyCells(), 0);
}

}  // namespace
