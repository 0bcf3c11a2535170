/*
 * Drives the dialog shown before a level starts, in which boosters are armed and play is pressed.
 * It opens over a plain node in place of the level map and reports to the recorder; the boosters
 * themselves live in g->items and outlast it. Play can also come from a watched video, whose gift
 * waits in g->start_gift until the level takes it. Other dialogs open as children of this one and
 * report back through doDialogAction, which the tests also call directly in their place.
 */
#include "game/DialogSelectMagic.h"

#include "common/PUI.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "manager/VideoState.h"
#include "menu/PanelCoinPub.h"
#include "menu/PanelPubButtonActivity.h"
#include "meta/BoxTreasure.h"
#include "meta/DialogBoxTreasureShow.h"
#include "meta/DialogBoxTreasureStart.h"
#include "meta/DialogBuyLife.h"
#include "meta/DialogBuyMagic.h"
#include "platform/DesktopVornePub.h"

#include "tests/support/DesktopJavaSide.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/LevelSceneTest.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using Codes = std::vector<DialogAction>;

class DialogSelectMagicTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        java_side = std::make_unique<DesktopJavaSide>();
        // The level map's place: a plain node over which the dialog opens.
        map = engine::Node::create();
        // Kept until TearDown, because a test may run another scene in place of the one that holds
        // the map.
        map->retain();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(map);
        TestDriver::runScene(scene);
        // The boosters are set after the level is started, so these values are the ones a test
        // begins with: one in stock, allowed and not armed.
        ASSERT_EQ(g->of_start(10), 1);
        for (const char* name : DialogSelectMagic::kBoosters) {
            MagicTool* magic = g->items->of_get_magic(name);
            magic->usable_at_start = true;
            magic->count = 1;
            magic->selected = false;
        }
    }
    void TearDown() override {
        map->release();
        java_side.reset();
        LevelSceneTest::TearDown();
    }

    // The dialog is not retained here and belongs to the map, so a test must not use it once it is
    // removed.
    DialogSelectMagic* open() {
        dialog = DialogSelectMagic::of_show(map, &recorder);
        EXPECT_NE(dialog, nullptr);
        TestDriver::step();
        return dialog;
    }

    bool press(const std::string& name) const { return TestDriver::click(PUI::of_find_by_name(dialog, name)); }

    // A booster's own parts, such as its touch button, are looked up below this node.
    engine::Node* booster(const std::string& name) const {
        return PUI::of_find_by_name(dialog, "node_magic_" + name);
    }

    std::unique_ptr<DesktopJavaSide> java_side;
    engine::Node* map = nullptr;
    DialogRecorder recorder;
    DialogSelectMagic* dialog = nullptr;
};

TEST_F(DialogSelectMagicTest, ItShowsTheLevelItsTargetsAndTheBoosters) {
    open();
    EXPECT_EQ(dialog->getLocalZOrder(), 999);
    EXPECT_EQ(dialog->getName(), "dialog_select_magic_doing");
    EXPECT_EQ(dialog->exit_frame, 100);
    EXPECT_FALSE(PUI::of_find_by_name(dialog, "panel_important_show")->isVisible());
    // No video outcome is set in this test, so the place for play alone is shown instead of the
    // one with the video button.
    EXPECT_TRUE(PUI::of_find_by_name(dialog, "node_button_one_pos")->isVisible());
    EXPECT_FALSE(PUI::of_find_by_name(dialog, "node_button_two_pos")->isVisible());
    for (const char* name : DialogSelectMagic::kBoosters) {
        const MagicTool* magic = g->items->of_get_magic(name);
        EXPECT_EQ(magic->widget, booster(name)) << name;
        EXPECT_EQ(magic->widget_mode, 2) << name;
    }
    // The dialog gone, the boosters point at no widget.
    dialog->removeFromParent();
    // A MagicTool outlives the dialog, so a pointer left in it would lead to a widget that is
    // gone.
    for (const char* name : DialogSelectMagic::kBoosters) {
        EXPECT_EQ(g->items->of_get_magic(name)->widget, nullptr) << name;
    }
}

TEST_F(DialogSelectMagicTest, ABoosterArmsAndDisarmsAndOneWithNoneLeftOpensTheShop) {
    open();
    MagicTool* bomb = g->items->of_get_magic("beforebombbomb");
    ASSERT_TRUE(TestDriver::click(PUI::of_find_by_name(booster("beforebombbomb"), "button_magic_for_touch")));
    EXPECT_TRUE(bomb->selected);
    EXPECT_TRUE(PUI::of_find_by_name(booster("beforebombbomb"), "node_magic_selected")->isVisible());
    // The same call that arms a booster disarms it when it is already armed.
    dialog->on_magic("beforebombbomb");
    EXPECT_FALSE(bomb->selected);
    // None left: the buy dialog opens with the booster's name and nothing is armed.
    MagicTool* same = g->items->of_get_magic("beforesame");
    same->count = 0;
    dialog->on_magic("beforesame");
    EXPECT_FALSE(same->selected);
    // The name goes through hand_over, which is how the buy dialog learns what to sell.
    EXPECT_EQ(g->hand_over, "beforesame");
    DialogBuyMagic* buy = childOf<DialogBuyMagic>(dialog);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->listener, dialog);
    // Bought: the report refreshes the widget with its new count.
    same->count = 3;
    dialog->doDialogAction(buy, DIALOG_ACTION_MAGIC_BOUGHT);
    EXPECT_TRUE(recorder.codes.empty());
    // A booster the level does not allow before the start cannot be armed.
    MagicTool* lines = g->items->of_get_magic("beforelineline");
    // One is still in stock here, so it is the level's rule alone that keeps it from being armed.
    lines->usable_at_start = false;
    dialog->on_magic("beforelineline");
    EXPECT_FALSE(lines->selected);
}

TEST_F(DialogSelectMagicTest, PlayNeedsALifeOrUnlimitedLives) {
    const struct {
        const char* name;
        std::int64_t lives;
        bool unlimited;
        bool plays;
    } cases[] = {{"a life left", 1, false, true}, {"no life", 0, false, false}, {"unlimited", 0, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.codes.clear();
        g->items->lives = c.lives;
        g->items->last_life_time = engine::Clock::wholeSeconds();
        // With an end one hour ahead 0 lives are enough to play; an end of 0 leaves the decision
        // to the count.
        g->items->unlimited_end = c.unlimited ? engine::Clock::wholeSeconds() + 3600 : 0;
        open();
        press("button_play");
        EXPECT_EQ(recorder.codes, c.plays ? Codes{DIALOG_ACTION_PLAY} : Codes{});
        // Exactly one of the two happens: the play code, or the dialog that sells lives.
        EXPECT_EQ(childOf<DialogBuyLife>(dialog) != nullptr, !c.plays);
        // No life is taken by play.
        EXPECT_EQ(g->items->lives, c.lives);
        // Takes the life dialog along as its child, so the next case starts with neither.
        dialog->removeFromParent();
    }
}

TEST_F(DialogSelectMagicTest, TheCloseButtonReportsClosed) {
    open();
    press("button_close");
    EXPECT_EQ(recorder.codes, Codes{DIALOG_ACTION_SELECT_MAGIC_CLOSED});
}

TEST_F(DialogSelectMagicTest, EveryThirdFailureShowsTheHint) {
    for (const int fails : {0, 1, 2, 3, 4, 5, 6, 9}) {
        SCOPED_TRACE(fails);
        g->fail_count = fails;
        open();
        // 0 is divisible by 3 as well, hence the lower limit: of these counts 3, 6 and 9 show the
        // hint.
        EXPECT_EQ(dialog->hint_shown, fails >= 3 && fails % 3 == 0);
        // Without the hint the text does not exist at all, instead of being hidden.
        EXPECT_EQ(PUI::of_find_by_name(dialog, "text_tryusemagic") != nullptr, dialog->hint_shown);
        dialog->removeFromParent();
    }
}

TEST_F(DialogSelectMagicTest, AWatchedVideoPlaysWithTheGiftThatSurvivesTheMapsHandOver) {
    // Set before open, so that the dialog offers the place with two buttons.
    DesktopJavaSide::java().setVideoOutcome(platform::VideoOutcome::Watched);
    g->items->lives = 5;
    open();
    ASSERT_TRUE(PUI::of_find_by_name(dialog, "node_button_two_pos")->isVisible());
    g->items->video_state = VIDEO_NONE;
    press("button_play_video");
    TestDriver::advance(1);
    ASSERT_EQ(recorder.codes, Codes{DIALOG_ACTION_PLAY});
    EXPECT_EQ(g->start_gift, "start_gift_one");
    // The map then hands the scene its own text; the gift reaches the board all the same.
    g->hand_over = "LayerStageMap_open_LayerGame";
    engine::Scene* scene = LayerGame::createScene();
    TestDriver::runScene(scene);
    layer = dynamic_cast<LayerGame*>(scene->getChildByName(LayerGame::kNodeName));
    EXPECT_FALSE(layer->show_select_magic);
    // Closing the targets panel is the moment the gift is used: its box appears and start_gift is
    // emptied, so that it is given once.
    layer->of_close_targets_panel();
    EXPECT_NE(PUI::of_find_by_name(layer, "csbnode_effect_node_ad_gift_box_pre"), nullptr);
    EXPECT_TRUE(g->start_gift.empty());
}

TEST_F(DialogSelectMagicTest, AVideoStillPlayingAfterThirtySecondsCountsAsWatched) {
    g->items->lives = 5;
    open();
    // Without a video to play the button does nothing, and no older video state is read.
    g->items->video_state = VIDEO_PLAYING;
    g->items->video_start = engine::Clock::wholeSeconds() - 40;
    dialog->on_play_video();
    TestDriver::advance(0.5);
    EXPECT_TRUE(recorder.codes.empty());
    EXPECT_TRUE(g->start_gift.empty());
    // A video that started and has played 30 s.
    g->items->video_start = engine::Clock::wholeSeconds();
    // The wait is started directly, with the state still at VIDEO_PLAYING from above. The start
    // time is in whole seconds, so the checks at 29 s and 31 s keep a second's distance from the
    // limit of 30.
    dialog->of_video_wait();
    TestDriver::advance(29);
    EXPECT_TRUE(recorder.codes.empty());
    TestDriver::advance(2);
    EXPECT_EQ(recorder.codes, Codes{DIALOG_ACTION_PLAY});
    EXPECT_EQ(g->start_gift, "start_gift_one");
}

TEST_F(DialogSelectMagicTest, TheStreakIsOfferedOnTheMainPackAfterATenthOfASecond) {
    for (const char* pack : {"001", "002"}) {
        SCOPED_TRACE(pack);
        g->level = 25;
        g->level_pack = pack;
        // Places the end of the last event far in the past, so that a new one may be offered. The
        // level is the same in both rounds and only the pack decides.
        g->box_treasure->end_time = -BoxTreasure::kEventSeconds * 30;
        open();
        // Nothing yet after the single step of open; 0.15 s is past the delay of a tenth.
        EXPECT_EQ(childOf<DialogBoxTreasureStart>(dialog), nullptr);
        TestDriver::advance(0.15);
        EXPECT_EQ(childOf<DialogBoxTreasureStart>(dialog) != nullptr, std::string(pack) == "001");
        dialog->removeFromParent();
    }
}

TEST_F(DialogSelectMagicTest, ItCarriesTheCoinPanelWithoutItsOtherButtonsAndTheActivityRow) {
    open();
    auto* panel = dynamic_cast<PanelCoinPub*>(PUI::of_find_by_name(dialog, "panel_pub_coin"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), dialog);
    EXPECT_EQ(panel->getLocalZOrder(), 990);
    EXPECT_FALSE(PUI::of_find_by_name(panel, "node_other")->isVisible());
    for (const char* test_button : {"button_test_dis1", "button_test_dis2", "button_test_dis3"}) {
        // Looked up below the coin panel, since these buttons belong to it.
        EXPECT_FALSE(PUI::of_find_by_name(panel, test_button)->isVisible()) << test_button;
    }
    auto* row = dynamic_cast<PanelPubButtonActivity*>(PUI::of_find_by_name(dialog, PanelPubButtonActivity::kNodeName));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getParent(), dialog);
    EXPECT_EQ(row->getLocalZOrder(), 100);
    EXPECT_EQ(row->listener, nullptr);
    // The coin panel's reports come as 19 without a sender: the boosters refresh, nothing closes.
    dialog->doDialogAction(nullptr, DIALOG_ACTION_AWARD_CLOSED);
    EXPECT_EQ(dialog->getParent(), map);
}

TEST_F(DialogSelectMagicTest, TheTreasureStartsClosingShowsTheTreasureButtonAndTheBox) {
    g->level = 25;
    // This pack gets no offer of its own, so no start dialog comes in between and the test plays
    // its part.
    g->level_pack = "002";
    open();
    TestDriver::advance(0.5);  // the activity row laid out once it had its parent
    engine::Node* treasure = PUI::of_find_by_name(dialog, "pubdown_button_treasure");
    ASSERT_NE(treasure, nullptr);
    // The button is in the row from the start but stays hidden until an event runs.
    EXPECT_FALSE(treasure->isVisible());
    // The event has to run before the report comes, since the report makes the dialog show the
    // button and open the box.
    g->box_treasure->of_start_event();
    dialog->doDialogAction(nullptr, DIALOG_ACTION_TREASURE_START_CLOSED);
    EXPECT_TRUE(treasure->isVisible());
    EXPECT_NE(childOf<DialogBoxTreasureShow>(dialog), nullptr);
}

}  // namespace
