/*
 * Runs the board's effects on a test clock and checks, at chosen moments, which pieces move, which
 * nodes hang in the effect layers and how many effects still hold the board. An effect is started
 * either from a ToolNeed, which carries kind, place and targets, or by a direct call with cells;
 * the test then moves time with TestDriver and reads board(). Beams and fish share the counter
 * board().fall.effects_in_flight, which must be back at 0 once the last of them has ended. Where
 * several effects are played in a loop, nextCase() or a long enough wait separates them.
 */
#include "boardview/EffectManager.h"

#include "board/PanelGame.h"
#include "board/ToolNeed.h"
#include "boardview/SpriteSymbol.h"
#include "boardview/SymbolActionTag.h"
#include "common/DisplayRandom.h"
#include "engine/ClippingNode.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "manager/TovelManager.h"

#include "tests/boardview/EffectManagerFixture.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using engine::Vec2;

class EffectManagerTest : public EffectManagerFixture {
protected:
    engine::Node* sweeps() const { return effects().sweep_layer(); }

    // Sets push_ready, which a shock clears on the pieces it reaches, so a false flag afterwards
    // proves that a piece was reached. Places without a piece hold null and are skipped. The
    // method can be const because it changes the pieces through their pointers and not the
    // fixture.
    void armEveryPiece() const {
        for (const auto& row : board().nodes.symbols) {
            for (SpriteSymbol* symbol : row) {
                if (symbol != nullptr) {
                    symbol->push_ready = true;
                }
            }
        }
    }

    // The piece shakes as long as an action with the shake's tag runs on it. The cell must hold a
    // piece, as its pointer is used unchecked.
    bool isShaking(const CellPos& cell) const {
        return board().nodes.symbols[cell.row][cell.col]->getActionByTag(TAG_SHAKE) != nullptr;
    }
};

TEST_F(EffectManagerTest, TwelveSameColourBeamsHoldTheBoardUntilTheirTailsEnd) {
    // A fixed seed makes the random choices of the display repeat from run to run.
    DisplayRandom::of_seed(7);
    g->screen->cell_at(6, 6).symbol = SYMBOL_HOLDER;  // not a colour piece: no beam
    ToolNeed need(NEED_SAME);
    need.pos = CellPos(4, 4);
    // Thirteen targets, twelve beams: the holder at (6, 6) stands last, so the loops below can run
    // over indexes 0 to 11 without asking it for a shake.
    need.same_targets = {{0, 0}, {0, 3}, {0, 8}, {1, 5}, {2, 2}, {2, 7}, {3, 0}, {5, 8}, {6, 1}, {7, 4}, {8, 0},
                         {8, 8}, {6, 6}};
    const double start = engine::Clock::now();
    // Advances to a time counted from start, not by a step, so an overshoot is taken off the next
    // wait. If the clock stands at 0.26 after until(0.25), until(1.55) advances by 1.29.
    const auto until = [start](double seconds) { TestDriver::advance(start + seconds - engine::Clock::now()); };
    effects().of_play_tool_needing(need);
    EXPECT_EQ(board().fall.effects_in_flight, 0);  // each beam starts within 0.2 s
    until(0.25);
    EXPECT_EQ(board().fall.effects_in_flight, 12);
    until(1.55);  // every target still shakes, every tail still runs
    EXPECT_EQ(board().fall.effects_in_flight, 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(isShaking(need.same_targets[i])) << i;
    }
    until(1.8);  // the shakes all ended together, at 1.7 s and the last swing back
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(isShaking(need.same_targets[i])) << i;
    }
    until(1.85);  // the last tail ended by 0.2 + 0.11 + 1.5
    EXPECT_EQ(board().fall.effects_in_flight, 0);
    // One sound for the whole tool, not one for each beam, and no end movie is left behind on the
    // plate.
    EXPECT_EQ(soundsPlayed("sound_tool_same.mp3"), 1);
    EXPECT_EQ(countNamed(board().plates.effect_plate, "eff_same_exp_end"), 0);
}

// The distance is sqrt(3 * 3 + 2 * 2) = 3.61 cells, rounded up to four stencil squares, the last
// of them with the head picture. The angle is -atan2(3, 2) = -56.3 degrees: rows grow upwards,
// while a positive rotation turns clockwise.
TEST_F(EffectManagerTest, ABeamIsClippedToItsLengthByStencilSquares) {
    const CellPos from(0, 0);
    const CellPos to(3, 2);  // 3.6 cells away: four squares
    const std::size_t before = board().plates.effect_plate->getChildrenCount();
    effects().of_play_same_arrow(from, to, false, NEED_SAME, 1.7f);
    ASSERT_EQ(board().plates.effect_plate->getChildrenCount(), before + 1);
    engine::ClippingNode* beam = nullptr;
    // Keeps the first clipping node among the children; once it is found, later children are no
    // longer cast.
    for (engine::Node* child : board().plates.effect_plate->getChildren()) {
        beam = beam != nullptr ? beam : dynamic_cast<engine::ClippingNode*>(child);
    }
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->getLocalZOrder(), 0);
    const std::vector<std::string> squares = namesIn(beam->getStencil());
    EXPECT_EQ(squares, (std::vector<std::string>{"effect_white_128.png", "effect_white_128.png", "effect_white_128.png",
                                                 "effect_white_128_head.png"}));
    const float length = board().of_cell_center(0, 0).distance(board().of_cell_center(3, 2));
    EXPECT_FLOAT_EQ(beam->getScaleX(), length / 512);
    EXPECT_FLOAT_EQ(beam->getRotation(), -std::atan2(3.0f, 2.0f) * 57.29578f);
    EXPECT_EQ(beam->getPosition(), board().of_cell_center(0, 0));
    EXPECT_EQ(namesIn(beam), std::vector<std::string>{"eff_same_fly"});
    // No beam to a cell off the board or without a colour piece, and no counter for it.
    g->screen->cell_at(5, 5).symbol = SYMBOL_STONE;
    // Both calls must leave the plate and the counter alone: (5, 5) now holds a stone, and row 9
    // is outside rows 0 to 8. The 1 left in the counter belongs to the first beam.
    effects().of_play_same_arrow(from, CellPos(5, 5), false, NEED_SAME, 1.7f);
    effects().of_play_same_arrow(from, CellPos(9, 0), false, NEED_SAME, 1.7f);
    EXPECT_EQ(board().plates.effect_plate->getChildrenCount(), before + 1);
    EXPECT_EQ(board().fall.effects_in_flight, 1);
}

TEST_F(EffectManagerTest, FishMissilesFlyToTheirTargetsAndReleaseTheBoard) {
    ToolNeed need(NEED_FISH);
    need.pos = CellPos(4, 4);
    need.carry_color = 2;
    need.fish_targets = {CellPos(0, 0), CellPos(8, 8)};
    effects().of_create_fish_active(need);
    ASSERT_EQ(need.fish_sprites.size(), 2u);
    engine::Sprite* first = need.fish_sprites[0];
    EXPECT_EQ(first->getResourceName(), "fish2.png");
    EXPECT_EQ(first->getParent(), board().plates.effect_plate);
    EXPECT_EQ(first->getLocalZOrder(), 999);
    EXPECT_EQ(first->getPosition(), board().of_cell_center(4, 4));
    // Aiming again replaces the sprites.
    first->retain();
    // The reference taken above keeps the first sprite alive when this call drops it from the
    // plate, so its parent can still be read. The release() below gives that reference back.
    effects().of_create_fish_active(need);
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    ASSERT_EQ(need.fish_sprites.size(), 2u);

    effects().of_play_tool_needing(need);
    EXPECT_EQ(board().fall.effects_in_flight, 2);
    EXPECT_EQ(effects().fish_in_flight, 2);
    // Both targets are four rows and four columns away, so the two fish land together. At 0.85 s
    // they still fly; at 1.15 s flight and rest, 0.9 + 0.2 = 1.1 s, are over.
    TestDriver::advance(0.85);
    EXPECT_EQ(board().fall.effects_in_flight, 2);
    TestDriver::advance(0.3);  // at most 0.9 s of flight and 0.2 s of rest
    EXPECT_EQ(board().fall.effects_in_flight, 0);
    EXPECT_EQ(effects().fish_in_flight, 0);

    // Sprites that do not match the targets one to one launch nothing.
    ToolNeed odd(NEED_FISH);
    // of_create_fish_active was not called for this need, so one target faces an empty list of
    // sprites.
    odd.fish_targets = {CellPos(1, 1)};
    effects().of_play_fish_missiles(odd);
    EXPECT_EQ(board().fall.effects_in_flight, 0);
}

// The flight takes distance * 1.5 / 480 seconds, held between 0.7 and 0.9. With cells of 112, one
// cell would give 0.35 s and is raised to 0.7, the middle case gives 250.4 * 1.5 / 480 = 0.78 s,
// and the far one would give 1.98 s and is cut to 0.9.
TEST_F(EffectManagerTest, AFishFliesBetweenSevenAndNineTenthsOfASecond) {
    const float s = board().cell_size.width;
    const struct {
        CellPos target;
        float seconds;
    } cases[] = {
        {{4, 5}, 0.7f},                                                        // one cell: clamped up
        {{6, 5}, std::hypot(2 * s, s) * 1.5f / 480},                           // in between
        {{8, 8}, 0.9f},                                                        // far: clamped down
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.row * 10 + c.target.col);
        ToolNeed need(NEED_FISH);
        need.pos = CellPos(4, 4);
        need.carry_color = 1;
        need.fish_targets = {c.target};
        effects().of_create_fish_active(need);
        engine::Sprite* fish = need.fish_sprites.front();
        fish->retain();
        effects().of_play_fish_missiles(need);
        const Vec2 target = board().of_cell_center(c.target.row, c.target.col);
        // These steps bracket the landing: 0.03 s before it the fish is still on its way, 0.02 s
        // after it the fish is there. Another 0.2 s makes 0.22 s since the landing, just past the
        // rest.
        TestDriver::advance(c.seconds - 0.03);
        EXPECT_GT(fish->getPosition().distance(target), 0.5f);
        TestDriver::advance(0.05);
        EXPECT_LT(fish->getPosition().distance(target), 0.5f);
        EXPECT_EQ(board().fall.effects_in_flight, 1);  // it rests 0.2 s where it landed
        TestDriver::advance(0.2);
        EXPECT_EQ(board().fall.effects_in_flight, 0);
        EXPECT_EQ(fish->getParent(), nullptr);
        fish->release();
    }
}

TEST_F(EffectManagerTest, ALineSweepPlaysTheMovieOfItsColourInTheClippedLayer) {
    EXPECT_EQ(sweeps()->getParent(), board().panel_node);
    EXPECT_EQ(sweeps()->getPosition(), board().origin);
    // Its stencil covers the playable cells.
    EXPECT_EQ(dynamic_cast<engine::ClippingNode*>(sweeps())->getStencil()->getChildrenCount(), 81u);
    // Colours 7 and -1 have no movie of their own here and fall back to eff_line_0. Direction 2
    // turns the movie by 90 degrees.
    const struct {
        int color;
        int direction;
        const char* movie;
    } cases[] = {{3, 1, "eff_line_3"}, {0, 1, "eff_line_0"}, {7, 2, "eff_line_0"}, {-1, 2, "eff_line_0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color);
        EXPECT_FALSE(sweeps()->isVisible());  // its clip costs nothing while no sweep runs
        effects().of_play_movie_line(2, 6, c.direction, c.color);
        EXPECT_TRUE(sweeps()->isVisible());
        ASSERT_EQ(namesIn(sweeps()), std::vector<std::string>{c.movie});
        const engine::Node* movie = sweeps()->getChildren().front();
        EXPECT_EQ(movie->getPosition(), board().of_cell_center(2, 6));
        EXPECT_FLOAT_EQ(movie->getRotation(), c.direction == 2 ? 90 : 0);
        TestDriver::step();
        EXPECT_EQ(countNamed(sweeps(), "particle_clear/particle_hengshuxiao_pub.plist"), 2);
        nextCase();
        EXPECT_EQ(sweeps()->getChildrenCount(), 0u);
    }
}

TEST_F(EffectManagerTest, TheKindsOfLinesPlayTheirSweepsAndSounds) {
    const struct {
        int kind;
        int stage;
        int sweeps_at_once;
        int sweeps_late;  // after 0.6 s
        const char* sound;
    } cases[] = {
        {NEED_ROW_LINE, 0, 1, 1, "sound_tool_line.mp3"},
        {NEED_LINE_CROSS, 0, 2, 2, "sound_tool_line.mp3"},
        {NEED_THREE_ROWS, 1, 3, 3, "sound_tool_bomb_line.mp3"},
        {NEED_THREE_COLS, 2, 0, 3, "sound_tool_bomb_line.mp3"},  // the second pass starts 0.6 s late
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ToolNeed need(c.kind);
        need.pos = CellPos(4, 4);
        need.color = 2;
        need.stage = c.stage;
        effects().of_play_tool_needing(need);
        EXPECT_EQ(countNamed(sweeps(), "eff_line_2"), c.sweeps_at_once);
        // The 0 at 0.58 s has two meanings: the sweeps of stages 0 and 1 have already ended, and
        // those of stage 2 have not begun. At 0.62 s stage 2 shows its three.
        TestDriver::advance(0.58);
        EXPECT_EQ(countNamed(sweeps(), "eff_line_2"), 0);
        TestDriver::advance(0.04);
        EXPECT_EQ(countNamed(sweeps(), "eff_line_2"), c.stage == 2 ? c.sweeps_late : 0);
        EXPECT_EQ(soundsPlayed(c.sound), 1);
        nextCase();
    }
}

// A piece is pushed when its row and its column both lie within the radius, except for the corners
// and the centre. With radius 4, (0, 1) is 4 rows and 3 columns away and moves; (0, 0) is 4 and 4
// away and stays.
TEST_F(EffectManagerTest, AShockPushesTheSquareButItsCorners) {
    effects().of_play_shock_around(4, 4, NEED_BOMB);  // radius 4
    const struct {
        CellPos cell;
        bool pushed;
    } cases[] = {{{0, 0}, false}, {{8, 8}, false}, {{0, 8}, false}, {{0, 1}, true},
                 {{4, 0}, true},  {{5, 5}, true},  {{4, 4}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(board().nodes.symbols[c.cell.row][c.cell.col]->pushed, c.pushed) << c.cell.row << ", " << c.cell.col;
    }
    // Kinds without a shock push nothing.
    TestDriver::advance(2);
    effects().of_play_shock_around(4, 4, NEED_SAME);
    EXPECT_FALSE(board().nodes.symbols[4][5]->pushed);
}

// With the shock in (0, 0), row and column of a cell are its distances from the centre. Reach is
// read from push_ready and not from pushed, because the centre is reached without being moved.
TEST_F(EffectManagerTest, AShockPushesItsSquareButTheCornersAndReachesTheCentre) {
    const struct {
        int kind;
        int radius;
    } cases[] = {{0, 1},  {NEED_ROW_LINE, 2}, {NEED_LINE_CROSS, 2}, {NEED_BOMB, 4}, {NEED_FISH_BLAST, 2},
                 {NEED_BIG_BOMB, 5}, {NEED_THREE_ROWS, 3}, {NEED_THREE_COLS, 3}, {12, 9}, {24, 9},
                 {25, 2}, {26, 3}, {NEED_SAME, 0}, {NEED_FISH, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        nextCase();
        // Arming comes after nextCase(), so the flags are true whatever the case before left, and
        // before the shock whose reach they record.
        armEveryPiece();
        const double shaken = board().display.last_shake_time;
        effects().of_play_shock_around(0, 0, c.kind);
        const auto reached = [this](int row, int col) {
            return row < 9 && col < 9 && !board().nodes.symbols[row][col]->push_ready;
        };
        EXPECT_EQ(reached(0, 0), c.radius > 0);  // the centre is reached, though it does not move
        if (c.radius == 0) {
            EXPECT_FALSE(reached(0, 1));
            continue;
        }
        // Radius 9 goes past the last row, so r is held at 8. For radius 5, (5, 0), (0, 5) and (4,
        // 5) are reached, (5, 5) is a corner and (6, 0) lies outside. For radius 9, (8, 8) is
        // inside the square and must be reached.
        const int r = std::min(c.radius, 8);
        EXPECT_TRUE(reached(r, 0));
        EXPECT_TRUE(reached(0, r));
        EXPECT_TRUE(reached(r - 1, r));
        EXPECT_EQ(reached(r, r), r < c.radius);  // a corner only when it lies inside the square
        if (r + 1 < 9) {
            EXPECT_FALSE(reached(r + 1, 0));
        }
        // The whole-board kinds shake the board first.
        EXPECT_EQ(board().display.last_shake_time != shaken, c.radius == 9);
    }
}

}  // namespace
