// Every file the board's effects can ask for exists: each effect is played in every form its arguments
// give (every colour, both axes, every level of every layer and stone), with the generated art loaded, and
// nothing it asked for is missing.

#include "host/DesktopGame.h"

#include "board/ClearRecord.h"
#include "board/PanelGame.h"
#include "board/ToolNeed.h"
#include "boardview/EffectManager.h"
#include "engine/CallFunc.h"
#include "engine/MissingAssets.h"
#include "engine/Node.h"
#include "engine/ParticleBatchNode.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"

#include "tests/support/BoardPlayTest.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::MissingAssets;
using engine::TestDriver;

// The tests share one pattern: open a quiet board, trigger effects directly or by play, let time
// pass, then ask nothingMissing(). The sheets are loaded in SetUp(), so a name recorded afterwards
// points to art that is really absent and not merely unloaded.
class BoardEffectAssetsTest : public BoardPlayTest {
protected:
    void SetUp() override {
        BoardPlayTest::SetUp();
        DesktopGame::preloadSheets();
    }

    // A 9 x 9 board where nothing happens until a test plays something.
    bool openQuietBoard(const std::vector<std::string>& picture = BoardText::dead(9, 9)) {
        const bool opened = openBoard(BoardText(picture).key("moves_total", "20"));
        // Names recorded while the board was being opened are dropped, so a test answers only for
        // what it plays itself. Opening another board within a test also starts the record afresh.
        MissingAssets::instance().clear();
        return opened;
    }

    EffectManager& effects() const { return *board().effects; }

    // Plays the clear of one cell from before to after, as the board does after its hit.
    void clear(const std::function<void(Cell& before, Cell& after)>& change) const {
        // Both cells start from their defaults, and change sets only the fields that matter. A
        // callback that leaves after alone therefore describes a cell that ends up with nothing of
        // what was set in before.
        Cell before;
        Cell after;
        change(before, after);
        effects().of_play_effect_clearing_post(CellPos(4, 4), before, after, ClearRecord());
    }

    // Returns the missing names in the failure message, so the EXPECT_TRUE at the call site shows
    // which files to add.
    static ::testing::AssertionResult nothingMissing() {
        if (MissingAssets::instance().names().empty()) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "missing: " << ::testing::PrintToString(MissingAssets::instance().names());
    }
};

TEST_F(BoardEffectAssetsTest, EveryLayerAndStoneClearedAtEveryLevelFindsItsParticles) {
    ASSERT_TRUE(openQuietBoard());
    // The preloaded clear particles are frames of the clear-particle layer's own picture.
    clear([](Cell& b, Cell&) { b.jelly = 1; });
    // Checked straight after the first clear, while exactly one emitter can be expected in the
    // layer; the clears below add more.
    EXPECT_EQ(board().plates.particles_hetu->getChildrenCount(), 1u);
    for (int level = 1; level <= 5; ++level) {
        // lock and oil have fewer levels than jelly, so they are capped to keep within the
        // existing art: level 4 clears jelly 4, lock 3 and oil 2.
        clear([level](Cell& b, Cell&) { b.jelly = level, b.lock = std::min(level, 3), b.oil = std::min(level, 2); });
        // Here the jelly loses one level and stays in the cell, unlike the clear above. At level 5
        // it goes from 6 to 5.
        clear([level](Cell& b, Cell& a) { b.jelly = level + 1, a.jelly = level, b.moveoil = 1; });
        for (const int move_type : {MOVE_STONE, MOVE_STATIC, MOVE_HARD}) {
            clear([level, move_type](Cell& b, Cell&) {
                b.symbol = SYMBOL_MOVE_STONE, b.move_type = move_type, b.move_hp = level;
            });
        }
        // The range begins at -1 so that a stone without one of the colours 0 to 7 is tried too.
        for (int colour = -1; colour <= 7; ++colour) {
            clear([level, colour](Cell& b, Cell&) { b.symbol = SYMBOL_STONE, b.stone_color = colour, b.hp = level; });
        }
        for (const int type : {STONE_OIL, STONE_HARD, STONE_10_LOWER_LEFT, STONE_10_UPPER_LEFT, STONE_10_UPPER_RIGHT,
                               STONE_10_LOWER_RIGHT, STONE_20_LOWER_LEFT, STONE_20_UPPER_LEFT, STONE_20_UPPER_RIGHT,
                               STONE_20_LOWER_RIGHT, STONE_FIREFLY, STONE_MUSHROOM}) {
            clear([level, type](Cell& b, Cell&) { b.symbol = SYMBOL_STONE, b.stone_type = type, b.hp = level; });
        }
        TestDriver::advance(0.2);  // the bursts of one round leave room in the particle batch
    }
    clear([](Cell& b, Cell&) { b.symbol = SYMBOL_CHOCOLATE, b.chocolate = 2; });
    // The last static stone of a full target is thrown off.
    g->target->need[TARGET_MOVE_STATIC] = 1;
    // done is set past need (2 against 1), so the target is already full when the stone below is
    // cleared.
    g->target->done[TARGET_MOVE_STATIC] = 2;
    clear([](Cell& b, Cell&) { b.symbol = SYMBOL_MOVE_STONE, b.move_type = MOVE_STATIC, b.move_hp = 1; });
    for (int colour = 0; colour <= 7; ++colour) {
        // Seven tools for each of eight colours make 56 clears, with time advanced after each
        // colour.
        for (const int tool : {TOOL_NONE, TOOL_ROW, TOOL_COL, TOOL_BOMB, TOOL_TIMER_BOMB, TOOL_EGG, TOOL_LUCK}) {
            clear([colour, tool](Cell& b, Cell&) { b.symbol = colour, b.tool = tool; });
        }
        TestDriver::advance(0.2);
    }
    // The colour bomb is cleared on its own because its symbol is SYMBOL_HOLDER and not one of the
    // colours looped over above.
    clear([](Cell& b, Cell&) { b.symbol = SYMBOL_HOLDER, b.tool = TOOL_SAME; });
    // Effects may ask for files some time after they start, so the clock has to run before the
    // record is read.
    TestDriver::advance(3);
    EXPECT_TRUE(nothingMissing());
}

TEST_F(BoardEffectAssetsTest, EverySpecialEffectOfEveryColourFindsItsFiles) {
    ASSERT_TRUE(openQuietBoard());
    for (int colour = -1; colour <= 7; ++colour) {
        for (const int kind : {NEED_ROW_LINE, NEED_COL_LINE, NEED_LINE_CROSS, NEED_BOMB, NEED_FISH_BLAST, NEED_BIG_BOMB,
                               NEED_THREE_ROWS, NEED_THREE_COLS}) {
            ToolNeed need(kind);
            need.pos = CellPos(4, 4);
            need.color = colour;
            effects().of_play_tool_needing(need);
        }
        // The fish takes its colour from carry_color and needs a target to fly to, so the
        // uncoloured round with -1 is left out.
        if (colour >= 0) {
            ToolNeed fish(NEED_FISH);
            fish.pos = CellPos(4, 4);
            fish.carry_color = colour;
            fish.fish_targets = {CellPos(0, 0)};
            // The active fish is created before the need is played, and both calls get the same
            // ToolNeed, so they agree on position, colour and target.
            effects().of_create_fish_active(fish);
            effects().of_play_tool_needing(fish);
        }
        TestDriver::advance(0.3);
    }
    // A colour bomb bursts, then its beams replay the burst and reach their targets.
    Cell holder;
    holder.symbol = SYMBOL_HOLDER;
    holder.tool = TOOL_SAME;
    effects().of_play_effect_clearing_post(CellPos(4, 4), holder, Cell(), ClearRecord());
    for (const int kind : {NEED_SAME, NEED_SAME_LINE, NEED_SAME_BOMB, NEED_SAME_FISH}) {
        ToolNeed same(kind);
        same.pos = CellPos(4, 4);
        // Two opposite corners and a cell between them give the beams different directions and
        // lengths from (4, 4).
        same.same_targets = {CellPos(0, 0), CellPos(8, 8), CellPos(2, 6)};
        effects().of_play_tool_needing(same);
    }
    effects().of_create_wheel(CellPos(3, 3));
    TestDriver::advance(3);
    EXPECT_TRUE(nothingMissing());
}

TEST_F(BoardEffectAssetsTest, EveryOtherBoardEffectFindsItsFiles) {
    ASSERT_TRUE(openQuietBoard());
    engine::Node* cover = board().plates.effect_plate;
    // Both values of fancy are played, since each may use pictures the other does not.
    for (const bool fancy : {false, true}) {
        EffectManager::of_play_coin_add_one(cover, board().of_cell_center(0, 0), board().of_cell_center(8, 8),
                                            engine::CallFunc::create([] {}), fancy, board().plates.particles_coin);
    }
    effects().of_play_coin_jump(1, 4, 4, 3);
    effects().of_play_coin_jump(2, 4, 4, 3);
    effects().of_play_movie_tool_create(4, 4);
    effects().of_play_power_collect(4, 4);
    effects().of_play_movie_bomb_full_screen(300, 300);
    effects().of_play_movie_juneng_create(4, 4);
    effects().of_play_movie_bomb_timer_exp(4, 4);
    effects().of_play_swap_back(CellPos(4, 4), CellPos(4, 5));
    effects().of_play_cell_light(4, 4);
    // Creating the flash is what requests its picture; the returned node is then taken off the
    // board at once.
    effects().of_create_symbol_flash(4, 4)->removeFromParent();
    effects().of_play_throw_picture("target_move_static_stone.png", 4, 4);
    TestDriver::advance(3);
    EXPECT_TRUE(nothingMissing());
}

TEST_F(BoardEffectAssetsTest, EverySwapOfTwoSpecialsFindsItsOpeningMovieOnBothAxes) {
    const struct {
        const char* first;
        const char* second;
    } pairs[] = {{"2r", "1b"}, {"3b", "1b"}, {"2r", "4c"}, {"2f", "1r"}, {"2f", "1b"}, {"2f", "3f"}, {"S", "S"}};
    for (const auto& pair : pairs) {
        // The partner is one column to the side or one row up, so each pair is swapped along both
        // axes: 7 pairs give 14 boards.
        for (const CellPos& partner : {CellPos(4, 5), CellPos(5, 4)}) {
            SCOPED_TRACE(std::string(pair.first) + " " + pair.second + (partner.row == 5 ? " above" : " aside"));
            std::vector<std::string> picture = BoardText::with(BoardText::dead(9, 9), CellPos(4, 4), pair.first);
            // A fresh board for every combination clears the record of missing names, so a failure
            // belongs to the pair and direction in the trace.
            ASSERT_TRUE(openQuietBoard(BoardText::with(picture, partner, pair.second)));
            swap(CellPos(4, 4), partner);
            // The swap has to play out completely first, or files used late in the movie would
            // escape the check.
            ASSERT_TRUE(settle());
            EXPECT_TRUE(nothingMissing());
        }
    }
}

TEST_F(BoardEffectAssetsTest, EveryBoosterToolFindsItsMovies) {
    ASSERT_TRUE(openQuietBoard());
    for (const char* name : {"hammer", "bomb", "same"}) {
        SCOPED_TRACE(name);
        MagicTool* tool = g->items->of_get_magic(name);
        // The tool is armed by setting its fields directly, without going through the game's
        // buttons. It gets a count of 1, enough for the single tap below.
        tool->usable_in_game = true;
        tool->count = 1;
        tool->selected = true;
        // Time passes between selecting and tapping so that the board can react to the selection
        // before the touch arrives.
        TestDriver::advance(0.5);
        TestDriver::tap(cellPoint(4, 4));
        // The selection must be gone after the tap. Without this check, a tap that did nothing
        // would also find no file missing, and the test would pass without playing a movie.
        EXPECT_FALSE(tool->selected);
        ASSERT_TRUE(settle());
        // The record is not cleared between tools, so a file missing for the hammer is reported
        // again for the later ones; the first trace that fails names the tool to look at.
        EXPECT_TRUE(nothingMissing());
    }
}

}  // namespace
