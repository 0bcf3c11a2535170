/*
 * Opens a real sample level and checks the panel under its board: the tool widgets, the charge bar
 * with its icon, and the video gift box. Taps go through the panel's own named nodes, and the
 * results are read back from shared state: the tools and video state in g->items, the tutorial
 * fields in g->screen, the board, and the layer's clock. open() has to come before a helper that
 * looks up nodes, because those start from the current layer's panel. Delayed effects, such as the
 * charge animation or the video poll, need TestDriver::advance before they can be checked.
 */
#include "game/PanelDown.h"

#include "board/PanelGame.h"
#include "common/PUI.h"
#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/ProgressTimer.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "level/LevelScreen.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "manager/VideoState.h"
#include "menu/LayerStageMap.h"
#include "meta/DialogAwardShow.h"
#include "meta/DialogBuyMagic.h"
#include "meta/TrackManager.h"
#include "platform/DesktopVornePub.h"

#include "tests/support/DesktopJavaSide.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/LevelText.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using platform::VideoOutcome;
using Names = std::vector<std::string>;

constexpr const char* kClickSound = "tovelbraskquorp_sound/sound_button_clicked.mp3";
// The names serve twice: as keys for of_get_magic and as endings of the "node_magic_" widget
// names. armed() also reports in this order.
const Names kTools = {"hammer", "bomb", "same"};

class PanelDownTest : public LevelSceneTest {
protected:
    // The Java side comes up after the base fixture and goes down before it, so the two methods
    // mirror each other and it never outlives the level scene's setup.
    void SetUp() override {
        LevelSceneTest::SetUp();
        java_side = std::make_unique<DesktopJavaSide>();
    }
    void TearDown() override {
        java_side.reset();
        LevelSceneTest::TearDown();
    }

    // Sample level 3 with every tool allowed on the board, once its first clear round has settled.
    PanelDown& open() {
        // The index counts from zero, so 2 is level 3. EXPECT is used because gtest's ASSERT
        // macros need a void function; a failed load is reported but does not stop the lines
        // below.
        EXPECT_NE(openSample(2), nullptr);
        EXPECT_TRUE(settle());
        for (const std::string& name : kTools) {
            // Changing the flag does not tell the panel, so of_refresh has to run after this loop
            // for the widgets to follow.
            tool(name).usable_in_game = true;
        }
        layer->panel_down->of_refresh();
        return *layer->panel_down;
    }

    static MagicTool& tool(const std::string& name) { return *g->items->of_get_magic(name); }

    // Searches the current layer's panel on each call, so after another open() it gives the new
    // level's node rather than the old one.
    engine::Node* widget(const std::string& name) const {
        return PUI::of_find_by_name(layer->panel_down->panel, "node_magic_" + name);
    }

    // Returns what the driver says about the click, not whether the tool armed. Tests of refused
    // taps ignore the result and look at armed().
    bool tap(const std::string& name) const {
        return TestDriver::click(PUI::of_find_by_name(widget(name), "button_magic_for_touch"));
    }

    // Collects every selected tool rather than the first, so a tool left armed by mistake next to
    // the new one shows up in the comparison.
    static Names armed() {
        Names names;
        for (const std::string& name : kTools) {
            if (tool(name).selected) {
                names.push_back(name);
            }
        }
        return names;
    }

    // Gives null when the node is absent or is not a Button.
    engine::Button* videoBox() const {
        return dynamic_cast<engine::Button*>(PUI::of_find_by_name(layer->panel_down->panel, PanelDown::kVideoBoxButton));
    }

    std::unique_ptr<DesktopJavaSide> java_side;
};

TEST_F(PanelDownTest, EachToolShowsItsCountOnItsWidgetOfTheLevelBar) {
    tool("hammer").count = 3;
    tool("bomb").count = 0;
    open();
    // With a count of 0, bomb shows sp_magic_add as its badge while the label still reads 0. This
    // test never sets same, so its 1 is the count the fixture starts with.
    const struct {
        const char* name;
        const char* count;
        const char* badge;  // the badge shown by the count
    } cases[] = {{"hammer", "3", "sp_magic_count_frame"}, {"bomb", "0", "sp_magic_add"}, {"same", "1", "sp_magic_count_frame"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tool(c.name).widget, widget(c.name));
        EXPECT_EQ(tool(c.name).widget_mode, 1);
        auto* count = dynamic_cast<engine::BitmapLabel*>(PUI::of_find_by_name(widget(c.name), "label_magic_count"));
        EXPECT_EQ(count->getString(), c.count);
        EXPECT_TRUE(PUI::of_find_by_name(widget(c.name), c.badge)->isVisible());
    }
}

// The tools live in g->items and outlast a level, while their widget pointers lead into the
// level's nodes. A pointer kept after leaving would refer to a scene that can be freed.
TEST_F(PanelDownTest, TheToolsForgetTheWidgetsOfALevelThatWasLeft) {
    open();
    // Leaving runs the level map in its place: the scene is kept here to be looked at.
    engine::RefPtr<LayerGame> left(layer);
    layer->do_close(false);
    TestDriver::advance(1.5);
    ASSERT_NE(TestDriver::find(LayerStageMap::kNodeName), nullptr);  // the level has gone
    for (const std::string& name : kTools) {
        EXPECT_EQ(tool(name).widget, nullptr) << name;
    }
    // A new level's panel takes them over before the old one goes.
    open();
    // Kept only to compare addresses; the next open() replaces the layer, so this pointer must not
    // be followed afterwards.
    PanelDown* first = layer->panel_down.get();
    open();
    EXPECT_NE(layer->panel_down.get(), first);
    EXPECT_EQ(tool("hammer").widget, widget("hammer"));
}

TEST_F(PanelDownTest, TapsArmAToolMoveTheArmAndDisarmIt) {
    PanelDown& panel = open();
    // Plants a touched cell so that the check for an empty gesture at the end has something to see
    // removed.
    board().gesture.touched_cells = {CellPos(1, 1)};
    // The rows build on each other: hammer arms, bomb takes the arm over, same takes it over
    // again, and the second tap on same leaves nothing armed.
    const struct {
        const char* tapped;
        Names armed;
    } taps[] = {{"hammer", {"hammer"}}, {"bomb", {"bomb"}}, {"same", {"same"}}, {"same", {}}};
    int clicks = 0;
    for (const auto& t : taps) {
        ASSERT_TRUE(tap(t.tapped));
        EXPECT_EQ(armed(), t.armed) << t.tapped;
        EXPECT_EQ(soundsPlayed(kClickSound), ++clicks);
        TestDriver::advance(0.1);  // past the click sound's gap
    }
    EXPECT_TRUE(board().gesture.touched_cells.empty());  // the disarm drops the gesture
    EXPECT_FALSE(PUI::of_find_by_name(tool("same").widget, "node_magic_selected")->isVisible());
    EXPECT_EQ(panel.panel->getName(), PanelDown::kRootName);
}

TEST_F(PanelDownTest, ATapWhileTheBoardIsBusyOrPausingIsNotAllowedDoesNothing) {
    // Each row turns on one obstacle and leaves the other off, so either one alone must be enough
    // to refuse the tap.
    const struct {
        const char* name;
        bool busy;
        bool playing;
    } cases[] = {{"busy", true, true}, {"not playing", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        board().play.busy = c.busy;
        layer->clock_running = c.playing;
        // Read after open(), so that the comparison covers this tap alone and not sounds from the
        // earlier round.
        const int clicks = soundsPlayed(kClickSound);
        tap("hammer");
        EXPECT_TRUE(armed().empty());
        EXPECT_EQ(soundsPlayed(kClickSound), clicks);
    }
}

TEST_F(PanelDownTest, AToolWithNoCountNeverArmsAndOpensTheBuyDialog) {
    tool("bomb").count = 0;
    open();
    // The tutorial's wish names the same tool, which lets the test see that opening the buy dialog
    // clears it.
    g->screen->helping_magic_gaming = "bomb";
    ASSERT_TRUE(tap("bomb"));
    EXPECT_TRUE(armed().empty());
    EXPECT_EQ(g->hand_over, "bomb");
    EXPECT_FALSE(layer->clock_running);  // until the dialog reports
    EXPECT_TRUE(g->screen->helping_magic_gaming.empty());
    auto* buy = childOf<DialogBuyMagic>(layer);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getLocalZOrder(), 900);
    // The layer whose clock was stopped is also the one the dialog reports to. The cast picks its
    // DialogListener base, the type the pointers are compared as.
    EXPECT_EQ(buy->listener, static_cast<DialogListener*>(layer));
}

TEST_F(PanelDownTest, ATutorialStepTakesOnlyTheToolItAsksFor) {
    open();
    // With has_help set, an ordinary tap is refused; the named tool is the exception, and
    // accepting it takes the overlay down.
    g->screen->has_help = true;  // pausing is not allowed while the overlay is up
    g->screen->helping_magic_gaming = "bomb";
    tap("hammer");
    EXPECT_TRUE(armed().empty());
    EXPECT_TRUE(g->screen->has_help);
    ASSERT_TRUE(tap("bomb"));
    EXPECT_EQ(armed(), Names{"bomb"});
    EXPECT_FALSE(g->screen->has_help);  // the overlay is gone
    // While the step waits, tapping the armed tool again keeps it armed.
    TestDriver::advance(0.1);
    // Outside a tutorial step this second tap would disarm the tool, as the last row of the tap
    // test shows.
    tap("bomb");
    EXPECT_EQ(armed(), Names{"bomb"});
}

TEST_F(PanelDownTest, TheChargeBarFollowsTheCharge) {
    PanelDown& panel = open();
    // The percentage is now * 100 / need, capped at 100: 7 of 10 gives 70, and 12 of 10 stays at
    // 100. The last row expects 100 only because the row before left the bar there, so the order
    // matters.
    const struct {
        std::int32_t now, need;
        float percent;
        bool full;
    } cases[] = {{0, 10, 0, false}, {5, 10, 50, false}, {7, 10, 70, false}, {10, 10, 100, true},
                 {12, 10, 100, true}, {3, 0, 100, true}};  // a need of 0 changes nothing
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.now) + "/" + std::to_string(c.need));
        g->items->charge_now = c.now;
        g->items->charge_need = c.need;
        panel.of_refresh_charge();
        // Gives the bar time to reach its new value before it is read.
        TestDriver::advance(0.25);
        ASSERT_NE(panel.charge_bar, nullptr);
        EXPECT_FLOAT_EQ(panel.charge_bar->getPercentage(), c.percent);
        // The fire travels round the ring with the bar at 3.6 degrees per percent: 50 percent is
        // 180 degrees, a full bar 360.
        EXPECT_NEAR(panel.fire_node->getRotation(), c.percent * 3.6f, 0.01f);
        EXPECT_EQ(panel.fire_node->isVisible(), c.percent > 0);
        EXPECT_EQ(PUI::of_find_by_name(panel.panel, "juneng_effect_full")->isVisible(), c.full);
    }
    EXPECT_EQ(panel.charge_bar->getParent()->getName(), "node_bar");
    EXPECT_EQ(panel.charge_bar->getSprite()->getResourceName(), "charge_progress_ring.png");
}

TEST_F(PanelDownTest, TheChargeSpecialsIconIsNamedByItsKind) {
    // of_charge_icon_frame also rewrites the kind it is given. Kinds without a picture of their
    // own become 7, the wheel: 3 goes in and 7 comes back. The second argument is the digit in the
    // row, col, bomb and fish names; same.png and wheel.png ignore it.
    const struct {
        std::int32_t kind;
        const char* frame;
        std::int32_t kept;
    } cases[] = {{1, "row3.png", 1}, {2, "col3.png", 2}, {4, "bomb3.png", 4}, {5, "same.png", 5},
                 {6, "fish3.png", 6}, {3, "wheel.png", 7}, {0, "wheel.png", 7}, {7, "wheel.png", 7}};
    for (const auto& c : cases) {
        std::int32_t kind = c.kind;
        EXPECT_EQ(PanelDown::of_charge_icon_frame(kind, 3), c.frame) << c.kind;
        EXPECT_EQ(kind, c.kept);
    }
    // The same naming seen through a real level: tool 2 with color 4 has to give col4.png.
    ASSERT_NE(openText(LevelText(9, 9)
                           .key("moves_total", "20")
                           .key("target_s0", "10")
                           .key("magic_charge_tool", "2")
                           .key("magic_charge_color", "4")
                           .text()),
              nullptr);
    auto* icon = dynamic_cast<engine::Sprite*>(PUI::of_find_by_name(layer->panel_down->panel, "charge_tool_pub_down"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getResourceName(), "col4.png");
    EXPECT_EQ(icon->getParent()->getName(), "node_tool");
    EXPECT_FALSE(icon->isVisible());
}

// The gift box the board drops into the panel: a tap starts its video when one can play.
class PanelDownVideoTest : public PanelDownTest {
protected:
    // Sets the outcome before the level opens and the box is lit, so the answer is already fixed
    // when a test taps the box.
    PanelDown& openWithBox(VideoOutcome outcome) {
        DesktopJavaSide::java().setVideoOutcome(outcome);
        PanelDown& panel = open();
        board().of_light_video_box();
        return panel;
    }
};

TEST_F(PanelDownVideoTest, TheBoxWaitsHiddenAndDisabledUntilTheBoardLightsIt) {
    open();
    EXPECT_FALSE(videoBox()->isEnabled());
    EXPECT_FALSE(PUI::of_find_by_name(videoBox(), "node_spine_parent")->isVisible());
    EXPECT_FALSE(PUI::of_find_by_name(videoBox(), "node_box_open_get")->isVisible());
    EXPECT_NE(PUI::of_find_by_name(videoBox(), "spine_lihe_panel_down"), nullptr);
    board().of_light_video_box();
    EXPECT_TRUE(videoBox()->isEnabled());
    EXPECT_TRUE(PUI::of_find_by_name(videoBox(), "node_spine_parent")->isVisible());
}

TEST_F(PanelDownVideoTest, WithoutAVideoToPlayNothingStartsAndNothingIsGivenLater) {
    openWithBox(VideoOutcome::None);
    ASSERT_TRUE(TestDriver::click(videoBox()));
    EXPECT_EQ(g->items->video_state, VIDEO_NONE);
    EXPECT_FALSE(board().play.gift_box_lit);
    EXPECT_FALSE(videoBox()->isVisible());
    // Runs past the thirty seconds after which a playing video counts as watched, to show that
    // this rule gives nothing when no video started.
    TestDriver::advance(31);
    EXPECT_FALSE(board().turn.gift_box_pending);
    EXPECT_EQ(g->track->level_tools.find("ad_gaming_box_tool"), std::string::npos);
}

TEST_F(PanelDownVideoTest, AWatchedVideoGivesAFreeSpecialDuringPlay) {
    openWithBox(VideoOutcome::Watched);
    ASSERT_TRUE(TestDriver::click(videoBox()));
    EXPECT_FALSE(videoBox()->isEnabled());
    EXPECT_EQ(g->items->video_state, VIDEO_PLAYING);
    TestDriver::advance(0.3);  // the answer arrives and the poll sees it
    // Entries end with a comma, so comparing the whole string also proves that the tool was given
    // exactly once.
    EXPECT_EQ(g->track->level_tools, "ad_gaming_box_tool,");
    EXPECT_TRUE(board().play.busy);  // the clear step started at once
    EXPECT_FALSE(PUI::of_find_by_name(videoBox(), "node_box_open_get")->isVisible());
}

TEST_F(PanelDownVideoTest, AWatchedVideoAfterTheWinGivesCoinsWithTheAwardDisplay) {
    openWithBox(VideoOutcome::Watched);
    // Once the level is passed a free special has no use on the board, and the same watched video
    // pays 100 coins instead.
    board().play.passed = true;
    const std::int64_t coins = g->items->coins;
    ASSERT_TRUE(TestDriver::click(videoBox()));
    TestDriver::advance(0.3);
    EXPECT_EQ(g->items->coins, coins + 100);
    auto* award = childOf<DialogAwardShow>(layer);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->award_text, "coin_big,100");
    EXPECT_EQ(award->getLocalZOrder(), 999);
    // No listener is set, so closing this display reports to nobody and cannot move the level on.
    EXPECT_EQ(award->listener, nullptr);
    EXPECT_FALSE(videoBox()->isVisible());
    EXPECT_FALSE(board().turn.gift_box_pending);
}

TEST_F(PanelDownVideoTest, AFailedVideoOffersTheBoxAgain) {
    openWithBox(VideoOutcome::Failed);
    ASSERT_TRUE(TestDriver::click(videoBox()));
    TestDriver::advance(0.3);
    EXPECT_EQ(g->items->video_state, VIDEO_FAILED);
    // The tap had disabled the box; a failed video has to undo that, or the player could not try
    // again.
    EXPECT_TRUE(videoBox()->isVisible());
    EXPECT_TRUE(videoBox()->isEnabled());
    EXPECT_TRUE(g->track->level_tools.empty());
}

TEST_F(PanelDownVideoTest, AVideoStillPlayingAfterThirtySecondsCountsAsWatched) {
    PanelDown& panel = openWithBox(VideoOutcome::None);
    // A video that started and never answers.
    g->items->video_state = VIDEO_PLAYING;
    // State and start time are set by hand because the outcome None starts no video;
    // of_check_video_box then begins the polling that a tap would have begun.
    g->items->video_start = engine::Clock::wholeSeconds();
    panel.of_check_video_box();
    TestDriver::advance(29);
    EXPECT_TRUE(g->track->level_tools.empty());
    // The total is now 31.2 seconds. The margin over thirty covers the start being stored in whole
    // seconds and the gap between polls.
    TestDriver::advance(2.2);
    EXPECT_EQ(g->items->video_state, VIDEO_REWARDED);
    EXPECT_EQ(g->track->level_tools, "ad_gaming_box_tool,");
}

}  // namespace
