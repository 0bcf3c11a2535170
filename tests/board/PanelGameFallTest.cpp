#include "board/PanelGame.h"


#include "boardview/SpriteSymbol.h"
#include "engine/Clock.h"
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

void portal(LevelScreen& screen, const CellPos& from, const CellPos& to) {
    screen.cell_at(from.row, from.col).to_cells.push_back(to);
    screen.cell_at(from.row, from.col).is_from = true;
    screen.cell_at(to.row, to.col).from_cells.push_back(from);
    screen.cell_at(to.row, to.col).has_from = true;
}

class PanelGameFallTest : public BoardPlayTest {
protected:
    // Empties the cell as a clear round would, `age` seconds ago.
    void emptyCell(int row, int col, double age) {
        cell(row, col).of_clear_content();
        board().of_init_symbol_single(row, col);
        board().fall.emptied_at[row][col] = engine::Clock::now() - age;
    }

    // Starts the falls as the end of a clear chain does.
    void startFalls() {
        board().play.busy = true;
        board().fall.fall_active = true;
    }
};

struct TargetCase {
    const char* name;
    std::vector<std::string> picture;
    std::function<void(LevelScreen&)> edit;
    CellPos piece;
    CellPos expected;
    bool one_direction = false;  // the manager's video_down_one_direct
};

TEST_F(PanelGameFallTest, TheNextCellOfAFallingPiece) {
    const TargetCase cases[] = {
        {"straight down even when a portal leads elsewhere",
         {"1 2 3", "4 5 0", ". 2 1", "3 . 4"},
         [](LevelScreen& s) { portal(s, {2, 0}, {0, 1}); },
         {2, 0},
         {1, 0}},
        {"a portal from the bottom row", {"1 2 3", "4 5 0", "2 . 1", "3 4 5"},
         [](LevelScreen& s) { portal(s, {0, 0}, {1, 1}); }, {0, 0}, {1, 1}},
        {"nothing from the bottom row without a portal", {"1 2 3", "4 5 0", "2 1 0", "3 . 5"}, {}, {0, 0}, {}},
        {"a wall below blocks the fall, the portal is tried",
         {"1 2 3", "4 5 0", ". . 1", "3 4 5"},
         [](LevelScreen& s) {
             s.cell_at(2, 0).bar_down = true;
             portal(s, {2, 0}, {1, 1});
         },
         {2, 0},
         {1, 1}},
        {"sideways into a gap under a stone", {"1 2 3", "4 a 0", "2 . a", "3 4 5"}, {}, {2, 0}, {1, 1}},
        {"not sideways into a gap its own column still fills", {"1 2 3", "4 5 0", "2 . a", "3 4 5"}, {}, {2, 0}, {}},
        {"not sideways into a gap under an empty spawn cell", {"1 . 3", "4 . 0", "2 3 a", "3 4 5"}, {}, {3, 0}, {}},
        {"both gaps open and one direction: lower left",
         {"1 2 3", "a 5 a", ". a .", "3 4 5"},
         {},
         {2, 1},
         {1, 0},
         true},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        g->video_down_one_direct = c.one_direction;
        ASSERT_NE(openText(BoardText(c.picture).text(), c.edit), nullptr);
        for (int draw = 0; draw < 8; ++draw) {
            EXPECT_EQ(board().of_get_down_target(c.piece.row, c.piece.col), c.expected);
        }
    }
}

TEST_F(PanelGameFallTest, BothGapsOpenAreTakenAtRandom) {
    ASSERT_NE(openText(BoardText({"1 2 3", "a 5 a", ". a .", "3 4 5"}).text()), nullptr);
    int left = 0;
    for (int draw = 0; draw < 40; ++draw) {
        const CellPos target = board().of_get_down_target(2, 1);
        ASSERT_TRUE(target == CellPos(1, 0) || target == CellPos(1, 2));
        left += target == CellPos(1, 0) ? 1 : 0;
    }
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 40);
}

TEST_F(PanelGameFallTest, APieceFallsThroughAPortal) {
    neverShuffle();
    // (2, 1) is no cell: the piece of (3, 1) reaches (1, 1) through the portal.
    const std::vector<std::string> picture = {"2 3 4", "4 5 0", "0 # 3", "1 1 2", "0 3 1"};
    ASSERT_TRUE(openBoard(BoardText(picture).key("moves_total", "20"),
                          [](LevelScreen& s) { portal(s, {3, 1}, {1, 1}); }));
    SpriteSymbol* travelling = symbol(3, 1);
    swap({0, 2}, {1, 2});
    ASSERT_TRUE(settle());
    EXPECT_EQ(symbol(1, 1), travelling);
    EXPECT_EQ(cell(1, 1).symbol, 5);
    EXPECT_EQ(travelling->getPosition(), board().of_cell_center(1, 1));
    EXPECT_EQ(emptyCells(), 0);
}

TEST_F(PanelGameFallTest, APieceSlidesDownBesideAStone) {
    neverShuffle();
    // (3, 1) is no cell: the gap at (2, 1) takes the piece that comes down column 0 after the first one.
    const std::vector<std::string> picture = {"2 3 4", "4 # 0", "1 1 2", "0 3 1", "3 4 5"};
    ASSERT_TRUE(openBoard(BoardText(picture).key("moves_total", "20")));
    SpriteSymbol* slider = symbol(4, 0);
    swap({1, 2}, {2, 2});
    ASSERT_TRUE(settle());
    EXPECT_EQ(symbol(2, 1), slider);
    EXPECT_EQ(cell(2, 1).symbol, 2);
    EXPECT_EQ(emptyCells(), 0);
}

TEST_F(PanelGameFallTest, PortalsThatLeadIntoEachOtherDoNotBounceAPieceForEver) {
    neverShuffle();
    const std::vector<std::string> picture = {"2 3 4", "0 5 1", "a a a", "3 a ."};
    ASSERT_NE(openText(BoardText(picture).text(),
                       [](LevelScreen& s) {
                           portal(s, {0, 0}, {0, 2});
                           portal(s, {0, 2}, {0, 0});
                       }),
              nullptr);
    SpriteSymbol* piece = symbol(0, 0);
    ASSERT_TRUE(settle(5));
    EXPECT_EQ(symbol(0, 2), piece);
    EXPECT_EQ(cell(0, 2).symbol, 3);
    EXPECT_LT(cell(0, 0).symbol, 0);
    EXPECT_FALSE(piece->falling);
}

TEST_F(PanelGameFallTest, APieceWaitsLongerBeforeEnteringAClearedCellThanBeforeGoingOn) {
    const std::vector<std::string> picture = {"1 2 3", "4 5 0", "2 3 4", "0 1 2", "3 4 5"};
    ASSERT_TRUE(openBoard(BoardText(picture)));
    // At rest above a cell cleared 0.25 s ago: it waits.
    SpriteSymbol* resting = symbol(1, 0);
    emptyCell(0, 0, 0.25);
    startFalls();
    TestDriver::step();
    EXPECT_TRUE(resting->hold);
    EXPECT_FALSE(resting->falling);
    EXPECT_LT(cell(0, 0).symbol, 0);
    TestDriver::advance(0.06);
    EXPECT_FALSE(resting->hold);
    EXPECT_TRUE(resting->falling);
    ASSERT_TRUE(settle());

    // Falling into (1, 1) when (0, 1) was cleared a quarter of a second before: it goes straight on.
    SpriteSymbol* falling = symbol(2, 1);
    emptyCell(1, 1, 1);
    // A fall of one cell takes about 0.23 s here.
    emptyCell(0, 1, 0);
    startFalls();
    bool held = false;
    while (falling->falling || symbol(0, 1) != falling) {
        TestDriver::step();
        held = held || falling->hold;
        ASSERT_LT(engine::Clock::now() - board().fall.emptied_at[0][1], 1.0);
    }
    EXPECT_FALSE(held);
    ASSERT_TRUE(settle());
    EXPECT_EQ(emptyCells(), 0);
}

TEST_F(PanelGameFallTest, AMatchFormedDuringTheFallIsClearedAThirdOfASecondAfterItWasSeen) {
    // Row 0 waits for a 1 at (0, 0); column 3 falls four cells meanwhile.
    const std::vector<std::string> picture = {
        "0 2 3 4 5", "2 3 4 5 0", "3 4 5 0 1", "4 5 0 1 2", "5 0 1 2 3",
        "0 1 2 3 4", "2 3 4 5 0", "1 4 0 1 2", "3 1 1 0 4",
    };
    ASSERT_TRUE(openBoard(BoardText(picture)));
    emptyCell(0, 0, 1);
    for (int row = 1; row < 5; ++row) {
        emptyCell(row, 3, 1);
    }
    startFalls();
    double formed = -1;
    double cleared = -1;
    bool still_falling = false;
    for (int frame = 0; frame < 300 && cleared < 0; ++frame) {
        TestDriver::step();
        const bool in_row = cell(0, 0).symbol == 1 && !symbol(0, 0)->falling;
        if (formed < 0 && in_row) {
            formed = engine::Clock::now();
        }
        if (formed >= 0 && cell(0, 1).symbol < 0) {
            cleared = engine::Clock::now();
            still_falling = board().is_any_symbol_moving();
        }
    }
    ASSERT_GE(formed, 0);
    ASSERT_GE(cleared, 0);
    // Seen as the piece lands, cleared when column 3 lands.
    EXPECT_GE(cleared - formed, 0.3 - 1e-6);
    EXPECT_LT(cleared - formed, 0.45);
    EXPECT_TRUE(still_falling);
    ASSERT_TRUE(settle());
    EXPECT_EQ(emptyCells(), 0);
}

// A cleared spawn cell, like any cleared cell, takes no new piece until its old piece has popped away: else
// the new piece drops in over the old one still showing its clearing.
TEST_F(PanelGameFallTest, AClearedSpawnCellRefillsOnlyOnceItsOldPieceHasGone) {
    ASSERT_TRUE(openBoard(BoardText({"1 2 3", "4 5 0", "2 3 4", "0 1 2", "3 4 5"})));
    ASSERT_TRUE(cell(4, 1).spawner);
    SpriteSymbol* old = symbol(4, 1);
    ASSERT_NE(old, nullptr);
    old->retain();
    emptyCell(4, 1, 0);
    startFalls();
    bool overlapped = false;
    bool refilled = false;
    for (int frame = 0; frame < 120; ++frame) {
        TestDriver::step();
        const bool new_piece = symbol(4, 1) != nullptr && symbol(4, 1) != old;
        refilled = refilled || new_piece;
        overlapped = overlapped || (new_piece && old->getParent() != nullptr);
    }
    EXPECT_TRUE(refilled);
    EXPECT_FALSE(overlapped);
    old->release();
    ASSERT_TRUE(settle());
}

// The probe's arming step alone: a match seen arms it 0.3 s ahead, an armed probe is kept for a second
// whatever the board shows, then the board is asked again.
TEST_F(PanelGameFallTest, TheMatchProbeArmsAThirdOfASecondAheadAndKeepsItsArmingForASecond) {
    neverShuffle();
    ASSERT_TRUE(openBoard(BoardText({"1 2 3", "4 5 0", "2 3 4", "0 1 2", "3 4 5"})));
    board().of_probe_match();
    EXPECT_FALSE(board().is_match_probe_armed());
    // The bottom row becomes 3 3 3.
    cell(0, 1).symbol = 3;
    cell(0, 2).symbol = 3;
    const double seen = engine::Clock::now();
    board().of_probe_match();
    EXPECT_TRUE(board().is_match_probe_armed());
    EXPECT_DOUBLE_EQ(board().match_probe_due(), seen + 0.3);
    cell(0, 1).symbol = 4;
    TestDriver::advance(1.2);
    board().of_probe_match();
    EXPECT_TRUE(board().is_match_probe_armed());
    EXPECT_DOUBLE_EQ(board().match_probe_due(), seen + 0.3);
    TestDriver::advance(0.15);
    board().of_probe_match();
    EXPECT_FALSE(board().is_match_probe_armed());
}

TEST_F(PanelGameFallTest, NothingFallsWhileAnEffectFlies) {
    ASSERT_TRUE(openBoard(BoardText({"1 2 3", "4 5 0", "2 3 4", "0 1 2", "3 4 5"})));
    emptyCell(0, 0, 1);
    startFalls();
    board().fall.effects_in_flight = 1;
    TestDriver::advance(1);
    EXPECT_LT(cell(0, 0).symbol, 0);
    board().of_end_effect();
    ASSERT_TRUE(settle());
    EXPECT_EQ(emptyCells(), 0);
}

TEST_F(PanelGameFallTest, TheDropAlongRecordedPathsFillsTheBoard) {
    neverShuffle();
    ASSERT_TRUE(openBoard(BoardText({"1 2 3", "4 5 0", "2 3 4", "0 1 2", "3 4 5"})));
    emptyCell(0, 1, 1);
    emptyCell(1, 1, 1);
    SpriteSymbol* piece = symbol(2, 1);
    board().play.busy = true;
    board().do_down();
    EXPECT_EQ(emptyCells(), 0);
    EXPECT_EQ(symbol(0, 1), piece);
    // The empty cell takes the piece of its refill source, two cells up.
    EXPECT_EQ(piece->path, (std::vector<CellPos>{{2, 1}, {0, 1}}));
    ASSERT_TRUE(settle());
    // The turn has ended at once; the piece still runs down its path.
    TestDriver::advance(3);
    EXPECT_EQ(piece->getPosition(), board().of_cell_center(0, 1));
}

}  // namespace
