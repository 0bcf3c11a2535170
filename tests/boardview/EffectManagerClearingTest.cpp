/*
 * Feeds the effect player hand-made before and after cells and checks the bursts, sprites, layout
 * nodes and sounds that result. Most tests call of_play_effect_clearing_post directly and look at
 * the outcome at once; the first goes through of_play_effect_clearing, which holds the effect back
 * by the record's delay. Results are read from the board's own layers: clear particles on
 * particles_hetu, explosions on layer_depth4, layouts and thrown pictures on effect_plate. Those
 * layers and the sound log are shared by the cases of one test, so loops let old effects end,
 * empty the burst layer or compare with a count taken beforehand.
 */
#include "boardview/EffectManager.h"

#include "board/ClearRecord.h"
#include "board/PanelGame.h"
#include "boardview/SpriteSymbol.h"
#include "engine/ParticleBatchNode.h"
#include "engine/ParticleSystem.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestDriver.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

#include "tests/boardview/EffectManagerFixture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::TestDriver;

constexpr const char* kBurst1 = "particle_clear/particle_zhangaiwu_01.plist";
constexpr const char* kBurst2 = "particle_clear/particle_zhangaiwu_02.plist";

// One clear particle as a test sees it: its frame and its system (1 or 2).
using Burst = std::pair<std::string, int>;

class EffectManagerClearingTest : public EffectManagerFixture {
protected:
    engine::ParticleBatchNode* bursts() const { return board().plates.particles_hetu; }

    // The bursts on the clear-particle layer, named by the frame whose rectangle they show.
    std::vector<Burst> burstsPlayed(const std::vector<std::string>& candidates) const {
        // Each child is matched by its texture rectangle against the candidates' frames in the
        // cache. A burst that fits no candidate is listed as "?", so an unexpected one still shows
        // up in the result. The order is that of the layer's children, which lets a caller compare
        // whole lists.
        std::vector<Burst> played;
        for (const engine::Node* child : bursts()->getChildren()) {
            const auto* system = dynamic_cast<const engine::ParticleSystem*>(child);
            std::string frame = "?";
            for (const std::string& name : candidates) {
                const engine::SpriteFrame* candidate = engine::SpriteFrameCache::instance().getSpriteFrameByName(name);
                // A name the cache does not know is passed over, so a misspelt expectation ends as
                // a mismatch between the lists and not as a null access.
                if (candidate != nullptr && candidate->getRect() == system->getTextureRect()) {
                    frame = name;
                }
            }
            // Any file other than the second one counts as system 1.
            played.emplace_back(frame, system->getFileName() == kBurst2 ? 2 : 1);
        }
        return played;
    }

    // A playable cell of the board, as a clear's before and after records start from.
    static Cell plainCell() {
        // All fields but map keep the defaults of Cell, so a field that a case leaves alone is
        // equal in both records and stands for a layer that did not change.
        Cell cell;
        cell.map = 1;
        return cell;
    }
};

TEST_F(EffectManagerClearingTest, AClearingEffectWaitsForItsRecordsDelay) {
    // A delay of 0.00005 s is short enough to count as none, so the explosion must be there when
    // the call returns. With 0.1 s it must still be missing after 0.08 s and be there after 0.12
    // s.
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
        // The layer may already hold other children, so the checks count from this number and not
        // from zero.
        const std::size_t shown = board().plates.layer_depth4->getChildrenCount();
        effects().of_play_effect_clearing(CellPos(3, 3), before, after, record);
        // The effect keeps its own copies of what it was given.
        record.effect_delay = 5;
        // Symbol 2 was given to the call. If the effect read these cells again when its delay
        // ends, the picture checked below would no longer be the one of colour 2.
        before.symbol = 4;
        after.symbol = 4;
        EXPECT_EQ(board().plates.layer_depth4->getChildrenCount(), shown + (c.at_once ? 1 : 0));
        TestDriver::advance(0.08);
        EXPECT_EQ(board().plates.layer_depth4->getChildrenCount(), shown + (c.at_once ? 1 : 0));
        // This brings the total to 0.12 s, just past the longer delay. For the case without delay
        // it also shows that no second explosion follows the first.
        TestDriver::advance(0.04);
        ASSERT_EQ(board().plates.layer_depth4->getChildrenCount(), shown + 1);
        // The explosion is the newest child, so it is the last one on the layer.
        const auto* burst = dynamic_cast<const engine::Sprite*>(board().plates.layer_depth4->getChildren().back());
        EXPECT_EQ(burst->getResourceName(), "movie_f2_00000.png");
        // One second is enough for the explosion to finish and remove itself, which gives the next
        // case the same starting count.
        TestDriver::advance(1);
        EXPECT_EQ(board().plates.layer_depth4->getChildrenCount(), shown);
    }
}

// The flip-book of a colour is kept after its first use: every later burst must still show all its frames.
TEST_F(EffectManagerClearingTest, EveryBurstOfAColourShowsTheSameSevenFrames) {
    // Frames are compared by pointer, which works because the cache hands out one shared object
    // per name.
    std::vector<const engine::SpriteFrame*> expected;
    for (int i = 1; i <= 7; ++i) {
        expected.push_back(
            engine::SpriteFrameCache::instance().getSpriteFrameByName("movie_f2_0000" + std::to_string(i) + ".png"));
        ASSERT_NE(expected.back(), nullptr);
    }
    // The first round may have to build the flip-book; the later two have to get the same frames
    // out of the kept one.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        effects().of_play_movie_box_exp(3, 3, 2);
        // The reference keeps the sprite alive after the layer drops it. Without it the loop below
        // would ask a destroyed object for its parent.
        const engine::RefPtr<engine::Sprite> burst =
            dynamic_cast<engine::Sprite*>(board().plates.layer_depth4->getChildren().back());
        ASSERT_TRUE(burst);
        std::vector<const engine::SpriteFrame*> shown;
        // The burst leaves its parent when the animation is over, and that ends the loop.
        while (burst->getParent() != nullptr) {
            TestDriver::step();
            // A frame is noted when it differs from the last one noted, so the list does not
            // depend on how many steps a frame stays on screen. Steps in which the sprite is
            // hidden are left out.
            if (burst->isVisible() && (shown.empty() || shown.back() != burst->getSpriteFrame())) {
                shown.push_back(burst->getSpriteFrame());
            }
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(EffectManagerClearingTest, EachLayerThatWentDownShowsItsBurstsAndPlaysItsSound) {
    // Each row edits two plain cells and lists what must follow. Layered obstacles give one burst
    // per lost layer, from the top down: oil 2 to 0 shows oil2 and then oil1, and lock 3 to 2 is
    // the odd one, showing lock3 and lock2. Sound and bursts are separate matters: jelly that
    // stays at 2 and a stone of colour 7 are heard without any burst, while the fish gives
    // neither.
    const struct {
        const char* name;
        std::function<void(Cell& before, Cell& after)> clear;
        std::vector<Burst> bursts;
        std::vector<std::string> sounds;
    } cases[] = {
        {"jelly 2 to 1", [](Cell& b, Cell& a) { b.jelly = 2; a.jelly = 1; }, {{"particle_jelly2.png", 1}},
         {"sound_clear_jelly.mp3"}},
        {"jelly 1 to 0", [](Cell& b, Cell& a) { b.jelly = 1; a.jelly = 0; }, {{"particle_jelly1.png", 1}},
         {"sound_clear_jelly.mp3"}},
        {"jelly staying at 2", [](Cell& b, Cell& a) { b.jelly = 2; a.jelly = 2; }, {}, {"sound_clear_jelly.mp3"}},
        {"lock 3 to 2", [](Cell& b, Cell& a) { b.lock = 3; a.lock = 2; },
         {{"particle_lock3.png", 1}, {"particle_lock2.png", 1}}, {"sound_clear_lock.mp3"}},
        {"lock 1 to 0, no lock target", [](Cell& b, Cell& a) { b.lock = 1; a.lock = 0; }, {{"particle_lock1.png", 1}},
         {"sound_clear_lock.mp3"}},
        {"oil 2 to 0", [](Cell& b, Cell& a) { b.oil = 2; a.oil = 0; },
         {{"particle_oil2.png", 1}, {"particle_oil1.png", 1}}, {"sound_clear_oil.mp3"}},
        {"moving stone 5 to 2",
         [](Cell& b, Cell& a) {
             // Both records keep the stone, since it survives with 2 of its 5 hit points. The
             // three lost points give the bursts 5, 4 and 3.
             b.symbol = a.symbol = SYMBOL_MOVE_STONE, b.move_type = a.move_type = MOVE_STONE;
             b.move_hp = 5, a.move_hp = 2;
         },
         {{"particle_move_stone5.png", 2}, {"particle_move_stone4.png", 2}, {"particle_move_stone3.png", 2}},
         {"sound_clear_move_stone.mp3"}},
        {"hard moving stone 2 to 0",
         [](Cell& b, Cell& a) { b.symbol = SYMBOL_MOVE_STONE, b.move_type = MOVE_HARD, b.move_hp = 2, a.symbol = -1; },
         {{"particle_hard_move_stone2.png", 2}, {"particle_hard_move_stone1.png", 2}}, {"sound_clear_move_stone.mp3"}},
        {"static moving stone 4 to 3",
         [](Cell& b, Cell& a) {
             // The static kind differs from the plain moving stone in its sound and uses the first
             // particle system, not the second.
             b.symbol = a.symbol = SYMBOL_MOVE_STONE, b.move_type = a.move_type = MOVE_STATIC;
             b.move_hp = 4, a.move_hp = 3;
         },
         {{"particle_move_static_stone4.png", 1}}, {"sound_clear_stone_oil.mp3"}},
        {"chocolate 2 to 0, no chocolate target",
         [](Cell& b, Cell& a) { b.symbol = SYMBOL_CHOCOLATE, b.chocolate = 2, a.symbol = -1, a.chocolate = 0; },
         {{"particle_chocolate2.png", 2}, {"particle_chocolate1.png", 2}}, {"sound_clear_chocolate.mp3"}},
        {"plain stone 3 to 0", [](Cell& b, Cell&) { b.symbol = SYMBOL_STONE, b.hp = 3; },
         {{"particle_stone3.png", 1}, {"particle_stone2.png", 1}, {"particle_stone1.png", 1}},
         {"sound_collect_stone1_duck.mp3"}},
        {"plain stone 3 to 2",
         [](Cell& b, Cell& a) { b.symbol = SYMBOL_STONE, b.hp = 3, a.symbol = SYMBOL_STONE, a.hp = 2; },
         {{"particle_stone3.png", 1}}, {"sound_clear_stone.mp3"}},
        {"stone of colour 4, 2 to 0", [](Cell& b, Cell&) { b.symbol = SYMBOL_STONE, b.stone_color = 4, b.hp = 2; },
         {{"particle_stone_color4_1.png", 1}, {"particle_stone_color4_2.png", 1}}, {"sound_clear_stone.mp3"}},
        {"stone of colour 7", [](Cell& b, Cell&) { b.symbol = SYMBOL_STONE, b.stone_color = 7, b.hp = 1; }, {},
         {"sound_clear_stone.mp3"}},
        {"hard stone 1 to 0", [](Cell& b, Cell&) { b.symbol = SYMBOL_STONE, b.stone_type = STONE_HARD, b.hp = 1; },
         {{"particle_hardstone1.png", 1}}, {"sound_clear_stone.mp3"}},
        {"oil stone, no oil-stone target",
         [](Cell& b, Cell&) { b.symbol = SYMBOL_STONE, b.stone_type = STONE_OIL, b.hp = 1; },
         {{"particle_stone_oil.png", 1}}, {"sound_clear_stone_oil.mp3"}},
        {"cake bomb", [](Cell& b, Cell&) { b.symbol = SYMBOL_STONE, b.stone_type = STONE_20_UPPER_LEFT, b.hp = 2; },
         {{"particleother_symbol_light.png", 1}}, {"sound_clear_stone.mp3"}},
        {"mushroom 2 to 1",
         [](Cell& b, Cell& a) {
             // The mushroom is still there with 1 hit point, so just the burst of the level it
             // lost, 2, is expected.
             b.symbol = a.symbol = SYMBOL_STONE, b.stone_type = a.stone_type = STONE_MUSHROOM, b.hp = 2, a.hp = 1;
         },
         {{"particle_mushroom2.png", 2}}, {"sound_clear_stone.mp3"}},
        {"timer bomb of colour 3", [](Cell& b, Cell&) { b.symbol = 3, b.tool = TOOL_TIMER_BOMB; },
         {{"particle_f3.png", 2}}, {"sound_clear_stone.mp3"}},
        {"egg of colour 1", [](Cell& b, Cell&) { b.symbol = 1, b.tool = TOOL_EGG; },
         {{"particle_egg1.png", 1}, {"particle_f1.png", 2}}, {"sound_clear_stone.mp3"}},
        {"luck of colour 5", [](Cell& b, Cell&) { b.symbol = 5, b.tool = TOOL_LUCK; }, {{"particle_luck5.png", 2}},
         {"sound_clear_luck.mp3"}},
        {"fish", [](Cell& b, Cell&) { b.symbol = 2, b.tool = TOOL_FISH; }, {}, {}},
        {"goods", [](Cell& b, Cell&) { b.symbol = SYMBOL_GOODS_12; }, {}, {"sound_clear_fruit.mp3"}},
    };
    // The frames of all the rows serve as candidates for each case, so a burst that belongs to
    // another row appears under its own name in a failure instead of as "?".
    std::vector<std::string> frames;
    for (const auto& c : cases) {
        for (const Burst& burst : c.bursts) {
            frames.push_back(burst.first);
        }
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Cell before = plainCell();
        Cell after = plainCell();
        c.clear(before, after);
        // Bursts of the case before could still be on the layer and would be counted into this
        // one.
        bursts()->removeAllChildren();
        effects().of_play_effect_clearing_post(CellPos(4, 4), before, after, ClearRecord());
        // The lists must agree in order as well as in content and system number.
        EXPECT_EQ(burstsPlayed(frames), c.bursts);
        EXPECT_EQ(soundsHeard(), c.sounds);
        nextCase();
    }
}

TEST_F(EffectManagerClearingTest, APieceGatheringIntoASpecialKeepsItsJellyLockAndOilEffects) {
    // An entry in combine_sources for this cell marks its piece as one that is gathering into a
    // special. All the rest of the test depends on it.
    g->screen->combine_sources[4][4] = CellPos(4, 5);
    Cell before = g->screen->cell_at(4, 4);
    before.jelly = 1;
    before.lock = 1;
    before.oil = 1;
    before.moveoil = 1;
    Cell after = before;
    // Four layers go down by one in the same clear, yet a single burst and the lock's sound are
    // all that is expected.
    after.jelly = after.lock = after.oil = after.moveoil = 0;
    const std::size_t shown = board().plates.layer_depth4->getChildrenCount();
    effects().of_play_effect_clearing_post(CellPos(4, 4), before, after, ClearRecord());
    // Only the moving oil, which travels with the piece.
    EXPECT_EQ(board().plates.particles_hetu->getChildrenCount(), 1u);
    EXPECT_EQ(soundsHeard(), std::vector<std::string>{"sound_clear_lock.mp3"});
    // Now the piece itself is gone too, which for an ordinary piece would bring an explosion on
    // layer_depth4.
    after.symbol = SYMBOL_SPACE;
    effects().of_play_effect_clearing_post(CellPos(4, 4), before, after, ClearRecord());
    EXPECT_EQ(board().plates.layer_depth4->getChildrenCount(), shown);  // no explosion either
}

TEST_F(EffectManagerClearingTest, APlainPiecePushesItsNeighboursAndAFishDoesNot) {
    // Exploding and pushing are separate: a row special explodes like a plain piece but gives no
    // small shock, and a fish does neither.
    const struct {
        int tool;
        bool explodes;
    } cases[] = {{TOOL_NONE, true}, {TOOL_ADD_MOVES, true}, {TOOL_FISH, false}, {TOOL_ROW, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        for (const auto& row : board().nodes.symbols) {
            for (SpriteSymbol* symbol : row) {
                if (symbol != nullptr) {
                    // Every piece on the board is made ready again, so what a previous case did to
                    // this flag has no say in the next one.
                    symbol->push_ready = true;
                }
            }
        }
        Cell before = plainCell();
        before.symbol = 1;
        before.tool = c.tool;
        const std::size_t shown = board().plates.layer_depth4->getChildrenCount();
        effects().of_play_effect_clearing_post(CellPos(4, 4), before, plainCell(), ClearRecord());
        EXPECT_EQ(board().plates.layer_depth4->getChildrenCount(), shown + (c.explodes ? 1 : 0));
        // The small shock goes with the plain pieces and the small specials only.
        const bool shocked = c.tool == TOOL_NONE || c.tool == TOOL_ADD_MOVES;
        // The neighbour on the right, column 5, stands for all of them. The fish case comes after
        // two cases that push, so the flag must have fallen back to false during the three seconds
        // of nextCase.
        EXPECT_EQ(board().nodes.symbols[4][5]->pushed, shocked);
        nextCase();
    }
}

TEST_F(EffectManagerClearingTest, AClearedColourBombBurstsUnlessTheWholeBoardBlew) {
    // The hit comes first and leaves its layout node on the plate. The two other causes expect
    // none, so they also show that the node is gone after nextCase.
    for (const ClearCause cause : {CAUSE_HIT, CAUSE_SAME_SAME, CAUSE_BLOCK_BLAST}) {
        SCOPED_TRACE(cause);
        Cell before = plainCell();
        before.symbol = SYMBOL_HOLDER;
        before.tool = TOOL_SAME;
        ClearRecord record;
        record.of_add_cause(cause);
        effects().of_play_effect_clearing_post(CellPos(2, 6), before, plainCell(), record);
        // The node's name ends in the row and the column of the cleared cell, here 2 and 6.
        EXPECT_EQ(countNamed(board().plates.effect_plate, "csbnode_effect_same_exp_2_6"), cause == CAUSE_HIT ? 1 : 0);
        nextCase();
    }
}

TEST_F(EffectManagerClearingTest, TheLastStaticStoneOfAFullTargetIsThrownOff) {
    Cell before = plainCell();
    before.symbol = SYMBOL_MOVE_STONE;
    before.move_type = MOVE_STATIC;
    before.move_hp = 1;
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full);
        g->target->need[TARGET_MOVE_STATIC] = 3;
        // With a need of 3, a done count of 3 still throws nothing and a count of 4 does. Reaching
        // the need is therefore not enough; the count has to be past it.
        g->target->done[TARGET_MOVE_STATIC] = full ? 4 : 3;
        effects().of_play_effect_clearing_post(CellPos(4, 4), before, plainCell(), ClearRecord());
        EXPECT_EQ(countNamed(board().plates.effect_plate, "target_move_static_stone.png"), full ? 1 : 0);
        nextCase();
        // The thrown picture must have removed itself within the three seconds.
        EXPECT_EQ(countNamed(board().plates.effect_plate, "target_move_static_stone.png"), 0);
    }
}

TEST_F(EffectManagerClearingTest, AHitBigStoneShakesFromItsOwnPlace) {
    Cell& anchor = g->screen->cell_at(1, 1);
    // A big stone covers two by two cells. Each of them carries the same stone number and the
    // place of the anchor, here row 1 and column 1.
    for (const CellPos& part : {CellPos(1, 1), CellPos(1, 2), CellPos(2, 1), CellPos(2, 2)}) {
        Cell& cell = g->screen->cell_at(part.row, part.col);
        cell.symbol = SYMBOL_STONE;
        cell.stone_type = STONE_BIG;
        cell.bigstone = 1;
        cell.bigstone_row = 1;
        cell.bigstone_col = 1;
    }
    // The hit points and the anchor mark go on the top-left cell of the four alone.
    anchor.bigstone_anchor = 1;
    anchor.bigstone_hp = 9;
    // The cells were changed behind the view's back, so the view of the anchor is built again; the
    // node fetched next comes from that.
    board().of_init_symbol_single(1, 1);
    engine::Node* stone = board().nodes.bigstone_nodes[1][1];
    ASSERT_NE(stone, nullptr);
    const engine::Vec2 home = stone->getPosition();
    Cell after = anchor;
    after.bigstone_hp = 8;
    effects().of_play_effect_clearing_post(CellPos(1, 1), anchor, after, ClearRecord());
    EXPECT_EQ(soundsHeard(), std::vector<std::string>{"sound_clear_stone.mp3"});
    TestDriver::advance(0.1);
    // This proves that the stone is really away from its place when the second hit arrives.
    // Otherwise the check at the end would show nothing.
    EXPECT_NE(stone->getPosition(), home);
    // A second hit in the middle of the shake starts again from the stone's place.
    effects().of_play_effect_clearing_post(CellPos(1, 1), anchor, after, ClearRecord());
    // If the second shake took the shifted position for its home, the stone would come to rest
    // beside its place.
    TestDriver::advance(0.35);
    EXPECT_NEAR(stone->getPositionX(), home.x, 1e-3);
    EXPECT_NEAR(stone->getPositionY(), home.y, 1e-3);
}

TEST_F(EffectManagerClearingTest, ABurstSkipsAFrameOutsideTheClearParticlesPicture) {
    // One of these names belongs to no clear particle and the other to no frame at all. Both must
    // be turned down without leaving a child on the batch.
    for (const char* frame : {"f0.png", "no_such_frame.png"}) {
        effects().of_play_particle_other(4, 4, frame, 1);
        EXPECT_EQ(bursts()->getChildrenCount(), 0u) << frame;
    }
    // A proper frame still works after the two refusals, so the zeros above are not due to a layer
    // that takes nothing.
    effects().of_play_particle_other(4, 4, "particle_jelly1.png", 1);
    EXPECT_EQ(bursts()->getChildrenCount(), 1u);
}

TEST_F(EffectManagerClearingTest, LargeClearsThinEveryBurstByTheClearingCountAgainstTheRows) {
    // The full number comes from the particle file itself, so the test goes on working when that
    // file is tuned.
    const int full = engine::ParticleSystem::create(kBurst1)->settings().total_particles;
    ASSERT_GT(full, 0);
    // The board has nine rows. 9 cleared cells thin nothing, while 10, 19, 28 and 37 lie just past
    // one, two, three and four times the rows and each bring a larger divisor. 40 keeps the
    // divisor of 37.
    const struct {
        std::int64_t clearing;
        float divisor;
    } cases[] = {{9, 1}, {10, 1.2f}, {19, 1.5f}, {28, 2}, {37, 2.2f}, {40, 2.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clearing);
        bursts()->removeAllChildren();
        // The count is set by hand, since no real clear is running.
        board().display.clearing_count = c.clearing;
        effects().of_play_particle_other(4, 4, "particle_stone1.png", 1);
        ASSERT_EQ(bursts()->getChildrenCount(), 1u);
        const auto* system = dynamic_cast<const engine::ParticleSystem*>(bursts()->getChildren().front());
        // The quotient is cut off, not rounded: 40 particles at a count of 19 give 40 / 1.5 =
        // 26.67, so 26. The division is done in float because a quotient close to a whole number
        // could be cut to a different count in double.
        EXPECT_EQ(system->settings().total_particles, static_cast<int>(static_cast<float>(full) / c.divisor));
    }
}

}  // namespace
