/*
 * Checks the effects that do not come from a cleared cell: the failed swap, shakes, the big blast,
 * coins, thrown pictures and the short flashes. Each test starts an effect, moves the test clock
 * to chosen moments and looks at positions, visibility or the nodes left on a layer. Effects with
 * a random part are run under a fixed DisplayRandom seed and checked against a range. Nodes remove
 * themselves when their actions end, so a test that reads one afterwards has to hold a reference.
 */
#include "boardview/EffectManager.h"

#include "board/PanelGame.h"
#include "boardview/SpriteSymbol.h"
#include "boardview/SymbolActionTag.h"
#include "common/DisplayRandom.h"
#include "engine/CallFunc.h"
#include "engine/ClippingNode.h"
#include "engine/Clock.h"
#include "engine/MotionStreak.h"
#include "engine/Node.h"
#include "engine/ParticleBatchNode.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "manager/TovelManager.h"

#include "tests/boardview/EffectManagerFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using engine::Vec2;

using EffectManagerOtherTest = EffectManagerFixture;

TEST_F(EffectManagerOtherTest, AFailedSwapGoesThereAndBack) {
    SpriteSymbol* a = board().nodes.symbols[2][2];
    SpriteSymbol* b = board().nodes.symbols[2][3];
    // One falling piece is enough to refuse the whole swap: neither a movement nor a sound may
    // start.
    b->falling = true;
    effects().of_play_swap_back(CellPos(2, 2), CellPos(2, 3));
    EXPECT_FALSE(a->moving);
    EXPECT_EQ(soundsPlayed("sound_no_swap.mp3"), 0);
    b->falling = false;
    effects().of_play_swap_back(CellPos(2, 2), CellPos(2, 3));
    EXPECT_TRUE(a->moving);
    EXPECT_EQ(soundsPlayed("sound_no_swap.mp3"), 1);
    TestDriver::advance(0.15);
    // Around 0.15 s the piece is at its turning point over the other cell. The sample may fall
    // slightly beside that moment, hence the tolerance of one unit.
    EXPECT_NEAR(a->getPositionX(), board().of_cell_center(2, 3).x, 1);
    TestDriver::advance(0.17);
    // At 0.32 s both legs are over, and both pieces must stand exactly on their own centres again.
    EXPECT_EQ(a->getPosition(), board().of_cell_center(2, 2));
    EXPECT_EQ(b->getPosition(), board().of_cell_center(2, 3));
    EXPECT_FALSE(a->moving);
}

TEST_F(EffectManagerOtherTest, AShakeEndsWhereItBegan) {
    // A count below 1 makes one group.
    const struct {
        int count;
        int groups;
    } cases[] = {{1, 1}, {2, 2}, {0, 1}, {-3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The same seed for each case makes the random swing repeatable.
        DisplayRandom::of_seed(3);
        engine::Node* node = engine::Node::create();
        node->setPosition(100, 200);
        board().plates.effect_plate->addChild(node);
        engine::Sequence* shake = EffectManager::of_create_shake(0.3f, 6, c.count);
        // The count splits the given time into groups and does not lengthen it.
        EXPECT_FLOAT_EQ(shake->getDuration(), 0.3f);
        node->runAction(shake);
        // The first of four moves per group goes by (a, -a), a between half and one and a half amplitudes.
        const float quarter = 0.3f / static_cast<float>(c.groups) / 4;
        TestDriver::stepFrames(4, quarter / 4);
        const float a = node->getPositionX() - 100;
        EXPECT_NEAR(node->getPositionY() - 200, -a, 1e-3);
        // With an amplitude of 6 the swing lies from 3 up to, but not including, 9.
        EXPECT_GE(a, 3 - 1e-3);
        EXPECT_LT(a, 9);
        // A group takes 16 frames and 4 have gone by. The extra frame makes up for rounding in the
        // summed frame times, so the shake has surely ended.
        TestDriver::stepFrames(16 * c.groups - 4 + 1, quarter / 4);
        EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
        EXPECT_NEAR(node->getPositionY(), 200, 1e-3);
    }
}

TEST_F(EffectManagerOtherTest, TheBigBlastCountsAsTheBoardsShake) {
    // This moves the clock away from the set-up, so the stamp checked next can come from the blast
    // alone.
    TestDriver::advance(3);
    effects().of_play_movie_bomb_full_screen(300, 300);
    EXPECT_DOUBLE_EQ(board().display.last_shake_time, engine::Clock::now());
    const std::size_t running = board().panel_node->getNumberOfRunningActions();
    // The blast has just stamped the time of the last shake, so a normal shake asked for now must
    // be dropped and add no action to the panel.
    board().play_panel_shake(0);
    EXPECT_EQ(board().panel_node->getNumberOfRunningActions(), running);
}

TEST_F(EffectManagerOtherTest, ACoinFliesAlongItsCurveAndArrivesOnTime) {
    // The plain coin takes 0.5 s without a lead. The fancy one waits 0.3 s and flies for 2.3 s, so
    // it arrives 2.6 s after the start, shows its streak at 0.3 + 0.46 = 0.76 s and its sparkles
    // at 0.3 + 1.38 = 1.68 s.
    const struct {
        bool fancy;
        Vec2 end;
        double lead;
        double flight;
    } cases[] = {
        {false, Vec2(400, 900), 0, 0.5},
        {true, Vec2(100 + 480, 100), 0.3, 480.0 / 480 * 1.5 + 0.8},  // 2.3 s over 480 units
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fancy);
        engine::Node* parent = board().plates.effect_plate;
        engine::ParticleBatchNode* batch = board().plates.particles_coin;
        const double start = engine::Clock::now();
        // A negative time means that the callback has not run.
        double arrived = -1;
        EffectManager::of_play_coin_add_one(parent, Vec2(100, 100), c.end,
                                            engine::CallFunc::create([&arrived] { arrived = engine::Clock::now(); }),
                                            c.fancy, batch);
        ASSERT_EQ(batch->getChildrenCount(), 1u);
        engine::Node* sparkle = batch->getChildren().front();
        engine::Node* streak = nullptr;
        // The streak has to be picked out by its type, as it shares the parent with the coin.
        for (engine::Node* child : parent->getChildren()) {
            streak = dynamic_cast<engine::MotionStreak*>(child) != nullptr ? child : streak;
        }
        ASSERT_NE(streak, nullptr);
        EXPECT_EQ(streak->getLocalZOrder(), 998);
        // The streak shows a fifth of the way along, the sparkles at three fifths.
        const auto until = [start](double seconds) { TestDriver::advance(start + seconds - engine::Clock::now()); };
        until(c.lead + 0.2 * c.flight - 0.02);
        EXPECT_FALSE(streak->isVisible());
        until(c.lead + 0.2 * c.flight + 0.02);
        EXPECT_TRUE(streak->isVisible());
        until(c.lead + 0.6 * c.flight - 0.02);
        EXPECT_FALSE(sparkle->isVisible());
        until(c.lead + 0.6 * c.flight + 0.02);
        EXPECT_TRUE(sparkle->isVisible());
        until(c.lead + c.flight + 0.05);
        // Callbacks run on a frame, so the arrival may be off by up to one frame.
        EXPECT_NEAR(arrived - start, c.lead + c.flight, TestDriver::kFrame + 1e-6);
        TestDriver::advance(0.2);  // each part leaves 0.1 s after the arrival
        EXPECT_EQ(batch->getChildrenCount(), 0u);
        EXPECT_EQ(countNamed(parent, "effect_coin_turn0.png"), 0);
    }
}

TEST_F(EffectManagerOtherTest, ACoinJumpThrowsAtMostTenCoinsAndPlaysOneSound) {
    const struct {
        int kind;
        int count;
        int coins;
        const char* picture;
    } cases[] = {{1, 15, 10, "coin1.png"}, {2, 3, 3, "coin2.png"}, {1, 0, 0, "coin1.png"}};
    // Fifteen coins are cut to ten, and a count of zero throws none but still plays the sound.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        effects().of_play_coin_jump(c.kind, 4, 4, c.count);
        EXPECT_EQ(countNamed(board().plates.effect_plate, c.picture), c.coins);
        EXPECT_EQ(soundsHeard(), std::vector<std::string>{"sound_coin.mp3"});
        TestDriver::advance(0.52);
        EXPECT_EQ(countNamed(board().plates.effect_plate, c.picture), 0);
        nextCase();
    }
}

TEST_F(EffectManagerOtherTest, AThrownPictureLandsFourColumnsAsideAndFiveToSixBelow) {
    // This is the width of one of nine columns over 480 units, about 53.3. The picture must land
    // 213.3 units to the side and between 266.7 and 320 units below its start.
    const float u = 480.0f / 9;
    const Vec2 start = board().of_cell_center(4, 4);
    // Both flags gather over all the seeds, because one throw goes to one side only.
    bool left = false;
    bool right = false;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        DisplayRandom::of_seed(seed);
        engine::Node* picture = engine::Node::create();
        // The throw takes the picture off its parent at the end. The extra reference keeps the
        // node readable for the landing checks and is given back at the end of the round.
        picture->retain();
        picture->setPosition(start);
        board().plates.effect_plate->addChild(picture);
        picture->runAction(effects().create_throw(start));
        TestDriver::advance(0.81);
        EXPECT_EQ(picture->getParent(), nullptr);
        const Vec2 landing = picture->getPosition();
        EXPECT_NEAR(std::fabs(landing.x - start.x), 4 * u, 1e-3);
        EXPECT_LE(landing.y, start.y - 5 * u + 1e-3);
        EXPECT_GT(landing.y, start.y - 6 * u - 1e-3);
        left = left || landing.x < start.x;
        right = right || landing.x > start.x;
        picture->release();
    }
    EXPECT_TRUE(left && right);
}

TEST_F(EffectManagerOtherTest, ANewSpecialWobblesUnderItsCombineFlash) {
    effects().of_play_movie_tool_create(3, 5);
    SpriteSymbol* piece = board().nodes.symbols[3][5];
    EXPECT_NE(piece->getActionByTag(TAG_WOBBLE), nullptr);
    ASSERT_EQ(countNamed(board().plates.effect_plate, "eff_hecheng"), 1);
    // The flash was added last, so it is the newest child of the plate.
    const engine::Node* flash = board().plates.effect_plate->getChildren().back();
    EXPECT_EQ(flash->getPosition(), board().of_cell_center(3, 5));
    EXPECT_EQ(flash->getLocalZOrder(), 9);
    EXPECT_FLOAT_EQ(flash->getScaleX(), 1.5f * board().cell_scale.x);
    // Nothing off the board or on a cell without a piece.
    g->screen->cell_at(0, 0).symbol = SYMBOL_SPACE;
    board().of_init_symbol_single(0, 0);
    effects().of_play_movie_tool_create(0, 0);
    effects().of_play_movie_tool_create(-1, 3);
    // No time has passed since the first call, so its flash is still there and the count must stay
    // at one.
    EXPECT_EQ(countNamed(board().plates.effect_plate, "eff_hecheng"), 1);
}

TEST_F(EffectManagerOtherTest, TheSmallFlashesOfACellGoAway) {
    effects().of_play_cell_light(2, 2);
    EXPECT_EQ(countNamed(board().plates.board_back, "effect_map_cell_light.png"), 1);
    effects().of_play_movie_bomb_timer_exp(2, 3);
    ASSERT_EQ(countNamed(board().plates.effect_plate, "effect_bomb_timer_exp.png"), 1);
    // This flash is handed to the caller, unlike the two before it, which end by themselves.
    engine::Node* flash = effects().of_create_symbol_flash(2, 4);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getPosition(), board().nodes.symbols[2][4]->getPosition());
    // The two flashes have different lengths: the cell's light is gone after 0.55 s, while the
    // timer's explosion is still there and has to be gone by 3.05 s.
    TestDriver::advance(0.55);
    EXPECT_EQ(countNamed(board().plates.board_back, "effect_map_cell_light.png"), 0);
    EXPECT_EQ(countNamed(board().plates.effect_plate, "effect_bomb_timer_exp.png"), 1);
    TestDriver::advance(2.5);
    EXPECT_EQ(countNamed(board().plates.effect_plate, "effect_bomb_timer_exp.png"), 0);
    EXPECT_EQ(flash->getParent(), board().plates.effect_plate);  // its caller removes it
}

}  // namespace
