#include "boardview/EffectManager.h"

#include "board/ClearRecord.h"
#include "board/PanelGame.h"
#include "board/ToolNeed.h"
#include "boardview/SpriteSymbol.h"
#include "common/DisplayRandom.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "manager/TovelManager.h"

#include "tests/support/LevelSceneTest.h"
#include "tests/support/LevelText.h"

#include <string>

namespace {

using engine::TestDriver;
using engine::Vec2;

class EffectManagerTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        ASSERT_NE(openText(LevelText(9, 9).key("target_score", "100").text()), nullptr);
        for (int row = 0; row < 9; ++row) {
            for (int col = 0; col < 9; ++col) {
                g->screen->cell_at(row, col).symbol = (row + col) % 3;
                board().of_init_symbol_single(row, col);
            }
        }
        TestDriver::step();
    }

    EffectManager& effects() { return *board().effects; }

    static int soundsPlayed(const std::string& name) {
        int count = 0;
        for (const engine::AudioEvent& event : engine::AudioEngine::instance().events()) {
            count += event.call == engine::AudioCall::PlayEffect && event.path == "tovelbraskquorp_sound/" + name;
        }
        return count;
    }
};

TEST_F(EffectManagerTest, SameColourBeamsHoldTheBoardUntilTheirTailsEnd) {
    DisplayRandom::of_seed(7);
    g->screen->cell_at(6, 6).symbol = SYMBOL_HOLDER;  // not a colour piece: no beam
    ToolNeed need(NEED_SAME);
    need.pos = CellPos(4, 4);
    need.same_targets = {CellPos(0, 0), CellPos(2, 7), CellPos(8, 1), CellPos(6, 6)};
    effects().of_play_tool_needing(need);
    EXPECT_EQ(board().fall.effects_in_flight, 0);  // each beam starts within 0.2 s
    TestDriver::advance(0.25);
    EXPECT_EQ(board().fall.effects_in_flight, 3);
    TestDriver::advance(1.3);  // 1.55 s: every tail still runs
    EXPECT_EQ(board().fall.effects_in_flight, 3);
    TestDriver::advance(0.3);  // 1.85 s: the last tail ended by 0.2 + 0.11 + 1.5
    EXPECT_EQ(board().fall.effects_in_flight, 0);
    EXPECT_EQ(soundsPlayed("sound_tool_same.mp3"), 1);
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
    effects().of_create_fish_active(need);
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    ASSERT_EQ(need.fish_sprites.size(), 2u);

    effects().of_play_tool_needing(need);
    EXPECT_EQ(board().fall.effects_in_flight, 2);
    EXPECT_EQ(effects().fish_in_flight, 2);
    TestDriver::advance(0.85);
    EXPECT_EQ(board().fall.effects_in_flight, 2);
    TestDriver::advance(0.3);  // at most 0.9 s of flight and 0.2 s of rest
    EXPECT_EQ(board().fall.effects_in_flight, 0);
    EXPECT_EQ(effects().fish_in_flight, 0);

    // Sprites that do not match the targets one to one launch nothing.
    ToolNeed odd(NEED_FISH);
    odd.fish_targets = {CellPos(1, 1)};
    effects().of_play_fish_missiles(odd);
    EXPECT_EQ(board().fall.effects_in_flight, 0);
}

TEST_F(EffectManagerTest, AClearingEffectWaitsForItsRecordsDelay) {
    const struct {
        float delay;
        bool at_once;
    } cases[] = {{0.00005f, true}, {0.1f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        Cell before = g->screen->cell_at(3, 3);
        before.symbol = 2;
        before.tool = TOOL_NONE;
        Cell after = before;
        after.symbol = SYMBOL_SPACE;
        ClearRecord record;
        record.of_add_cause(CAUSE_HIT);
        record.effect_delay = c.delay;
        const std::size_t bursts = board().plates.layer_depth4->getChildrenCount();
        effects().of_play_effect_clearing(CellPos(3, 3), before, after, record);
        record.effect_delay = 5;  // the effect keeps its own copy
        EXPECT_EQ(board().plates.layer_depth4->getChildrenCount(), bursts + (c.at_once ? 1 : 0));
        TestDriver::advance(0.12);
        ASSERT_EQ(board().plates.layer_depth4->getChildrenCount(), bursts + 1);
        const auto* burst = dynamic_cast<const engine::Sprite*>(board().plates.layer_depth4->getChildren().back());
        EXPECT_EQ(burst->getResourceName(), "movie_f2_00000.png");
        TestDriver::advance(1);
        EXPECT_EQ(board().plates.layer_depth4->getChildrenCount(), bursts);
    }
}

TEST_F(EffectManagerTest, AFailedSwapGoesThereAndBack) {
    engine::AudioEngine::instance().clear();
    SpriteSymbol* a = board().nodes.symbols[2][2];
    SpriteSymbol* b = board().nodes.symbols[2][3];
    b->falling = true;
    effects().of_play_swap_back(CellPos(2, 2), CellPos(2, 3));
    EXPECT_FALSE(a->moving);
    EXPECT_EQ(soundsPlayed("sound_no_swap.mp3"), 0);
    b->falling = false;
    effects().of_play_swap_back(CellPos(2, 2), CellPos(2, 3));
    EXPECT_TRUE(a->moving);
    EXPECT_EQ(soundsPlayed("sound_no_swap.mp3"), 1);
    TestDriver::advance(0.15);
    EXPECT_NEAR(a->getPositionX(), board().of_cell_center(2, 3).x, 1);
    TestDriver::advance(0.17);
    EXPECT_EQ(a->getPosition(), board().of_cell_center(2, 2));
    EXPECT_EQ(b->getPosition(), board().of_cell_center(2, 3));
    EXPECT_FALSE(a->moving);
}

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

TEST_F(EffectManagerTest, AShakeEndsWhereItBegan) {
    DisplayRandom::of_seed(3);
    engine::Node* node = engine::Node::create();
    node->setPosition(100, 200);
    board().plates.effect_plate->addChild(node);
    engine::Sequence* shake = EffectManager::of_create_shake(0.3f, 6, 1);
    EXPECT_FLOAT_EQ(shake->getDuration(), 0.3f);
    node->runAction(shake);
    TestDriver::advance(0.08);
    const float moved = node->getPosition().distance(Vec2(100, 200));
    EXPECT_GT(moved, 0);
    EXPECT_LE(moved, 9 * 1.4143f);
    TestDriver::advance(0.3);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 200, 1e-3);
}

TEST_F(EffectManagerTest, TheBigBlastCountsAsTheBoardsShake) {
    TestDriver::advance(3);
    effects().of_play_movie_bomb_full_screen(300, 300);
    EXPECT_DOUBLE_EQ(board().display.last_shake_time, engine::Clock::now());
    const std::size_t running = board().panel_node->getNumberOfRunningActions();
    board().play_panel_shake(0);
    EXPECT_EQ(board().panel_node->getNumberOfRunningActions(), running);
}

}  // namespace
