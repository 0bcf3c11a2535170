/*
 * Drives a level scene with simulated touches, keys and time, and checks what the scene layer does
 * with them. A test opens a level, sends input through TestDriver, and reads the outcome from the
 * layer's fields, the board's gesture and play state, or the audio log. Touches reach the layer
 * first; it records taps and decides when the board gets them. Several tests run their cases on
 * one open level, so they must restore its state, let time pass or settle the board in between.
 */
#include "game/LayerGame.h"

#include "board/PanelGame.h"
#include "common/PUI.h"
#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Panel.h"
#include "engine/ParticleBatchNode.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "game/DialogPause.h"
#include "game/PanelUp.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/TrackManager.h"

#include "tests/support/LevelSceneTest.h"
#include "tests/support/LevelText.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using engine::Vec2;

// The value last_tap_cell holds when no tap is waiting for a partner. It lies far from the grid
// because a touch just off the board is recorded with its real coordinates, such as (-1, 0), and
// must not be mistaken for it.
const CellPos kNoTap(-100, -100);

class LayerGameTest : public LevelSceneTest {
protected:
    // Searches the layer's direct children, so null means that no pause dialog is attached. A
    // dialog that is still on its way out is found until it is detached.
    DialogPause* pauseDialog() const {
        for (engine::Node* child : layer->getChildren()) {
            if (auto* dialog = dynamic_cast<DialogPause*>(child)) {
                return dialog;
            }
        }
        return nullptr;
    }

    // Counts exact path matches in the engine's running log of audio calls. The log is not emptied
    // here, so a test that needs a known starting point clears it first.
    static int soundsPlayed(const std::string& path) {
        int count = 0;
        for (const engine::AudioEvent& event : engine::AudioEngine::instance().events()) {
            count += event.call == engine::AudioCall::PlayEffect && event.path == path ? 1 : 0;
        }
        return count;
    }
};

TEST_F(LayerGameTest, ASampleLevelOpensInItsScene) {
    ASSERT_NE(openSample(0), nullptr);
    EXPECT_EQ(layer->getName(), "layer_game_current");
    EXPECT_EQ(TestDriver::find("layer_game_current"), layer);
    engine::Node* root = PUI::of_find_by_name(layer, "panel_up_node_gaming");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getParent(), layer);
    EXPECT_EQ(root->getLocalZOrder(), 1);
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(board().panel_node, PUI::of_find_by_name(root, "panel_game"));
    EXPECT_TRUE(board().panel_node->isVisible());
    for (const char* name : {"panel_game", "panel_up", "panel_down"}) {
        EXPECT_FALSE(dynamic_cast<engine::Panel*>(PUI::of_find_by_name(root, name))->isBackgroundColorEnabled()) << name;
    }
    EXPECT_FALSE(PUI::of_find_by_name(root, "button_tap_continue")->isVisible());
    EXPECT_FALSE(PUI::of_find_by_name(root, "button_test_win")->isVisible());
    EXPECT_FALSE(PUI::of_find_by_name(root, "panel_green_for_video")->isVisible());
    EXPECT_TRUE(layer->started);
    EXPECT_TRUE(layer->clock_running);
    EXPECT_FALSE(layer->bonus_skipped);
    ASSERT_NE(layer->panel_up, nullptr);
    ASSERT_NE(layer->panel_down, nullptr);
    EXPECT_EQ(layer->panel_finish, nullptr);
    EXPECT_EQ(layer->particle_batch->getParent(), layer);
    EXPECT_EQ(layer->particle_batch->getLocalZOrder(), 1001);
    EXPECT_FLOAT_EQ(layer->particle_batch->getScaleX(), 1080.0f / 480);
    EXPECT_EQ(g->track->page, "gaming");
    // The whole board sits on the screen.
    const engine::Rect box = board().panel_node->getWorldBoundingBox();
    EXPECT_GE(box.origin.x, 0);
    EXPECT_LE(box.origin.x + box.size.width, 1080);
}

// No level has been started at this point, so both ways of building give null rather than a
// half-built scene. The failed start comes last, to show that it leaves nothing behind either.
TEST_F(LayerGameTest, ASceneIsNotBuiltWithoutALevelModel) {
    EXPECT_EQ(g->screen, nullptr);
    EXPECT_EQ(LayerGame::create(), nullptr);
    EXPECT_EQ(LayerGame::createScene(), nullptr);
    // A level that fails to start leaves no model to build on.
    EXPECT_EQ(g->of_start(999), -1);
    EXPECT_EQ(LayerGame::createScene(), nullptr);
}

TEST_F(LayerGameTest, TheDeveloperModeShowsTheTestWinButton) {
    // Both flags are set before the level opens, so the scene is built with them on. The first
    // test opens the same sample without setting them and finds both nodes hidden.
    g->developer_mode = true;
    g->green_model = true;
    ASSERT_NE(openSample(0), nullptr);
    EXPECT_TRUE(PUI::of_find_by_name(layer, "button_test_win")->isVisible());
    EXPECT_TRUE(PUI::of_find_by_name(layer, "panel_green_for_video")->isVisible());
    EXPECT_FALSE(board().plates.board_back->isVisible());
    TestDriver::click(PUI::of_find_by_name(layer, "button_test_win"));
    EXPECT_TRUE(g->target->is_passed());
}

TEST_F(LayerGameTest, GreenVideoModeFitsATallBoardToTheScreen) {
    g->green_model = true;
    // Three columns of nine rows: the panel is scaled three times wider, then down to the visible height.
    ASSERT_NE(openText(LevelText(9, 3).text()), nullptr);
    // Nine rows of 112 make 1008, the panel's height in its own units. On screen this must measure
    // 1920 - 30 = 1890, a factor of 1.875, and the middle, 504, must land on 540, half the screen
    // width.
    const engine::Node* panel = board().panel_node;
    const float bottom = panel->convertToWorldSpace(Vec2(0, 0)).y;
    const float top = panel->convertToWorldSpace(Vec2(0, 1008)).y;
    EXPECT_NEAR(top - bottom, 1920 - 30, 0.01);
    EXPECT_NEAR(panel->convertToWorldSpace(Vec2(504, 504)).x, 540, 0.01);
}

struct TapCase {
    const char* name;
    double gap;
    bool double_tap;
};

TEST_F(LayerGameTest, TwoTapsOnOneCellWithinTheLimitAreADoubleTap) {
    ASSERT_NE(openSample(0), nullptr);
    ASSERT_TRUE(settle());
    const TapCase cases[] = {
        {"0.27 s apart", 0.27, true},
        {"0.28 s apart", 0.28, false},
        {"0.5 s apart", 0.5, false},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One second is long enough to make the next tap a first tap. The 0.28 s case leaves (4,
        // 4) recorded, and without this pause the 0.5 s case would open with a double tap.
        TestDriver::step(1);
        TestDriver::tap(cellPoint(4, 4));
        EXPECT_EQ(layer->last_tap_cell, CellPos(4, 4));
        TestDriver::step(c.gap);
        TestDriver::touchBegan(cellPoint(4, 4));
        EXPECT_EQ(layer->last_tap_cell, c.double_tap ? kNoTap : CellPos(4, 4));
        // A double tap hands the board the cell with itself, which a plain piece refuses at once; a first
        // touch only picks the cell.
        EXPECT_EQ(board().play.busy, c.double_tap);
        EXPECT_EQ(board().gesture.touched_cells.size(), c.double_tap ? 0u : 1u);
        TestDriver::touchEnded(cellPoint(4, 4));
    }
    // After a double tap, a third quick tap is a first tap again.
    TestDriver::step(1);
    TestDriver::tap(cellPoint(4, 4));
    TestDriver::step(0.1);
    TestDriver::touchBegan(cellPoint(4, 4));
    EXPECT_EQ(layer->last_tap_cell, kNoTap);
    TestDriver::touchEnded(cellPoint(4, 4));
    TestDriver::step(0.1);
    // Had the double tap left (4, 4) in the record, this touch 0.1 s later would pair with it and
    // reset the record instead of being stored.
    TestDriver::touchBegan(cellPoint(4, 4));
    EXPECT_EQ(layer->last_tap_cell, CellPos(4, 4));
    TestDriver::touchEnded(cellPoint(4, 4));
}

TEST_F(LayerGameTest, TapsOnDifferentCellsOrOffTheBoardAreNoDoubleTap) {
    ASSERT_NE(openSample(0), nullptr);
    TestDriver::tap(cellPoint(2, 2));
    TestDriver::step(0.1);
    TestDriver::touchBegan(cellPoint(2, 3));
    EXPECT_EQ(layer->last_tap_cell, CellPos(2, 3));
    TestDriver::touchEnded(cellPoint(2, 3));
    // Rows count upwards and a cell is 112 pixels high, so this point lies in row -1, column 0.
    // Two quick touches there leave (-1, 0) recorded and not kNoTap: matching cells off the board
    // make no pair.
    const Vec2 below_board = cellPoint(0, 0) - Vec2(0, 112);
    TestDriver::tap(below_board);
    TestDriver::step(0.1);
    TestDriver::touchBegan(below_board);
    EXPECT_EQ(layer->last_tap_cell, CellPos(-1, 0));
    TestDriver::touchEnded(below_board);
}

TEST_F(LayerGameTest, AFingerThatTravelsIsNoLongerATap) {
    ASSERT_NE(openSample(0), nullptr);
    // 0.16 of a 112-pixel cell is 17.92 pixels.
    const struct {
        float travel;
        bool double_tap;
    } cases[] = {{10, true}, {20, false}};
    for (const auto& c : cases) {
        TestDriver::step(1);
        TestDriver::touchBegan(cellPoint(3, 3));
        // The finger goes out and is released where it started, so the distance reached on the way
        // is what tells the cases apart. After 10 pixels it is still a tap and the next touch
        // completes a pair; 20 is past 17.92, so the next touch counts as a first.
        TestDriver::touchMoved(cellPoint(3, 3) + Vec2(c.travel, 0));
        TestDriver::touchEnded(cellPoint(3, 3));
        TestDriver::step(0.1);
        TestDriver::touchBegan(cellPoint(3, 3));
        EXPECT_EQ(layer->last_tap_cell == kNoTap, c.double_tap) << c.travel;
        TestDriver::touchEnded(cellPoint(3, 3));
    }
}

TEST_F(LayerGameTest, ADragIsHandedToTheBoardOnceItPassesATenthOfACell) {
    ASSERT_NE(openSample(0), nullptr);
    // A tenth of a 112-pixel cell times the width factor 2.25 is 25.2 view pixels.
    const struct {
        float travel;
        bool handed_on_move;
    } cases[] = {{20, false}, {25, false}, {26, true}, {60, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.travel);
        // The previous case ends with the board busy, and a busy board takes no touches, so it has
        // to come to rest first.
        ASSERT_TRUE(settle());
        TestDriver::touchBegan(cellPoint(3, 3));
        EXPECT_TRUE(layer->touch_in_progress);
        ASSERT_EQ(board().gesture.touched_cells.size(), 1u);
        TestDriver::touchMoved(cellPoint(3, 3) + Vec2(0, c.travel));
        EXPECT_EQ(layer->touch_in_progress, !c.handed_on_move);
        // A drag handed over picks the cell above and resolves the pair.
        EXPECT_EQ(board().gesture.touched_cells.size(), c.handed_on_move ? 0u : 1u);
        EXPECT_EQ(board().play.busy, c.handed_on_move);
        // With 20 the finger ends at 21, still under 25.2, so the release hands the drag over.
        // With 26 or 60 the board already has it, and this further move and the release must not
        // hand it over again.
        TestDriver::touchMoved(cellPoint(3, 3) + Vec2(0, c.travel + 1));
        TestDriver::touchEnded(cellPoint(3, 3) + Vec2(0, c.travel + 1));
        // The move or the release is handed over once.
        EXPECT_FALSE(layer->touch_in_progress);
        EXPECT_TRUE(board().gesture.touched_cells.empty());
        EXPECT_TRUE(board().play.busy);
    }
}

TEST_F(LayerGameTest, TouchesReachTheBoardOnlyWhilePlaying) {
    ASSERT_NE(openSample(0), nullptr);
    layer->clock_running = false;
    TestDriver::tap(cellPoint(1, 1));
    EXPECT_TRUE(board().gesture.touched_cells.empty());
    // The tap is recorded although the board got nothing, so the record does not depend on the
    // clock running.
    EXPECT_EQ(layer->last_tap_cell, CellPos(1, 1));
    layer->clock_running = true;
    board().play.busy = true;
    TestDriver::tap(cellPoint(1, 1));
    EXPECT_TRUE(board().gesture.touched_cells.empty());
    EXPECT_FALSE(layer->touch_in_progress);
}

TEST_F(LayerGameTest, ATutorialToolThatIsNotArmedHoldsTheTouchesBack) {
    ASSERT_NE(openSample(0), nullptr);
    // Names the tool the lesson waits for without arming it. While the player still has one, the
    // touch stops at the layer.
    g->screen->helping_magic_gaming = "hammer";
    TestDriver::tap(cellPoint(1, 1));
    EXPECT_TRUE(board().gesture.touched_cells.empty());
    // Without any of the tool left the lesson is dropped and the touch goes on.
    g->items->of_get_magic("hammer")->count = 0;
    g->screen->has_help = true;
    ASSERT_TRUE(settle());
    TestDriver::touchBegan(cellPoint(1, 1));
    EXPECT_TRUE(g->screen->helping_magic_gaming.empty());
    EXPECT_FALSE(g->screen->has_help);
    EXPECT_EQ(board().gesture.touched_cells, std::vector<CellPos>{CellPos(1, 1)});
    TestDriver::touchEnded(cellPoint(1, 1));
}

TEST_F(LayerGameTest, TheBackKeyPausesAndTheDialogResumes) {
    ASSERT_NE(openSample(0), nullptr);
    ASSERT_TRUE(settle());
    TestDriver::key(engine::KeyCode::Back);
    DialogPause* dialog = pauseDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), 10);
    EXPECT_EQ(dialog->listener, layer);
    EXPECT_FALSE(layer->clock_running);
    EXPECT_EQ(g->pause_count, 1);
    TestDriver::step();
    // The back key now belongs to the dialog: it resumes.
    TestDriver::key(engine::KeyCode::Back);
    // The clock runs again at once, while the dialog may take some of the following three seconds
    // to leave the layer.
    EXPECT_TRUE(layer->clock_running);
    TestDriver::advance(3);
    EXPECT_EQ(pauseDialog(), nullptr);
}

TEST_F(LayerGameTest, PausingIsRefusedWhileTheBoardOrTheLevelForbidsIt) {
    ASSERT_NE(openSample(0), nullptr);
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<void()> undo;
    };
    // A case breaks one condition, expects the refusal and undoes the change. The undo matters
    // because the cases share one level, and a leftover would make the next refusal prove nothing.
    const Case cases[] = {
        {"busy", [this] { board().play.busy = true; }, [this] { board().play.busy = false; }},
        {"passed", [this] { board().play.passed = true; }, [this] { board().play.passed = false; }},
        {"time over", [this] { board().play.time_over_handled = true; },
         [this] { board().play.time_over_handled = false; }},
        {"last move spent", [] { g->moves_left = 0; }, [] { g->moves_left = 30; }},
        {"time ran out", [] { g->time_total = 60, g->time_left = 0; }, [] { g->time_total = 0; }},
        {"tutorial shown", [] { g->screen->has_help = true; }, [] { g->screen->has_help = false; }},
        {"not playing", [this] { layer->clock_running = false; }, [this] { layer->clock_running = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        EXPECT_FALSE(layer->of_can_pause());
        layer->do_pause();
        EXPECT_EQ(pauseDialog(), nullptr);
        c.undo();
    }
    // The time case puts back time_total but leaves time_left at 0, so this also shows that an
    // empty time_left forbids nothing when time_total is 0.
    EXPECT_TRUE(layer->of_can_pause());
}

TEST_F(LayerGameTest, TheOneSecondTickRunsTheTimeLimit) {
    ASSERT_NE(openSample(0), nullptr);
    g->time_total = 60;
    g->time_left = 12;
    g->moves_total = 0;
    engine::AudioEngine::instance().clear();
    const std::int64_t seconds = g->track->level_seconds;
    // The extra 0.05 s keeps the checks clear of the ticks: they fall at 1.05, 2.05, 11.05, 12.05
    // and 14.05 s, so a small rounding of the frame time cannot add or lose a tick.
    TestDriver::advance(1.05);  // first tick 1 s after the start: 11 left
    EXPECT_EQ(g->time_left, 11);
    EXPECT_EQ(g->track->level_seconds, seconds + 1);
    TestDriver::advance(1);  // 10 left
    EXPECT_EQ(soundsPlayed("tovelbraskquorp_sound/sound_time_out.mp3"), 1);
    EXPECT_EQ(soundsPlayed("tovelbraskquorp_sound/sound_warning.mp3"), 0);
    TestDriver::advance(9);  // 9 .. 1 left, then 0
    EXPECT_EQ(g->time_left, 1);
    EXPECT_EQ(soundsPlayed("tovelbraskquorp_sound/sound_warning.mp3"), 9);
    TestDriver::advance(1);
    EXPECT_EQ(g->time_left, 0);
    EXPECT_FALSE(layer->clock_running);
    EXPECT_EQ(soundsPlayed("tovelbraskquorp_sound/sound_warning.mp3"), 9);
    // The tick goes on, counting only the tracking seconds.
    TestDriver::advance(2);
    EXPECT_EQ(g->time_left, 0);
    // Fourteen ticks have passed by 14.05 s: twelve took the time from 12 to 0 and two came after
    // the clock stopped.
    EXPECT_EQ(g->track->level_seconds, seconds + 14);
}

TEST_F(LayerGameTest, TapToContinuePaysTheMovesLeftOnAFirstPass) {
    ASSERT_NE(openSample(0), nullptr);
    ASSERT_TRUE(g->first_try);
    const std::int64_t coins = layer->panel_up->coin_count;
    g->moves_left = 7;
    engine::Node* button = PUI::of_find_by_name(layer, "button_tap_continue");
    button->setVisible(true);
    TestDriver::click(button);
    EXPECT_TRUE(layer->bonus_skipped);
    EXPECT_FALSE(button->isVisible());
    // Level 1 holds only plain pieces, which yield no coins.
    EXPECT_EQ(layer->panel_up->coin_count, coins + 7);
}

TEST_F(LayerGameTest, ClosingForANewLevelBuildsAFreshScene) {
    ASSERT_NE(openSample(0), nullptr);
    LayerGame* first = layer;
    // The next level is started before the close, because the fresh scene needs its model to be in
    // place when it is built.
    ASSERT_EQ(g->of_start(2), 1);
    first->do_close(true);
    EXPECT_EQ(first->panel_game, nullptr);
    TestDriver::step();
    auto* next = dynamic_cast<LayerGame*>(TestDriver::find("layer_game_current"));
    ASSERT_NE(next, nullptr);
    // Both layers use the same name, so the differing addresses prove that the lookup found the
    // new one. The old pointer is compared here and not followed.
    EXPECT_NE(next, first);
    EXPECT_EQ(next->panel_game->of_row_count(), 8);
}

}  // namespace
