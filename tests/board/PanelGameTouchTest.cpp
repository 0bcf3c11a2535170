/*
 * Plays touches and swaps on small boards and checks what they cost, how the pieces move, which
 * sounds play and when clearing starts. Each test describes its board as a picture of tokens,
 * opens it through openMoves() with a number of moves, and then acts through touch events or
 * swap(). Time passes only as the tests advance it, so they can look at a swap halfway through its
 * slide or its opening movie. Much of what is checked is the shared state: the busy flag, the
 * touched cells and the move counters.
 */
#include "board/PanelGame.h"

#include "boardview/SpriteSymbol.h"
#include "common/PUI.h"
#include "engine/Clock.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestDriver.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

#include "tests/support/BoardPlayTest.h"

#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using engine::Vec2;

constexpr const char* kSwitchSound = "tovelbraskquorp_sound/sound_switch.mp3";
constexpr const char* kNoSwapSound = "tovelbraskquorp_sound/sound_no_swap.mp3";
constexpr const char* kWarningSound = "tovelbraskquorp_sound/sound_warn_move.mp3";

class PanelGameTouchTest : public BoardPlayTest {
protected:
    // The move count goes into the level text, so the board starts with it and g->moves_left can
    // be checked against the same number.
    bool openMoves(const std::vector<std::string>& picture, int moves) {
        return openBoard(BoardText(picture).key("moves_total", std::to_string(moves)));
    }
};

// The timing, from the swap on: at 0.15 s the pieces are about at each other's cells, at 0.35 s
// they are home again, and by 0.55 s the board has been released.
TEST_F(PanelGameTouchTest, ARefusedSwapGoesThereAndBackAndSpendsNothing) {
    ASSERT_TRUE(openMoves(BoardText::dead(5, 5), 20));
    const std::string before = colours();
    // Kept as pointers, so that the test can follow the same two sprites after the swap.
    SpriteSymbol* first = symbol(2, 2);
    SpriteSymbol* second = symbol(2, 3);
    swap({2, 2}, {2, 3});
    EXPECT_TRUE(board().play.busy);
    // The picked cells are let go as soon as the swap starts, not when the pieces are back.
    EXPECT_TRUE(board().gesture.touched_cells.empty());
    EXPECT_EQ(soundsPlayed(kNoSwapSound), 1);
    // About there after 0.15 s.
    TestDriver::advance(0.15);
    const float s = board().cell_size.width;
    EXPECT_NEAR(first->getPositionX(), board().of_cell_center(2, 3).x, 0.15f * s);
    EXPECT_NEAR(second->getPositionX(), board().of_cell_center(2, 2).x, 0.15f * s);
    TestDriver::advance(0.2);
    EXPECT_EQ(first->getPosition(), board().of_cell_center(2, 2));
    EXPECT_EQ(second->getPosition(), board().of_cell_center(2, 3));
    // The pieces are home before the board is free, so a new swap has to wait for the flag and not
    // just for the sprites.
    EXPECT_TRUE(board().play.busy);
    TestDriver::advance(0.2);
    EXPECT_FALSE(board().play.busy);
    EXPECT_EQ(colours(), before);
    // The same sprite still belongs to the cell: a refused swap moves the pictures and leaves the
    // board's own records alone.
    EXPECT_EQ(symbol(2, 2), first);
    EXPECT_EQ(g->moves_left, 20);
    // Only an accepted swap counts as a step; the next test expects 1 here.
    EXPECT_EQ(g->drop_step, 0);
}

TEST_F(PanelGameTouchTest, AnAcceptedSwapSpendsAMoveAndExchangesThePieces) {
    ASSERT_TRUE(openMoves(kTwoMoves, 20));
    // Row 1 lies above row 0, so the piece from (0, 2) goes up and the one from (1, 2) comes down.
    SpriteSymbol* lifted = symbol(0, 2);
    SpriteSymbol* lowered = symbol(1, 2);
    swap({0, 2}, {1, 2});
    EXPECT_TRUE(board().play.busy);
    EXPECT_EQ(g->moves_left, 19);
    EXPECT_EQ(g->drop_step, 1);
    EXPECT_EQ(board().turn.moved_this_turn, 1);
    EXPECT_EQ(board().turn.move_count, 1);
    // The model changes at once; the sprites slide in 0.18 s.
    EXPECT_EQ(cell(1, 2).symbol, 1);
    EXPECT_EQ(cell(0, 2).symbol, 2);
    // The sprite lookup changes along with the cells, while both sprites are still on their way.
    EXPECT_EQ(symbol(1, 2), lifted);
    EXPECT_EQ(symbol(0, 2), lowered);
    EXPECT_TRUE(lifted->moving);
    // Slightly more than the slide takes, so that both sprites have arrived.
    TestDriver::advance(0.2);
    EXPECT_EQ(lifted->getPosition(), board().of_cell_center(1, 2));
    EXPECT_EQ(lowered->getPosition(), board().of_cell_center(0, 2));
}

TEST_F(PanelGameTouchTest, ATapPicksTheCellAndItsReleaseDropsIt) {
    ASSERT_TRUE(openMoves(kTwoMoves, 20));
    TestDriver::touchBegan(cellPoint(2, 2));
    EXPECT_EQ(board().gesture.touched_cells, std::vector<CellPos>{CellPos(2, 2)});
    EXPECT_EQ(soundsPlayed(kSwitchSound), 1);
    EXPECT_NE(board().gesture.touch_flash, nullptr);
    // A release two units from the centre is still in the same cell, so it counts as a tap and not
    // a drag.
    TestDriver::touchEnded(cellPoint(2, 2) + Vec2(2, 2));
    EXPECT_TRUE(board().gesture.touched_cells.empty());
    // The flash belongs to the picked cell and has to go when the pick is dropped.
    EXPECT_EQ(board().gesture.touch_flash, nullptr);
    EXPECT_FALSE(board().play.busy);
    EXPECT_EQ(g->moves_left, 20);
}

// A cell reaches half its size from its centre, so a drag of 0.6 leaves the board at the edge, and
// a start 0.7 out lies 0.2 outside it. The two drags that start outside then run one cell along
// the edge and must not pick anything on the way.
TEST_F(PanelGameTouchTest, TouchesThatPickNoPairChangeNothing) {
    ASSERT_TRUE(openMoves(kTwoMoves, 20));
    const float s = board().cell_size.width;
    const struct {
        const char* name;
        Vec2 from;
        Vec2 to;
    } cases[] = {
        {"a drag off the bottom edge", cellPoint(0, 2), cellPoint(0, 2) + Vec2(0, -0.6f * s)},
        {"a drag off the left edge", cellPoint(2, 0), cellPoint(2, 0) + Vec2(-0.6f * s, 0)},
        // Just left of column 0: outside the board, not column 0.
        {"a touch left of the board", cellPoint(1, 0) + Vec2(-0.7f * s, 0), cellPoint(1, 0) + Vec2(-0.7f * s, s)},
        {"a touch below the board", cellPoint(0, 1) + Vec2(0, -0.7f * s), cellPoint(0, 1) + Vec2(s, -0.7f * s)},
    };
    const std::string before = colours();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver::drag(c.from, c.to);
        // The release drops the pick even when the drag ended off the board, so the next case
        // starts with none.
        EXPECT_TRUE(board().gesture.touched_cells.empty());
        EXPECT_FALSE(board().play.busy);
        EXPECT_EQ(colours(), before);
        EXPECT_EQ(g->moves_left, 20);
        TestDriver::advance(0.1);
    }
    // Only the two touches that went down on the board picked a cell.
    EXPECT_EQ(soundsPlayed(kSwitchSound), 2);
}

TEST_F(PanelGameTouchTest, APieceThatCannotMoveShakesAndTheGestureGoesOn) {
    ASSERT_TRUE(openMoves(BoardText::with(kTwoMoves, {2, 2}, "a"), 20));
    TestDriver::touchBegan(cellPoint(2, 2));
    // The refusal comes at touch down: the stone is never picked, and its sound plays before any
    // drag.
    EXPECT_TRUE(board().gesture.touched_cells.empty());
    EXPECT_EQ(soundsPlayed(kNoSwapSound), 1);
    TestDriver::touchEnded(cellPoint(2, 2));
    TestDriver::advance(0.1);
    // Dragging a piece onto the stone keeps the piece picked.
    TestDriver::touchBegan(cellPoint(1, 2));
    TestDriver::touchMoved(cellPoint(2, 2));
    // The touch that meets the stone neither swaps nor clears the pick, so the player can drag on
    // to another cell.
    EXPECT_EQ(board().gesture.touched_cells, std::vector<CellPos>{CellPos(1, 2)});
    EXPECT_EQ(soundsPlayed(kNoSwapSound), 2);
    EXPECT_FALSE(board().play.busy);
}

// Touching down is enough here, with no second cell: the piece cannot be swapped in any direction,
// so the touch itself sets it off and costs a move, 20 to 19.
TEST_F(PanelGameTouchTest, ALinePieceNoSwapWouldSetOffGoesOffWhereItStands) {
    // A row line walled in by stones on every side.
    std::vector<std::string> picture = BoardText::with(kTwoMoves, {2, 2}, "3r");
    // The four direct neighbours are the only cells a piece at (2, 2) could be swapped with.
    for (const CellPos& stone : {CellPos(1, 2), CellPos(3, 2), CellPos(2, 1), CellPos(2, 3)}) {
        picture = BoardText::with(picture, stone, "a");
    }
    ASSERT_TRUE(openMoves(picture, 20));
    // Held, so that the piece that comes after it cannot be made at its address.
    const engine::RefPtr<SpriteSymbol> line = symbol(2, 2);
    TestDriver::touchBegan(cellPoint(2, 2));
    EXPECT_TRUE(board().play.busy);
    EXPECT_EQ(g->moves_left, 19);
    // The piece goes off without a slide, so it must still be at its own cell's centre and not
    // marked as moving.
    EXPECT_EQ(line->getPosition(), board().of_cell_center(2, 2));
    EXPECT_FALSE(line->moving);
    TestDriver::touchEnded(cellPoint(2, 2));
    ASSERT_TRUE(settle());
    // By now another piece has taken the cell.
    EXPECT_NE(symbol(2, 2), line.get());
}

TEST_F(PanelGameTouchTest, ExtraMovesGoFirstAndTheLastMovesWarn) {
    ASSERT_TRUE(openMoves(kTwoMoves, 5));
    // With one extra move, the first swap takes that and leaves moves_left at 5; the second finds
    // none and brings it to 4. The warning goes with that drop, so the first swap must be silent.
    g->extra_moves = 1;
    swap({0, 2}, {1, 2});
    EXPECT_EQ(g->extra_moves, 0);
    EXPECT_EQ(g->moves_left, 5);
    EXPECT_EQ(soundsPlayed(kWarningSound), 0);
    ASSERT_TRUE(settle());
    // Columns 0 to 2 came down one row; swapping (3, 3) with (3, 4) lines up three 1s in column 4.
    ASSERT_EQ(colours().substr(6), "23412\n45001\n02341\n03254");
    swap({3, 3}, {3, 4});
    EXPECT_EQ(g->moves_left, 4);
    EXPECT_EQ(soundsPlayed(kWarningSound), 1);
}

// The pictures a swap's opening movie shows where its stand-ins stand, and the movie's name.
struct OpeningCase {
    const char* name;
    CellPos a;
    std::string a_token;
    CellPos b;
    std::string b_token;
    const char* movie;
    std::vector<std::vector<std::string>> pictures;  // by stand-in holder, the pictures put in it
    bool between = false;  // played between the two cells, else on the second
};

TEST_F(PanelGameTouchTest, ASpecialSwapOpensWithItsMovieShowingBothPieces) {
    // The frame cache is shared, so loading the frames once serves all the cases.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("pic/board/board_pieces.plist");
    // Names ending in x are for cells side by side, those ending in y for cells one above the
    // other. With two bombs the first cell's piece plays the line's part: 3b into 1b puts bomb3 on
    // both sides and bomb1 in the middle. With 2r into 4c the first cell holds 4c after the swap,
    // so col4 comes first.
    const std::vector<OpeningCase> cases = {
        // Line with bomb: the sides hold the line, the middle the bomb, whichever cell held which.
        {"line into bomb", {2, 1}, "2r", {2, 2}, "1b", "eff_bomb_line_x",
         {{"row2.png"}, {"row2.png"}, {"bomb1.png"}}},
        {"bomb into line", {2, 1}, "1b", {2, 2}, "2r", "eff_bomb_line_x",
         {{"row2.png"}, {"row2.png"}, {"bomb1.png"}}},
        {"line into bomb above", {1, 2}, "2r", {2, 2}, "1b", "eff_bomb_line_y",
         {{"row2.png"}, {"row2.png"}, {"bomb1.png"}}},
        {"bomb into bomb", {2, 1}, "3b", {2, 2}, "1b", "eff_bomb_line_x",
         {{"bomb3.png"}, {"bomb3.png"}, {"bomb1.png"}}},
        // Two lines: each piece on its own stand-in, the first cell's piece first (the pieces have swapped).
        {"line into line", {2, 1}, "2r", {2, 2}, "4c", "eff_tool_tool_x", {{"col4.png"}, {"row2.png"}}},
        {"line into line above", {1, 2}, "2r", {2, 2}, "4c", "eff_tool_tool_y", {{"col4.png"}, {"row2.png"}}},
        {"colour bomb into colour bomb", {2, 1}, "S", {2, 2}, "S", "eff_same_double1_bomb_x", {}, true},
        {"colour bomb into colour bomb above", {1, 2}, "S", {2, 2}, "S", "eff_same_double1_bomb_y", {}, true},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> picture = BoardText::with(BoardText::dead(5, 5), c.a, c.a_token);
        picture = BoardText::with(picture, c.b, c.b_token);
        ASSERT_TRUE(openMoves(picture, 20));
        swap(c.a, c.b);
        // The movie is looked for after a single frame, while it is still at its start.
        TestDriver::step();
        engine::Node* movie = nullptr;
        for (engine::Node* child : board().plates.effect_plate->getChildren()) {
            movie = child->getName() == c.movie ? child : movie;
        }
        ASSERT_NE(movie, nullptr);
        const engine::Vec2 at_a = board().of_cell_center(c.a.row, c.a.col);
        const engine::Vec2 at_b = board().of_cell_center(c.b.row, c.b.col);
        // Two colour bombs meet halfway: for (2, 1) and (2, 2) that is the edge between the cells.
        // Any other movie is centred on the second cell.
        const engine::Vec2 at = c.between ? (at_a + at_b) * 0.5f : at_b;
        EXPECT_EQ(movie->getPosition(), at);
        EXPECT_FALSE(symbol(c.a.row, c.a.col)->isVisible());
        EXPECT_FALSE(symbol(c.b.row, c.b.col)->isVisible());
        const std::vector<std::string> holders =
            c.pictures.size() == 3 ? std::vector<std::string>{"node_side1", "node_side2", "node_middle"}
                                   : std::vector<std::string>{"node_demo1", "node_demo2"};
        for (std::size_t i = 0; i < c.pictures.size(); ++i) {
            engine::Node* holder = PUI::of_find_by_name(movie, holders[i]);
            ASSERT_NE(holder, nullptr);
            std::vector<std::string> shown;
            for (const engine::Node* child : holder->getChildren()) {
                const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
                // Only visible sprites count. The whole list is compared, so a picture left
                // showing next to the right one also fails.
                if (child->isVisible() && sprite != nullptr) {
                    shown.push_back(sprite->getResourceName());
                }
            }
            EXPECT_EQ(shown, c.pictures[i]) << holders[i];
        }
    }
}

// One kind of swap with its delay, its sound and whether it shakes the board. An empty a_token
// stands for the plain match on kTwoMoves; an empty b_token leaves the ordinary piece of the dead
// board in the second cell.
struct OpeningWaitCase {
    const char* name;
    std::string a_token;
    std::string b_token;
    double wait;  // before the first clear round
    const char* sound;  // "" for none
    bool shakes;
};

// Each kind of swap waits for its opening movie before the first clear round, and the big ones shake the
// board once their movie has played a while.
TEST_F(PanelGameTouchTest, TheFirstRoundOfASwapWaitsForItsOpeningEffect) {
    const OpeningWaitCase cases[] = {
        {"a plain match", "", "", 0.3, "", false},
        {"line with line", "2r", "4c", 0.8, "tovelbraskquorp_sound/sound_tool_tool_light.mp3", true},
        {"line with bomb", "2r", "1b", 2.0, "tovelbraskquorp_sound/sound_tool_bomb_line_start.mp3", true},
        {"bomb with bomb", "3b", "1b", 2.0, "tovelbraskquorp_sound/sound_tool_bomb_line_start.mp3", true},
        {"two colour bombs", "S", "S", 2.0, "tovelbraskquorp_sound/sound_tool_bomb_line_start.mp3", false},
        // Colour bomb with a plain piece: no movie of its own.
        {"colour bomb with a piece", "S", "", 0.3, "", false},
    };
    for (const OpeningWaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> picture = kTwoMoves;
        CellPos a(0, 2);
        CellPos b(1, 2);
        // Special pairs are set on a dead board, so that the plain pieces around them offer no
        // move of their own.
        if (!c.a_token.empty()) {
            picture = BoardText::with(BoardText::dead(5, 5), CellPos(2, 1), c.a_token);
            if (!c.b_token.empty()) {
                picture = BoardText::with(picture, CellPos(2, 2), c.b_token);
            }
            a = CellPos(2, 1);
            b = CellPos(2, 2);
        }
        ASSERT_TRUE(openMoves(picture, 20));
        TestDriver::advance(2.1);  // past the shake's throttle since the board was built
        // Only a later time than this one proves that this swap asked for a shake.
        const double shaken = board().display.last_shake_time;
        // Counted before the swap, so the check below sees only what this swap adds.
        const int sounds = c.sound[0] != '\0' ? soundsPlayed(c.sound) : 0;
        const double start = engine::Clock::now();
        swap(a, b);
        // The shake is asked for with the movie; it plays later.
        EXPECT_EQ(board().display.last_shake_time > shaken, c.shakes);
        ASSERT_EQ(g->target->turn_rounds, 0);
        // Steps frame by frame so that the start of the first round is caught closely. The limit
        // of 3 s ends the loop when no round comes, and the upper bound below then fails.
        while (g->target->turn_rounds == 0 && engine::Clock::now() - start < 3) {
            TestDriver::step();
        }
        // The small allowance covers rounding in the summed frame times; on the late side the
        // round may begin less than two frames after the wait. A line with a line, for example,
        // must start no earlier than 0.8 s.
        EXPECT_GE(engine::Clock::now() - start, c.wait - 1e-6);
        EXPECT_LT(engine::Clock::now() - start, c.wait + 2 * TestDriver::kFrame);
        if (c.sound[0] != '\0') {
            EXPECT_EQ(soundsPlayed(c.sound), sounds + 1);
        }
        // Lets this board finish its clearing before the next case opens another.
        ASSERT_TRUE(settle());
    }
}

}  // namespace
