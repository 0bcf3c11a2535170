/*
 * Follows a level scene from its opening to the moment play starts, checking the order and the
 * timing of what comes between. An activity dialog may come first, then the booster dialog, then
 * the targets panel; closing that panel lets boosters, an advert gift or the streak's boxes put
 * specials on the board before started turns true. The fixture clears pass_start_chain, and the
 * tests walk through these stages themselves, often by calling of_close_targets_panel instead of
 * waiting for its timer. Delays are checked by looking shortly before and shortly after the
 * expected moment.
 */
#include "game/LayerGame.h"

#include "board/PanelGame.h"
#include "common/PF.h"
#include "common/PFJava.h"
#include "common/PUI.h"
#include "engine/Clock.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "game/DialogSelectMagic.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/Achieve.h"
#include "meta/BoxTreasure.h"
#include "meta/Competition.h"
#include "meta/DialogLittleBuilding.h"
#include "meta/DialogRankStart.h"
#include "meta/DialogSevenDayLogin.h"
#include "meta/LittleBuilding.h"

#include "tests/support/DesktopJavaSide.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/LevelText.h"

#include <map>
#include <string>

namespace {

using engine::TestDriver;

// Nine by nine of plain pieces, 20 moves.
const std::string kLevel = LevelText(9, 9).key("moves_total", "20").text();
// Counted through soundsPlayed: a single play per scene shows that the start did not run twice.
constexpr const char* kGamingStart = "tovelbraskquorp_sound/music_gaming_start.mp3";

class LayerGameStartTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        // Cleared after the base class has set itself up, so that this value stands when a test
        // opens its level.
        pass_start_chain = false;
    }

    // Steps until of_start has run; the seconds it took.
    double secondsUntilStarted(double limit = 20) const {
        double played = 0;
        // Time is counted in whole frames, so the result can run slightly past the true moment,
        // which the callers' tolerance of 0.05 allows for. A level that never starts gives about
        // the limit instead of looping for ever.
        for (; !layer->started && played < limit; played += TestDriver::kFrame) {
            TestDriver::step();
        }
        return played;
    }

    // The specials on the board, by kind.
    std::map<int, int> specials() const {
        std::map<int, int> kinds;
        const LevelScreen& screen = *g->screen;
        for (int row = 0; row < screen.row_count; ++row) {
            for (int col = 0; col < screen.column_count; ++col) {
                const int tool = screen.cell_at(row, col).tool;
                if (tool > 0) {
                    // Column pieces are counted under TOOL_ROW, so a test can expect a line
                    // without fixing its direction: one row piece and one column piece give
                    // {TOOL_ROW: 2}. Cells with a tool of zero or less count as plain.
                    ++kinds[tool == TOOL_COL ? TOOL_ROW : tool];
                }
            }
        }
        return kinds;
    }

    // Sets up an event that begins now and lasts kEventSeconds, with the given streak. It has to
    // be called before the scene is opened, so that the level start finds the event running.
    void openTreasure(int streak) {
        BoxTreasure& treasure = *g->box_treasure;
        treasure.start_time = engine::Clock::wholeSeconds();
        treasure.end_time = treasure.start_time + BoxTreasure::kEventSeconds;
        treasure.streak = streak;
    }
};

TEST_F(LayerGameStartTest, TheTargetsPanelShowsThenPlayStartsHalfASecondAfterIt) {
    ASSERT_NE(openSample(0), nullptr);
    // Level 1 has no booster dialog: the targets show at once, and nothing plays yet.
    EXPECT_EQ(childOf<DialogSelectMagic>(layer), nullptr);
    ASSERT_NE(layer->targets_panel, nullptr);
    EXPECT_EQ(layer->targets_panel->getLocalZOrder(), 99);
    EXPECT_TRUE(PUI::of_find_by_name(layer->targets_panel, "node_one_targets")->isVisible());
    EXPECT_FALSE(PUI::of_find_by_name(layer->targets_panel, "node_two_targets")->isVisible());
    EXPECT_FALSE(layer->started);
    EXPECT_FALSE(layer->clock_running);
    // The looks at 2.95 and 3.05 seconds lie on both sides of the 3 seconds the panel stays by
    // itself.
    TestDriver::advance(2.95);
    EXPECT_FALSE(layer->begin_play_done);
    TestDriver::advance(0.1);
    EXPECT_EQ(layer->targets_panel, nullptr);
    EXPECT_TRUE(layer->begin_play_done);
    EXPECT_FALSE(layer->started);
    // The panel closed at 3 seconds and the clock stands at 3.05, so 0.45 of the half second
    // before play is left.
    EXPECT_NEAR(secondsUntilStarted(), 0.45, 0.05);
    EXPECT_TRUE(layer->clock_running);
    EXPECT_EQ(soundsPlayed(kGamingStart), 1);
}

TEST_F(LayerGameStartTest, TheTargetsPanelClosesOnceByItsButtonAndTheTimerFindsNothing) {
    ASSERT_NE(openSample(1), nullptr);
    ASSERT_NE(layer->targets_panel, nullptr);
    engine::Node* panel = layer->targets_panel;
    ASSERT_TRUE(TestDriver::click(PUI::of_find_by_name(panel, "button_target")));
    // The click clears the field and begins play at once. The 4 seconds that follow run past the
    // moment of the panel's own timer, which must then find nothing to close.
    EXPECT_EQ(layer->targets_panel, nullptr);
    EXPECT_TRUE(layer->begin_play_done);
    TestDriver::advance(4);
    EXPECT_TRUE(layer->started);
    // The panel left on its timeline's last frame; the 3 s timer closed nothing and began nothing again.
    EXPECT_EQ(PUI::of_find_by_name(layer, "panel_target"), nullptr);
    EXPECT_EQ(soundsPlayed(kGamingStart), 1);
}

TEST_F(LayerGameStartTest, TheBoosterDialogOpensFromLevelFiveUnlessTheMapShowedIt) {
    // The index counts from 0, so index 3 is level 4 and index 4 is level 5, the first of these
    // with the booster dialog. The last case is level 5 again, with the hand-over text that keeps
    // the dialog away.
    const struct {
        int index;
        const char* hand_over;
        bool dialog;
    } cases[] = {{3, "", false}, {4, "", true}, {4, "LayerStageMap_open_LayerGame", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ASSERT_EQ(g->of_start(c.index), 1);
        // The scene is built by hand here because the text has to be set after of_start and before
        // createScene, which reads it.
        g->hand_over = c.hand_over;
        engine::Scene* scene = LayerGame::createScene();
        TestDriver::runScene(scene);
        layer = dynamic_cast<LayerGame*>(scene->getChildByName(LayerGame::kNodeName));
        DialogSelectMagic* dialog = childOf<DialogSelectMagic>(layer);
        EXPECT_EQ(dialog != nullptr, c.dialog);
        // One of the two shows and never both: the targets panel waits while the booster dialog is
        // open and comes up through its on_play.
        EXPECT_EQ(layer->targets_panel == nullptr, c.dialog);
        if (dialog != nullptr) {
            EXPECT_EQ(dialog->getLocalZOrder(), 900);
            EXPECT_EQ(dialog->listener, layer);
            dialog->on_play();
            EXPECT_NE(layer->targets_panel, nullptr);
        }
    }
}

TEST_F(LayerGameStartTest, ThreeArmedBoostersGiveABombAColourBombAndTwoLines) {
    // The stored counter may hold uses from before, so the test compares against this value and
    // expects 3 more, one for each booster.
    const std::int64_t used_before = Achieve::of_load_key(Achieve::kToolsUsedKey);
    // Armed after the level start, as the booster dialog arms them.
    ASSERT_NE(openText(kLevel, [](LevelScreen&) {
                  for (const char* name : DialogSelectMagic::kBoosters) {
                      MagicTool* magic = g->items->of_get_magic(name);
                      // With a count of 2 a booster spent once leaves 1, which tells a single use
                      // apart from none and from a double one.
                      magic->count = 2;
                      magic->selected = true;
                  }
              }),
              nullptr);
    // Arming alone places nothing; the specials come when the targets panel closes.
    EXPECT_TRUE(specials().empty());
    layer->of_close_targets_panel();
    // Three boosters make four specials, because one of them gives two lines.
    const std::map<int, int> expected = {{TOOL_ROW, 2}, {TOOL_BOMB, 1}, {TOOL_SAME, 1}};
    EXPECT_EQ(specials(), expected);
    for (const char* name : DialogSelectMagic::kBoosters) {
        const MagicTool* magic = g->items->of_get_magic(name);
        EXPECT_EQ(magic->count, 1) << name;
        EXPECT_FALSE(magic->selected) << name;
    }
    EXPECT_EQ(Achieve::of_load_key(Achieve::kToolsUsedKey), used_before + 3);
}

TEST_F(LayerGameStartTest, TheAdvertGiftAddsOnePieceAndThreeSeconds) {
    ASSERT_NE(openText(kLevel, [](LevelScreen&) { g->start_gift = DialogSelectMagic::kStartGift; }), nullptr);
    // Opening the scene clears the hand-over text; the gift has its own field and survives it.
    layer->of_close_targets_panel();
    EXPECT_TRUE(g->start_gift.empty());
    EXPECT_NE(PUI::of_find_by_name(layer, "csbnode_effect_node_ad_gift_box_pre"), nullptr);
    // The 3 seconds of the gift come on top of the usual half second, which makes 3.5.
    EXPECT_NEAR(secondsUntilStarted(), 3.5, 0.05);
    int gifts = 0;
    for (const auto& kind : specials()) {
        gifts += kind.second;
        // The gift may be a line or a bomb, so either kind is accepted and the sum of the counts
        // must be 1. A column line passes too, since specials() files it under TOOL_ROW.
        EXPECT_TRUE(kind.first == TOOL_ROW || kind.first == TOOL_BOMB) << kind.first;
    }
    EXPECT_EQ(gifts, 1);
}

TEST_F(LayerGameStartTest, ARunningStreakShowsItsBoxesAndTheirBoostersBeforePlay) {
    // The boosters do not simply pile up with the streak: 3 gives a line and a bomb, 6 gives a
    // bomb and a colour bomb but no line, and 15 gives two colour bombs.
    const struct {
        int streak;
        std::map<int, int> kinds;
    } cases[] = {
        {1, {{TOOL_ROW, 1}}},
        {3, {{TOOL_ROW, 1}, {TOOL_BOMB, 1}}},
        {6, {{TOOL_BOMB, 1}, {TOOL_SAME, 1}}},
        {10, {{TOOL_ROW, 1}, {TOOL_BOMB, 1}, {TOOL_SAME, 1}}},
        {15, {{TOOL_BOMB, 1}, {TOOL_SAME, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.streak);
        openTreasure(c.streak);
        ASSERT_NE(openSample(0), nullptr);
        layer->of_close_targets_panel();
        // The boxes are due 1 second after the panel closes, so they are missing at 0.95 and there
        // at 1.05.
        TestDriver::advance(0.95);
        EXPECT_EQ(PUI::of_find_by_name(layer, "nodecsb_node_box_treasure"), nullptr);
        TestDriver::advance(0.1);
        engine::Node* boxes = PUI::of_find_by_name(layer, "nodecsb_node_box_treasure");
        ASSERT_NE(boxes, nullptr);
        EXPECT_FALSE(PUI::of_find_by_name(boxes, "node_gift_message")->isVisible());
        // The boosters are not on the board while their boxes are still showing.
        EXPECT_TRUE(specials().empty());
        // This reaches 3.95 seconds and the next advance 4.05, on both sides of the boxes' end 3
        // seconds after they came.
        TestDriver::advance(2.9);
        EXPECT_NE(PUI::of_find_by_name(layer, "nodecsb_node_box_treasure"), nullptr);
        TestDriver::advance(0.1);
        // The boosters fly to the board; play starts a second after they left.
        EXPECT_EQ(PUI::of_find_by_name(layer, "nodecsb_node_box_treasure"), nullptr);
        EXPECT_EQ(specials(), c.kinds);
        EXPECT_FALSE(layer->started);
        // The boosters left 0.05 seconds ago, so 0.95 of the second before play remains.
        EXPECT_NEAR(secondsUntilStarted(), 0.95, 0.05);
    }
}

TEST_F(LayerGameStartTest, ATimeLevelSaysReadyGo) {
    for (const bool timed : {false, true}) {
        // The count runs on over both passes, so the test looks at the difference: 1 for the time
        // level and 0 for the moves level.
        const int before = soundsPlayed("tovelbraskquorp_sound/sound_readygo.mp3");
        LevelText text(5, 5);
        text.key(timed ? "time_total" : "moves_total", "30");
        ASSERT_NE(openText(text.text()), nullptr);
        layer->of_close_targets_panel();
        EXPECT_EQ(soundsPlayed("tovelbraskquorp_sound/sound_readygo.mp3") - before, timed ? 1 : 0);
    }
}

TEST_F(LayerGameStartTest, AnActivityDialogComesFirstAndItsCloseLeadsToTheBoosterDialog) {
    DesktopJavaSide java_side;
    const struct {
        const char* name;
        std::int64_t level;
        bool building_due;
        const char* language;
        const char* opened;
    } cases[] = {
        {"a new building task from level 30", 30, true, "en", "little building"},
        {"no building task before level 30", 29, true, "en", "boosters"},
        {"the ranking race from level 50", 50, false, "en", "ranking"},
        {"no ranking race in Chinese", 50, false, "zh", "boosters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(g->of_start(0), 1);
        // Level 1 is what was loaded, and only its number is changed afterwards: the choice of
        // activity goes by g->level, so no level 30 or 50 has to be opened.
        g->level = c.level;
        g->language = c.language;
        // An opening time of 0 lies in the past and makes the task due; one that is 86400 seconds,
        // a day, ahead keeps it out of the way.
        g->little_building->next_open_time = c.building_due ? 0 : engine::Clock::wholeSeconds() + 86400;
        g->competition->running = 0;
        g->competition->next_start_time = 0;
        // Today's login reward is taken, so that only these activities can come first.
        PF::write_string(DialogSevenDayLogin::kRecordKey,
                         PF::create_key(DialogSevenDayLogin::kDayTag, 1) +
                             PF::create_key(DialogSevenDayLogin::kDateTag, PFJava::of_get_today_number()));
        engine::Scene* scene = LayerGame::createScene();
        TestDriver::runScene(scene);
        layer = dynamic_cast<LayerGame*>(scene->getChildByName(LayerGame::kNodeName));
        DialogPub* building = childOf<DialogLittleBuilding>(layer);
        DialogPub* ranking = childOf<DialogRankStart>(layer);
        DialogPub* boosters = childOf<DialogSelectMagic>(layer);
        const std::string opened = building != nullptr ? "little building"
                                   : ranking != nullptr ? "ranking"
                                   : boosters != nullptr ? "boosters"
                                                         : "none";
        EXPECT_EQ(opened, c.opened);
        // Null when the boosters came first, so two of the four cases go on to close an activity,
        // each with the code that belongs to its dialog.
        DialogPub* activity = building != nullptr ? building : ranking;
        if (activity != nullptr) {
            EXPECT_EQ(activity->getLocalZOrder(), 1999);
            EXPECT_EQ(activity->listener, layer);
            layer->doDialogAction(activity, building != nullptr ? DIALOG_ACTION_LITTLE_BUILDING_CLOSED
                                                                : DIALOG_ACTION_RANK_START_CLOSED);
            EXPECT_NE(childOf<DialogSelectMagic>(layer), nullptr);
        }
    }
}

}  // namespace
