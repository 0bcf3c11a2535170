/*
 * Drives a SpriteSymbol step by step and checks its position, scale, rotation, flags and tags at
 * chosen instants. Two clocks are in play: the per-frame fall moves when a test hands a time step
 * to of_step_fall, while moves, jumps, pushes, shakes, landings and the recorded drop are engine
 * actions that advance through stepTo. Expected places are board pixels with row 0 at the bottom,
 * and expected scales are multiples of the piece scale. Loops that run actions make a fresh sprite
 * for each case and call restartClock, so that times count from the start of that case's action.
 */
#include "boardview/SpriteSymbol.h"

#include "boardview/SymbolActionTag.h"
#include "common/DisplayRandom.h"
#include "engine/FadeOut.h"
#include "engine/RotateBy.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestDriver.h"
#include "engine/Texture2D.h"

#include "tests/support/EngineSceneTest.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using engine::Vec2;

constexpr float kCell = 100;          // board pixels per cell in these tests
// 100 / 128 = 0.78125. Expected scales, landing lifts and hit offsets are multiplied by this, so a
// change of kCell carries through to them.
constexpr float kK = kCell / 128;     // the piece scale
constexpr double kNear = 1e-3;

class SpriteSymbolTest : public EngineSceneTest {
protected:
    // A piece sprite in the running scene at `position`.
    SpriteSymbol* make(const Vec2& position) {
        SpriteSymbol* sprite = SpriteSymbol::createWithSpriteFrameName("piece_red.png", nullptr, kCell);
        sprite->setPosition(position);
        // Set before any animation starts, because the tests expect each animation to work in
        // multiples of this scale and to come back to it.
        sprite->setScale(kK);
        node->addChild(sprite);
        return sprite;
    }

    // Steps the engine so that `seconds` have passed since the last call (or the start of the test).
    void stepTo(double seconds) {
        // The engine wants a time step, the tests think in absolute times, so only the difference
        // is passed on. Times must therefore rise within a test unless restartClock is called
        // between them.
        TestDriver::step(seconds - elapsed_);
        elapsed_ = seconds;
    }

    // Moves only the zero point of stepTo; the engine is not stepped and running actions are not
    // touched.
    void restartClock() { elapsed_ = 0; }

private:
    // googletest builds a new fixture for each test, so this starts at 0 without a reset.
    double elapsed_ = 0;
};

void expectAt(const SpriteSymbol* sprite, const Vec2& point) {
    EXPECT_NEAR(sprite->getPositionX(), point.x, kNear);
    EXPECT_NEAR(sprite->getPositionY(), point.y, kNear);
}

void expectScale(const SpriteSymbol* sprite, float x, float y) {
    EXPECT_NEAR(sprite->getScaleX(), x * kK, kNear);
    EXPECT_NEAR(sprite->getScaleY(), y * kK, kNear);
}

TEST_F(SpriteSymbolTest, IsMadeFromAFrameNameWithTheBoardsCellSize) {
    // The frame has to be in the cache before the sprite is made, since the sprite is looked up by
    // frame name. Its 128 pixel side matches the divisor in kK.
    auto* texture = engine::Texture2D::createWithSize(256, 256, "sheet.png");
    engine::SpriteFrameCache::instance().addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, {0, 0, 128, 128}), "piece_blue.png");

    SpriteSymbol* cached = SpriteSymbol::createWithSpriteFrameName("piece_blue.png", nullptr, kCell);
    ASSERT_NE(cached, nullptr);
    EXPECT_FALSE(cached->isMissing());
    EXPECT_FLOAT_EQ(cached->cell_size, kCell);
    EXPECT_FLOAT_EQ(cached->cell_scale, kK);
    EXPECT_EQ(cached->kind, -1);
    EXPECT_EQ(cached->sub_kind, 0);
    EXPECT_EQ(cached->special, 0);
    EXPECT_EQ(cached->picture_name, "");
    // A new piece is armed already, so its first blast can push it without the board setting the
    // mark.
    EXPECT_TRUE(cached->push_ready);
    EXPECT_EQ(cached->entry_cell, CellPos());
    EXPECT_FALSE(cached->moving || cached->moving_2 || cached->jumping || cached->pushed || cached->falling);
    EXPECT_TRUE(cached->tags.empty());

    // An unknown frame name still yields a sprite, so callers have to ask isMissing() and cannot
    // rely on a null pointer.
    SpriteSymbol* missing = SpriteSymbol::createWithSpriteFrameName("no_such_piece.png", nullptr, kCell);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isMissing());
}

// --- The per-frame fall.

TEST_F(SpriteSymbolTest, FallPositionsAtChosenTimes) {
    struct Probe {
        double t;
        Vec2 at;
        bool arrived;
    };
    struct Case {
        const char* name;
        Vec2 start;
        Vec2 target;
        std::vector<Probe> probes;
    };
    // First row traced: after 0.1 s d = 80 + 2.5 = 82.5, so y = 250 - 82.5 = 167.5. After 0.125 s
    // d = 103.9 is more than the 100 to the target, so the step reports arrival and leaves y at
    // 146.09. In the last row x covers half the distance of y, so it runs at 400 px/s: 150 - 40 =
    // 110 after 0.1 s.
    const std::vector<Case> cases = {
        // d = 800 t + 250 t²; the arriving step goes past the target (y is not clamped)
        {"straight down one cell", {50, 250}, {50, 150},
         {{0.05, {50, 209.375f}, false}, {0.1, {50, 167.5f}, false}, {0.125, {50, 146.09375f}, true}}},
        // d = 800 t on the vertical axis, the same along x at ratio 1; x stops at the target
        {"one down, one right", {50, 250}, {150, 150},
         {{0.05, {90, 210}, false}, {0.1, {130, 170}, false}, {0.15, {150, 130}, true}}},
        {"two down, one left", {150, 450}, {50, 250},
         {{0.1, {110, 370}, false}, {0.2, {70, 290}, false}, {0.26, {50, 242}, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteSymbol* sprite = make(c.start);
        sprite->of_start_fall(c.target);
        EXPECT_TRUE(sprite->falling);
        expectScale(sprite, 0.97f, 1.03f);
        double now = 0;
        for (const Probe& probe : c.probes) {
            // of_step_fall takes the time since the previous step, while the probes hold times
            // since the start, hence the subtraction.
            EXPECT_EQ(sprite->of_step_fall(probe.t - now), probe.arrived) << "t = " << probe.t;
            now = probe.t;
            EXPECT_NEAR(sprite->fall_time, probe.t, 1e-9);
            expectAt(sprite, probe.at);
        }
    }
}

// Measures speed as the distance covered in one very short step. The target lies 900 px below the
// start, and no case falls further than about 360 px before the probe, so arrival cannot disturb
// the reading.
TEST_F(SpriteSymbolTest, OnlyAStraightFallAccelerates) {
    struct Case {
        const char* name;
        Vec2 target;  // from (150, 950)
        double t;
        Vec2 speed;   // px/s at t, as (right, down)
    };
    // Short enough to read as an instant, yet long enough for float positions: near y = 600 they
    // are about 0.00006 apart, which is 0.06 px/s after dividing by h. The 0.5 tolerance below
    // leaves room for that.
    constexpr double h = 1e-3;
    const std::vector<Case> cases = {
        {"straight, at the start", {150, 50}, 0, {0, 800}},
        {"straight, after 0.4 s", {150, 50}, 0.4, {0, 1000}},
        {"diagonal, after 0.4 s", {1050, 50}, 0.4, {800, 800}},
        {"half as wide, after 0.4 s", {600, 50}, 0.4, {400, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteSymbol* sprite = make({150, 950});
        sprite->of_start_fall(c.target);
        // The first case passes 0 here: a step of no time must leave the fall at its initial
        // speed.
        sprite->of_step_fall(c.t);
        const Vec2 before = sprite->getPosition();
        sprite->of_step_fall(h);
        const Vec2 moved = sprite->getPosition() - before;
        // the gain adds 250 h to a straight fall's mean speed over the probe step
        const double gain = c.target.x == 150 ? 250 * h : 0;
        EXPECT_NEAR(moved.x / h, c.speed.x, 0.5);
        // y grows upwards and the table gives speed downwards, so the sign is turned.
        EXPECT_NEAR(-moved.y / h, c.speed.y + gain, 0.5);
    }
}

// A column that keeps falling must not slow down at cell borders. of_retarget_fall moves only the
// target and leaves fall_start and fall_time alone, so the distance still follows from the whole
// time fallen; of_start_fall sets both anew.
TEST_F(SpriteSymbolTest, ARetargetedFallKeepsAcceleratingAcrossCells) {
    SpriteSymbol* sprite = make({50, 850});
    sprite->of_start_fall({50, 750});
    int cells_passed = 0;
    for (int frame = 0; frame < 10; ++frame) {
        // A frame covers at most about 52 px here, so no frame crosses two cells. The borders at
        // 100, 200, 300 and 400 px are passed in the frames ending at 0.15, 0.25, 0.35 and 0.45 s,
        // which makes the four counted below.
        if (sprite->of_step_fall(0.05)) {
            ++cells_passed;
            sprite->of_retarget_fall(sprite->fall_target - Vec2(0, kCell));
        }
    }
    // 0.5 s: d = 800 · 0.5 + 250 · 0.25, whatever the cells passed
    EXPECT_EQ(cells_passed, 4);
    expectAt(sprite, {50, 850 - 462.5f});
    EXPECT_EQ(sprite->fall_start, Vec2(50, 850));
    EXPECT_NEAR(sprite->fall_time, 0.5, 1e-9);
    const float y = sprite->getPositionY();
    sprite->of_step_fall(0.001);
    // The speed at 0.5 s is 800 + 500 · 0.5 = 1050; the mean over the next millisecond is 250 ·
    // 0.001 = 0.25 higher.
    EXPECT_NEAR((y - sprite->getPositionY()) / 0.001, 1050.25, 0.5);

    // A new start (a sideways step) begins again at the initial speed.
    sprite->of_start_fall(sprite->getPosition() + Vec2(kCell, -kCell));
    EXPECT_EQ(sprite->fall_time, 0);
    const Vec2 from = sprite->getPosition();
    sprite->of_step_fall(0.001);
    EXPECT_NEAR((from.y - sprite->getPositionY()) / 0.001, 800, 0.5);
}

TEST_F(SpriteSymbolTest, AHeldFallStandsStill) {
    SpriteSymbol* sprite = make({50, 250});
    sprite->of_start_fall({50, 150});
    sprite->of_step_fall(0.05);
    sprite->hold = true;
    for (int frame = 0; frame < 3; ++frame) {
        // Held time is not counted at all. If it were added to fall_time, the piece would leap on
        // release by the distance it had missed.
        EXPECT_FALSE(sprite->of_step_fall(0.1));
        expectAt(sprite, {50, 209.375f});
    }
    sprite->hold = false;
    EXPECT_TRUE(sprite->of_step_fall(0.1));
    const Vec2 arrived_at = sprite->getPosition();
    sprite->hold = true;
    for (int frame = 0; frame < 3; ++frame) {
        // After arrival, steps go on answering true even while the piece is held, and neither
        // position nor time changes. A caller may ask again without pushing the piece further past
        // its target.
        EXPECT_TRUE(sprite->of_step_fall(0.1));
        EXPECT_EQ(sprite->getPosition(), arrived_at);
    }
    // 0.05 + 0.1: just the two steps that moved the piece.
    EXPECT_NEAR(sprite->fall_time, 0.15, 1e-9);
}

TEST_F(SpriteSymbolTest, TheEndOfAFallSnapsToTheTargetAndSquashes) {
    SpriteSymbol* sprite = make({50, 250});
    sprite->of_start_fall({50, 150});
    // After 0.2 s the piece has fallen 170 px and hangs 70 px below its target. of_end_fall is
    // what puts it exactly on the cell, so the landing starts from there and not from the
    // overshoot.
    ASSERT_TRUE(sprite->of_step_fall(0.2));
    sprite->of_end_fall();
    EXPECT_FALSE(sprite->falling);
    EXPECT_EQ(sprite->getPosition(), Vec2(50, 150));
    expectScale(sprite, 0.98f, 1.02f);
    EXPECT_EQ(sprite->tags, std::vector<std::int32_t>{TAG_LANDING});

    struct Probe {
        double t;
        float scale_x, scale_y;
        float lift;  // in piece scales
    };
    // The easing curves half-way through the first key and a quarter into the second. The keys end
    // at 0.08, 0.20, 0.32, 0.44 and 0.56 s, so 0.04 is 0.04 / 0.08 = 1/2 and 0.11 is 0.03 / 0.12 =
    // 1/4.
    const float sine_out_half = std::sin(3.14159265f / 4);
    const float sine_in_out_quarter = (1 - std::cos(3.14159265f / 4)) / 2;
    const std::vector<Probe> probes = {
        {0.04, 0.98f + 0.22f * sine_out_half, 1.02f - 0.22f * sine_out_half, -12 * sine_out_half},
        {0.08, 1.2f, 0.8f, -12},
        {0.11, 1.2f - 0.3f * sine_in_out_quarter, 0.8f + 0.3f * sine_in_out_quarter, -12 + 17 * sine_in_out_quarter},
        {0.20, 0.9f, 1.1f, 5},
        {0.26, 0.98f, 1.02f, -0.5f},  // half-way through the third, which is not eased
        {0.32, 1.06f, 0.94f, -6},
        {0.44, 0.97f, 1.03f, 2},
        {0.56, 1, 1, 0},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.t);
        stepTo(probe.t);
        expectScale(sprite, probe.scale_x, probe.scale_y);
        // Lift is in piece scales, so the deepest point of -12 is 12 · 0.78125 = 9.375 px below
        // the cell's centre.
        expectAt(sprite, {50, 150 + probe.lift * kK});
    }
    stepTo(0.6);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->of_create_landing({0, 0})->getDuration(), 0.56f);
}

// --- Moves and jumps.

TEST_F(SpriteSymbolTest, AMoveKeepsItsFlagsUntilItArrives) {
    SpriteSymbol* sprite = make({50, 50});
    // The returned 1.0 is not the length of the animation: the move takes 0.2 s and its pulse 0.4
    // s.
    EXPECT_EQ(sprite->do_move(nullptr, 0.2f, {150, 50}), 1.0f);
    EXPECT_TRUE(sprite->moving && sprite->moving_2);
    EXPECT_EQ(sprite->tags, (std::vector<std::int32_t>{TAG_MOVE, TAG_MOVE_PULSE}));
    stepTo(0.1);
    expectAt(sprite, {100, 50});
    expectScale(sprite, 1.1f, 1.1f);
    EXPECT_TRUE(sprite->moving && sprite->moving_2);
    stepTo(0.2);
    expectAt(sprite, {150, 50});
    // The flags follow the move and not the pulse, so the piece counts as arrived while its scale
    // is still settling.
    EXPECT_FALSE(sprite->moving || sprite->moving_2);
    // the pulse lasts twice as long as the move
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    stepTo(0.4);
    expectScale(sprite, 1, 1);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(SpriteSymbolTest, AMoveBackGoesThereAndHome) {
    SpriteSymbol* sprite = make({50, 50});
    // The time given is for one way, so the trip takes 0.3 s. The flags must stay up at the
    // turning point, where the piece stands on a cell that is not its own.
    EXPECT_EQ(sprite->do_move_back(0.15f, {50, 50}, {50, 150}), 1.0f);
    EXPECT_EQ(sprite->tags, std::vector<std::int32_t>{TAG_MOVE_BACK});
    stepTo(0.15);
    expectAt(sprite, {50, 150});
    expectScale(sprite, 1.2f, 1.2f);
    EXPECT_TRUE(sprite->moving && sprite->moving_2);
    stepTo(0.3);
    expectAt(sprite, {50, 50});
    expectScale(sprite, 1, 1);
    EXPECT_FALSE(sprite->moving || sprite->moving_2);
}

TEST_F(SpriteSymbolTest, AFallStartCancelsAMove) {
    SpriteSymbol* sprite = make({50, 250});
    sprite->do_move(nullptr, 0.2f, {150, 250});
    stepTo(0.1);
    // The move is half done, so the piece stands at (100, 250) and the fall must begin there. Had
    // the move kept running beside the fall, both would write the position.
    sprite->of_start_fall({100, 150});
    EXPECT_FALSE(sprite->moving || sprite->moving_2);
    EXPECT_TRUE(sprite->tags.empty());
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    expectScale(sprite, 0.97f, 1.03f);
    EXPECT_EQ(sprite->fall_start, sprite->getPosition());
}

TEST_F(SpriteSymbolTest, AJumpReachesItsCellInHalfASecond) {
    SpriteSymbol* sprite = make({50, 50});
    sprite->setRotation(30);
    // The tilt of 30 degrees is cleared at once, before any engine step, so the jump starts
    // upright.
    EXPECT_EQ(sprite->do_jump({250, 250}, 9), 1.0f);
    EXPECT_TRUE(sprite->jumping);
    EXPECT_EQ(sprite->getRotation(), 0);
    EXPECT_EQ(sprite->tags, std::vector<std::int32_t>{TAG_JUMP});
    stepTo(0.25);
    expectAt(sprite, {150, 150});
    EXPECT_TRUE(sprite->jumping);
    stepTo(0.5);
    expectAt(sprite, {250, 250});
    EXPECT_FALSE(sprite->jumping);
}

// --- Pushes.

TEST_F(SpriteSymbolTest, ABlastPushesAnArmedPieceAwayAndBack) {
    struct Case {
        const char* name;
        int row, col, centre_row, centre_col, radius;
        std::int64_t kind, sub_kind;
        bool falling, armed;
        bool pushes;
        Vec2 offset;  // at the far point
    };
    // The distance is √2, so the push is 12 · (0.3 · 0.586 + 0.7) = 10.51 px along the diagonal;
    // dividing by √2 gives 7.43 px on each axis.
    const float diagonal = 12 * (0.3f * (2 - std::sqrt(2.0f)) + 0.7f) / std::sqrt(2.0f);
    // A diagonal neighbour lies 1.41 cells away and is still reached by radius 1. Kind 9 is pushed
    // with sub_kind 0 but not with sub_kind 12, so the kind alone does not decide.
    const std::vector<Case> cases = {
        {"neighbour", 2, 3, 2, 2, 1, 0, 0, false, true, true, {12, 0}},
        {"diagonal", 3, 3, 2, 2, 1, 0, 0, false, true, true, {diagonal, diagonal}},
        {"two below a wide blast", 0, 2, 2, 2, 2, 0, 0, false, true, true, {0, -36}},
        {"plain stone", 2, 1, 2, 2, 1, 9, 0, false, true, true, {-12, 0}},
        {"the blast's own cell", 2, 2, 2, 2, 1, 0, 0, false, true, false, {}},
        {"out of reach", 2, 5, 2, 2, 2, 0, 0, false, true, false, {}},
        {"radius 0", 2, 3, 2, 2, 0, 0, 0, false, true, false, {}},
        {"block stone", 2, 3, 2, 2, 1, 9, 12, false, true, false, {}},
        {"falling", 2, 3, 2, 2, 1, 0, 0, true, true, false, {}},
        {"not armed", 2, 3, 2, 2, 1, 0, 0, false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 home((c.col + 0.5f) * kCell, (c.row + 0.5f) * kCell);
        SpriteSymbol* sprite = make(home);
        sprite->kind = c.kind;
        sprite->sub_kind = c.sub_kind;
        sprite->falling = c.falling;
        sprite->push_ready = c.armed;
        sprite->of_play_phisical(c.row, c.col, c.centre_row, c.centre_col, c.radius);
        EXPECT_EQ(sprite->pushed, c.pushes);
        // a falling piece keeps its mark; every other call disarms it
        EXPECT_EQ(sprite->push_ready, c.falling);
        if (!c.pushes) {
            EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
            continue;
        }
        EXPECT_EQ(sprite->tags, std::vector<std::int32_t>{TAG_PUSH});
        const float l = std::hypot(static_cast<float>(c.row - c.centre_row), static_cast<float>(c.col - c.centre_col));
        restartClock();
        // The farther the piece, the later it moves: each cell of distance adds 0.1 s. For a
        // direct neighbour this probes at 0.2 s, and the piece is home by 0.5 s.
        stepTo(0.1 * l + 0.1);  // inside the pause at the far point
        expectAt(sprite, home + c.offset);
        expectScale(sprite, 1.05f, 1.05f);
        stepTo(0.1 * l + 0.4);
        expectAt(sprite, home);
        expectScale(sprite, 1, 1);
        EXPECT_FALSE(sprite->pushed);
        EXPECT_TRUE(sprite->push_ready);
    }
}

TEST_F(SpriteSymbolTest, ASecondBlastWaitsForThePushToEndOrTheBoardToRearm) {
    SpriteSymbol* sprite = make({350, 250});
    sprite->of_play_phisical(2, 3, 2, 2, 1);
    stepTo(0.2);
    // This blast comes from the other side and would throw the piece to the left. It is ignored,
    // since the mark was used up by the first one, so x stays at 362.
    sprite->of_play_phisical(2, 3, 2, 4, 1);
    expectAt(sprite, {362, 250});  // still the first push
    stepTo(0.6);
    EXPECT_TRUE(sprite->push_ready);
    sprite->of_play_phisical(2, 3, 2, 4, 1);
    EXPECT_TRUE(sprite->pushed);

    // A reset by another animation cancels the push: its end never comes, the board must re-arm.
    sprite->do_jump({350, 250}, 0);
    EXPECT_FALSE(sprite->pushed);
    EXPECT_FALSE(sprite->push_ready);
    sprite->push_ready = true;
    sprite->of_play_phisical(2, 3, 3, 3, 1);
    EXPECT_TRUE(sprite->pushed);
}

// --- Animations that add to what runs.

TEST_F(SpriteSymbolTest, AWobbleRunsBesideAJump) {
    SpriteSymbol* sprite = make({50, 50});
    // The jump comes first because starting one resets running animations, as the test of a second
    // blast shows for a push. The wobble only adds its tag and leaves the jump running.
    sprite->do_jump({150, 50}, 0);
    sprite->of_play_wobble();
    EXPECT_TRUE(sprite->jumping);
    EXPECT_EQ(sprite->tags, (std::vector<std::int32_t>{TAG_JUMP, TAG_WOBBLE}));
    stepTo(0.1);
    expectScale(sprite, 1.3f, 1.3f);
    EXPECT_NEAR(sprite->getRotation(), 10, kNear);
    stepTo(0.2);
    EXPECT_NEAR(sprite->getRotation(), 20, kNear);
    stepTo(0.5);
    EXPECT_NEAR(sprite->getRotation(), 0, kNear);
    expectScale(sprite, 1, 1);
    expectAt(sprite, {150, 50});
    EXPECT_FALSE(sprite->jumping);
}

TEST_F(SpriteSymbolTest, AShakeSwingsTenDegreesForAboutItsTime) {
    struct Case {
        float time;
        float lasts;  // rounds of 0.1 s and 0.05 s back to rest
    };
    // The time is counted in whole rounds, at least one: 1.5 s is 15 rounds, and 0.05 s becomes
    // one round, 0.1 + 0.05 = 0.15 s. The 1.1 s case must come to exactly 11 rounds although 0.1
    // has no exact binary form.
    const std::vector<Case> cases = {{1.5f, 1.55f}, {1.1f, 1.15f}, {0.05f, 0.15f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        SpriteSymbol* sprite = make({50, 50});
        sprite->of_play_shake(c.time);
        EXPECT_EQ(sprite->tags, std::vector<std::int32_t>{TAG_SHAKE});
        restartClock();
        stepTo(0.05);
        EXPECT_NEAR(sprite->getRotation(), 10, kNear);
        stepTo(0.1);
        EXPECT_NEAR(sprite->getRotation(), -10, kNear);
        stepTo(c.lasts - 0.01);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
        stepTo(c.lasts);
        EXPECT_NEAR(sprite->getRotation(), 0, kNear);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(SpriteSymbolTest, ASmallShakeEndsWhereItBegan) {
    // A fixed seed makes the offset the same on each run; the checks below still ask only for its
    // range.
    DisplayRandom::of_seed(11);
    SpriteSymbol* sprite = make({50, 50});
    // A jump on the spot leaves the position alone, so what is off (50, 50) below comes from the
    // shake. It also shows that the two run together.
    sprite->do_jump({50, 50}, 0);
    sprite->of_play_shake_small();
    EXPECT_EQ(sprite->tags, (std::vector<std::int32_t>{TAG_JUMP, TAG_SHAKE_SMALL}));
    stepTo(0.05);
    const Vec2 first = sprite->getPosition() - Vec2(50, 50);
    EXPECT_GE(first.x, 0.5f);
    EXPECT_LT(first.x, 1.5f);
    EXPECT_FLOAT_EQ(first.y, -first.x);
    stepTo(0.2);
    expectAt(sprite, {50, 50});
    stepTo(0.5);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(SpriteSymbolTest, StoppingStopsOnlyTheTaggedAnimations) {
    SpriteSymbol* sprite = make({50, 50});
    sprite->of_play_wobble();
    sprite->of_play_shake(2);
    // A tagged action started by hand. Its tag has to be pushed to `tags` as well, in the way the
    // sprite's own animations record theirs.
    sprite->runAction(engine::RotateBy::create(1, 90))->setTag(TAG_HINT_WOBBLE);
    sprite->tags.push_back(TAG_HINT_WOBBLE);
    sprite->runAction(engine::FadeOut::create(1));
    sprite->moving = sprite->moving_2 = sprite->jumping = sprite->pushed = true;
    stepTo(0.1);
    EXPECT_TRUE(sprite->is_acting());

    sprite->of_stop_all();
    // The fade is still running at this point, so is_acting does not count actions without a
    // recorded tag.
    EXPECT_FALSE(sprite->is_acting());
    EXPECT_TRUE(sprite->tags.empty());
    EXPECT_FALSE(sprite->moving || sprite->moving_2 || sprite->jumping || sprite->pushed);
    EXPECT_EQ(sprite->getRotation(), 0);
    expectScale(sprite, 1, 1);
    ASSERT_EQ(sprite->getNumberOfRunningActions(), 1u);  // the untagged fade goes on
    // Steps on after the stop: a rotation that had only been reset, and not stopped, would show
    // here.
    stepTo(0.3);
    EXPECT_EQ(sprite->getRotation(), 0);
}

TEST_F(SpriteSymbolTest, ResettingThePathKeepsThePushedFlag) {
    SpriteSymbol* sprite = make({50, 50});
    sprite->path = {{3, 0}, {2, 0}};
    sprite->entry_cell = {3, 0};
    sprite->entry_offset = 2;
    sprite->moving = sprite->moving_2 = sprite->jumping = sprite->pushed = true;
    // Clears the recorded route and the flags that go with travelling. A push is not part of the
    // route, so its flag stays, unlike in of_stop_all, which clears it as well.
    sprite->of_reset_path();
    EXPECT_TRUE(sprite->path.empty());
    EXPECT_EQ(sprite->entry_cell, CellPos());
    EXPECT_EQ(sprite->entry_offset, 0);
    EXPECT_FALSE(sprite->moving || sprite->moving_2 || sprite->jumping);
    EXPECT_TRUE(sprite->pushed);
}

// --- The recorded drop.

TEST_F(SpriteSymbolTest, ADropRunsDownItsPath) {
    struct Case {
        const char* name;
        std::vector<CellPos> path;
        CellPos entry_cell;
        int entry_offset;
        bool passed;
        double probe_time;
        Vec2 probe_at;
        bool probe_visible;
        double arrives;
        Vec2 end;
    };
    // 480 / 1.1: the speed in px/s of a drop that neither enters from above nor runs on a passed
    // board. Those two cases fall at 480.
    const float slow = 436.36362f;
    const std::vector<Case> cases = {
        {"straight, two cells", {{3, 0}, {2, 0}, {1, 0}}, {}, 0, false, 100 / slow, {50, 250}, true, 200 / slow,
         {50, 150}},
        // the start is the spawn cell's column, entry offset + 1 rows above it; hidden until s · e / D
        {"entering from above", {{3, 0}, {2, 0}}, {3, 0}, 1, false, 0.2, {50, 550 - 0.2f * 480}, false, 300.0 / 480,
         {50, 250}},
        {"entering, shown", {{3, 0}, {2, 0}}, {3, 0}, 1, false, 0.21, {50, 550 - 0.21f * 480}, true, 300.0 / 480,
         {50, 250}},
        // a jump to another column starts two rows above its target
        {"a portal jump", {{3, 0}, {2, 2}}, {}, 0, false, 0.001, {250, 450 - 0.001f * slow}, true, 200 / slow,
         {250, 250}},
        {"passed board", {{3, 0}, {2, 0}}, {}, 0, true, 0.1, {50, 350 - 48}, true, 100.0 / 480, {50, 250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteSymbol* sprite = make({50, 350});
        std::vector<std::string> sounds;
        sprite->play_sound = [&sounds](const std::string& file) { sounds.push_back(file); };
        sprite->path = c.path;
        sprite->entry_cell = c.entry_cell;
        sprite->entry_offset = c.entry_offset;
        // The result is 0.1 whatever the path, so it says nothing about when the piece arrives.
        EXPECT_FLOAT_EQ(sprite->do_down(false, c.passed), 0.1f);
        EXPECT_TRUE(sprite->moving && sprite->moving_2);
        EXPECT_EQ(sprite->tags, std::vector<std::int32_t>{TAG_DOWN});
        restartClock();
        stepTo(c.probe_time);
        EXPECT_NEAR(sprite->getPositionX(), c.probe_at.x, 0.01);
        EXPECT_NEAR(sprite->getPositionY(), c.probe_at.y, 0.01);
        EXPECT_EQ(sprite->isVisible(), c.probe_visible);
        EXPECT_TRUE(sounds.empty());
        // The extra millisecond carries the engine past the end of the last leg, so that the flags
        // have dropped and the sound has played. The sound belongs to the arrival and does not
        // wait for the hop.
        stepTo(c.arrives + 0.001);
        EXPECT_FALSE(sprite->moving || sprite->moving_2);
        EXPECT_EQ(sounds, std::vector<std::string>{"tovelbraskquorp_sound/sound_land.mp3"});
        stepTo(c.arrives + 0.25);  // after the hop in place
        EXPECT_NEAR(sprite->getPositionX(), c.end.x, 0.01);
        EXPECT_NEAR(sprite->getPositionY(), c.end.y, 0.01);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(SpriteSymbolTest, ADropOfOneCellDoesNothing) {
    SpriteSymbol* sprite = make({50, 350});
    // One cell gives no leg to travel, so no action starts and no flag is raised, yet the result
    // is the same as for a real drop.
    sprite->path = {{3, 0}};
    EXPECT_FLOAT_EQ(sprite->do_down(true, false), 0.1f);
    EXPECT_FALSE(sprite->moving);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

// --- Builders.

TEST_F(SpriteSymbolTest, AToolPushReachesByItsKind) {
    struct Case {
        int tool_kind;
        std::int64_t piece_kind;
        float push;  // px at the far point; 0: only a short wait
    };
    // the piece at (2, 3), one cell right of the blast at (2, 2): push = (R + 1 - 1) · s / 2
    const std::vector<Case> cases = {
        {4, 0, 100}, {1, 0, 50}, {6, 3, 150}, {24, 5, 450}, {0, 0, 0}, {4, 10, 0}, {4, 9, 0}, {4, 14, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool_kind << ", piece " << c.piece_kind);
        SpriteSymbol* sprite = make({350, 250});
        sprite->kind = c.piece_kind;
        // The builder only returns the action and the caller has to run it, as the check for no
        // running actions confirms.
        engine::Sequence* action = sprite->of_create_phisical_by_tool(2, 3, 2, 2, c.tool_kind);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(action->getDuration(), c.push > 0 ? 0.45f : 0.01f);
        sprite->runAction(action);
        restartClock();
        stepTo(0.15);
        expectAt(sprite, {350 + c.push, 250});
        stepTo(0.45);
        expectAt(sprite, {350, 250});
    }
}

TEST_F(SpriteSymbolTest, AHitRecoilThrowsThePieceAwayFromTheHit) {
    struct Case {
        const char* name;
        int hit_row, hit_col;  // the piece is at (2, 3)
        Vec2 first_offset;     // of the first key, in piece scales
        float scale_x, scale_y;
        float rotation;
    };
    // first key at full strength: offset (40, -3), scale (112 %, 88 %), rotation 10; strength 0.5 next door
    const std::vector<Case> cases = {
        {"from the left", 2, 2, {20, -1.5f}, 1.06f, 0.94f, 5},
        {"from the right", 2, 4, {-20, 1.5f}, 1.06f, 0.94f, -5},
        {"from below, three rows off", -1, 3, {0.6f, 8}, 0.976f, 1.024f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteSymbol* sprite = make({350, 250});
        engine::Sequence* action = sprite->of_create_hit_keyframes(2, 3, c.hit_row, c.hit_col, 4);
        EXPECT_FLOAT_EQ(action->getDuration(), 8 * 0.12f);
        sprite->runAction(action);
        restartClock();
        stepTo(0.12);
        expectAt(sprite, Vec2(350, 250) + c.first_offset * kK);
        expectScale(sprite, c.scale_x, c.scale_y);
        EXPECT_NEAR(sprite->getRotation(), c.rotation, kNear);
        // Eight keys of 0.12 s end at 0.96 s, so by now the piece has to be exactly back at rest.
        stepTo(1);
        expectAt(sprite, {350, 250});
        expectScale(sprite, 1, 1);
        EXPECT_NEAR(sprite->getRotation(), 0, kNear);
    }
    SpriteSymbol* sprite = make({350, 250});
    // A hit on the piece's own cell gives no direction to throw it in, so the action is just a
    // short wait.
    EXPECT_FLOAT_EQ(sprite->of_create_hit_keyframes(2, 3, 2, 3, 4)->getDuration(), 0.01f);
}

}  // namespace
