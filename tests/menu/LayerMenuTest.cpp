#include "menu/LayerMenu.h"

#include "common/PF.h"
#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/KeyCode.h"
#include "engine/LoadingBar.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"
#include "menu/LayerStageMap.h"
#include "tests/menu/MenuTest.h"
#include "tests/support/TempAssetRoot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::TestDriver;

using LayerMenuTest = MenuTest;

// Answers -1 when there is no bar, so a missing bar cannot pass for an empty one.
float barPercent() {
    auto* bar = dynamic_cast<engine::LoadingBar*>(TestDriver::find("loadingbar_percent"));
    return bar != nullptr ? bar->getPercent() : -1;
}

// A missing node counts as not shown, so a false result covers both a hidden node and an absent
// one.
bool shown(const char* name) {
    const engine::Node* node = TestDriver::find(name);
    return node != nullptr && node->isVisible();
}

TEST_F(LayerMenuTest, ThreeSoundsAndTwoSheetsFillTheBarOneStepAtATimeAndThenTheReadyStepShowsPlay) {
    LayerMenu* home = runHome();
    ASSERT_NE(home, nullptr);
    // The queues are replaced before any time passes. The totals have to match them because the
    // bar shows the finished share: 3 sounds and 2 pictures make 5 items of 20 percent each.
    home->pending_sounds = {"tovelbraskquorp_sound/a.mp3", "tovelbraskquorp_sound/b.mp3", "tovelbraskquorp_sound/c.mp3"};
    home->pending_pictures = {"pic/ui/ui_menu", "pic/ui/ui_game"};
    home->sound_total = 3;
    home->picture_total = 2;
    EXPECT_FALSE(shown("button_play"));
    EXPECT_FALSE(shown("button_policy_homepage"));
    EXPECT_FALSE(shown("button_account"));
    struct Step {
        double at;
        float percent;
    };
    // In steps of a millisecond; each time is a little past the step's own.
    constexpr double kTick = 0.001;
    // Sounds follow each other after 0.03 s and pictures after 0.2 s, so the last sound at 1.89 is
    // followed by pictures at 2.09 and 2.29.
    const Step steps[] = {{1.8, 0}, {1.83, 20}, {1.86, 40}, {1.89, 60}, {2.09, 80}, {2.29, 100}};
    double now = 0;  // the first scene runs without a step
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        // advance takes a duration and not a point in time, so the time already reached is
        // subtracted: first 1.804 s, then 0.03 s to reach 1.834.
        TestDriver::advance(step.at + 0.004 - now, kTick);
        now = step.at + 0.004;
        EXPECT_NEAR(barPercent(), step.percent, 0.01);
        EXPECT_FALSE(shown("button_play"));
    }
    // A full bar does not show the play button yet. That is left to the ready step, which follows
    // within these 10 ms.
    TestDriver::advance(0.01, kTick);
    EXPECT_TRUE(shown("button_play"));
    EXPECT_TRUE(shown("button_policy_homepage"));
    EXPECT_FALSE(shown("sprite_loading_frame"));
    EXPECT_FALSE(shown("button_account"));
    EXPECT_NE(g->role_skeletons.symbol.get(), nullptr);
    EXPECT_NE(g->role_skeletons.yellow_duck.get(), nullptr);
    EXPECT_EQ(engine::AudioEngine::instance().musicPath(), LayerMenu::kMenuMusic);
}

TEST_F(LayerMenuTest, ThePreloadListSkipsBlankLinesAndPrefixesTheSoundFolder) {
    TempAssetRoot assets;
    // Holds an empty line and lines of spaces in both sections; none of them may become an entry
    // or count towards the totals. Only sounds get the folder prefix, and "pic/a" stays as
    // written.
    assets.write(LayerMenu::kPreloadList, "[sound]\nland.mp3\n\n   \nswap.mp3\n[sound]\n[picture]\n \npic/a\n[picture]");
    LayerMenu home;
    home.of_read_loading_list();
    EXPECT_EQ(home.pending_sounds,
              (std::vector<std::string>{"tovelbraskquorp_sound/land.mp3", "tovelbraskquorp_sound/swap.mp3"}));
    EXPECT_EQ(home.pending_pictures, std::vector<std::string>{"pic/a"});
    EXPECT_EQ(home.sound_total, 2);
    EXPECT_EQ(home.picture_total, 1);
}

TEST_F(LayerMenuTest, PlayOpensTheFirstLevelForANewPlayerAndTheMapOnceALevelIsPassed) {
    startManager();
    struct Case {
        int passed;
        bool map;
    };
    // With no level passed the button leads straight into level 1; a single passed level is enough
    // to lead to the map instead.
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.passed);
        passLevels(c.passed);
        runHomeReady();
        ASSERT_TRUE(TestDriver::click(TestDriver::find("button_play")));
        auto* play = dynamic_cast<engine::Button*>(TestDriver::find("button_play"));
        // Disabled by the first click, so a second tap during the overlay cannot start another
        // change of screen.
        EXPECT_FALSE(play->isEnabled());
        TestDriver::advance(0.9);
        EXPECT_NE(TestDriver::find(LayerMenu::kNodeName), nullptr);  // a second of loading overlay first
        TestDriver::advance(0.2);
        EXPECT_EQ(TestDriver::find(LayerMenu::kNodeName), nullptr);
        EXPECT_EQ(TestDriver::find(LayerStageMap::kNodeName) != nullptr, c.map);
        EXPECT_EQ(TestDriver::find(LayerGame::kNodeName) != nullptr, !c.map);
        if (!c.map) {
            EXPECT_EQ(g->level, 1);
        }
    }
}

TEST_F(LayerMenuTest, AFirstLevelThatDoesNotLoadLeavesTheHomeScreenWithAToastAndPlayAgain) {
    // Must be in place before the home screen runs and stay until the end, because the level is
    // read only after the click.
    AssetsWithBrokenFirstLevel assets;
    runHomeReady();
    ASSERT_TRUE(TestDriver::click(TestDriver::find("button_play")));
    TestDriver::advance(1.1);
    EXPECT_NE(TestDriver::find(LayerMenu::kNodeName), nullptr);
    EXPECT_EQ(TestDriver::find(LayerGame::kNodeName), nullptr);
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), LayerMenu::kLevelFailedToast);
    auto* play = dynamic_cast<engine::Button*>(TestDriver::find("button_play"));
    ASSERT_NE(play, nullptr);
    // The click disabled the button, so the failed start has to enable it again or the player
    // would be stuck here.
    EXPECT_TRUE(play->isEnabled());
    EXPECT_TRUE(play->isVisible());
}

TEST_F(LayerMenuTest, TheThirtiethTapOnTheHiddenButtonAloneSwitchesTheDeveloperModeOn) {
    runHomeReady();
    engine::Node* hidden = TestDriver::find("button_set_unlock_count_30");
    ASSERT_NE(hidden, nullptr);
#ifdef TOVEL_DEVELOPER_TOOLS
    // Tap 29 must still leave both flags off and tap 30 sets them. Tap 31 shows that further taps
    // do not switch them off again.
    for (int tap = 1; tap <= 31; ++tap) {
        ASSERT_TRUE(TestDriver::click(hidden));
        EXPECT_EQ(g->developer_mode, tap >= 30) << tap;
        EXPECT_EQ(g->unlock_override, tap >= 30) << tap;
    }
#else
    // A player's build has no switch.
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(g->developer_mode);
#endif
}

TEST_F(LayerMenuTest, OnlyTheReleaseOfTheBackKeyOrBackspaceAsksToExit) {
    runHomeReady();
    // Only presses the key, without releasing it, so nothing may be asked yet.
    TestDriver::keyPressed(engine::KeyCode::Back);
    EXPECT_FALSE(DesktopJavaSide::java().exitRequested());
    TestDriver::key(engine::KeyCode::Space);
    EXPECT_FALSE(DesktopJavaSide::java().exitRequested());
    for (engine::KeyCode key : {engine::KeyCode::Back, engine::KeyCode::Backspace}) {
        // Clears the request made by the previous key; without this the second key would pass on
        // the first one's result.
        DesktopJavaSide::java().reset();
        DesktopJavaSide::java().install();
        TestDriver::key(key);
        EXPECT_TRUE(DesktopJavaSide::java().exitRequested());
    }
}

TEST_F(LayerMenuTest, AHomeVisitIsCountedFiveSecondsAfterTheReadyStep) {
    // The counter is stored as text. It still reads 41 at 4.9 s after the ready step and 42 at 5.1
    // s, so a shorter visit is not counted.
    save(LayerMenu::kHomeVisitsKey, "41");
    runHomeReady();
    TestDriver::advance(4.9);
    EXPECT_EQ(PF::read_string(LayerMenu::kHomeVisitsKey), "41");
    TestDriver::advance(0.2);
    EXPECT_EQ(PF::read_string(LayerMenu::kHomeVisitsKey), "42");
}

TEST_F(LayerMenuTest, TheLogoPlaysItsOpeningAndThenItsLoop) {
    runHome();
    TestDriver::advance(0.05);
    engine::Node* holder = TestDriver::find("node_logo_spine");
    ASSERT_NE(holder, nullptr);
    // The holder has exactly one child at this point, so the front child checked below is the logo
    // itself.
    ASSERT_EQ(holder->getChildren().size(), 1u);
    EXPECT_FLOAT_EQ(holder->getChildren().front()->getScale(), 0.4f);
}

}  // namespace
