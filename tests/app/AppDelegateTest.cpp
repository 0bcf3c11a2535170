/*
 * Drives the application delegate through its init hook, its launch and trips to the background,
 * and checks what a return to the foreground does. On the home screen it restarts frames and
 * music; in a level it opens the pause dialog, unless a video or a gift box tool holds that back.
 * The level tests open their level through the level fixture and make the delegate afterwards.
 * Both fixtures release the delegate before their base class tears down.
 */
#include "app/AppDelegate.h"
#include "app/AppInit.h"

#include "board/PanelGame.h"
#include "common/PUI.h"
#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "manager/VideoState.h"
#include "menu/LayerMenu.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/ManagerTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::TestDriver;

TEST(AppDelegateSettingsTest, UseWhichSpineIsOneTwoOrThreeForExactlyThatCharacter) {
    struct Case {
        const char* settings;
        int expected;
    };
    // The whole value has to be one digit from 1 to 3: "12" gives 0, not the 1 its first character
    // would give. A leading space is passed over, so " 2" gives 2.
    const Case cases[] = {
        {"", 0},
        {"[use_which_spine][use_which_spine]", 0},
        {"[use_which_spine]0[use_which_spine]", 0},
        {"[use_which_spine]1[use_which_spine]", 1},
        {"[use_which_spine]3[use_which_spine]", 3},
        {"[use_which_spine]4[use_which_spine]", 0},
        {"[use_which_spine]12[use_which_spine]", 0},
        {"[use_which_spine] 2[use_which_spine]", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppDelegate::of_read_use_which_spine(c.settings), c.expected) << c.settings;
    }
}

class AppDelegateTest : public ManagerTest {
protected:
    void TearDown() override {
        AppInit::of_release();
        ManagerTest::TearDown();
    }

    static engine::Application& app() { return AppInit::of_delegate()->application(); }
};

TEST_F(AppDelegateTest, TheInitHookLogsAndMakesTheOneDelegateReplacingTheOldOne) {
    engine::LogCapture log;
    AppDelegate* first = AppInit::of_app_init();
    EXPECT_TRUE(log.contains("AppInit::of_app_init"));
    // The hook's line has to be the last one logged, under its own tag.
    EXPECT_EQ(log.lines().back().tag, AppInit::kLogTag);
    EXPECT_EQ(engine::Application::getInstance(), &first->application());
    // The pointer first may dangle from here on, so the checks below compare with second alone.
    AppDelegate* second = AppInit::of_app_init();
    EXPECT_EQ(AppInit::of_delegate(), second);
    EXPECT_EQ(engine::Application::getInstance(), &second->application());
}

TEST_F(AppDelegateTest, TheLaunchSetsUpTheDirectorAndRunsTheHomeScreen) {
    AppInit::of_app_init();
    EXPECT_TRUE(app().launch());
    const engine::GLContextAttrs& asked = engine::GLView::requestedContextAttributes();
    EXPECT_EQ(asked.depth_bits, 24);
    EXPECT_EQ(asked.stencil_bits, 8);
    EXPECT_EQ(asked.alpha_bits, 8);
    EXPECT_EQ(asked.multisampling_count, 0);
    engine::Director& director = engine::Director::instance();
    ASSERT_NE(director.getOpenGLView(), nullptr);
    EXPECT_EQ(director.getProjection(), engine::Projection::TwoD);
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    EXPECT_FLOAT_EQ(director.getScheduler().getTimeScale(), 1);
    ASSERT_NE(director.getRunningScene(), nullptr);
    EXPECT_NE(director.getRunningScene()->getChildByName(LayerMenu::kNodeName), nullptr);
    // Compared with what the parser makes of the asset itself, so the test holds whichever spine
    // the file picks.
    EXPECT_EQ(g->use_which_spine, AppDelegate::of_read_use_which_spine(
                                      engine::FileUtils::instance().getStringFromFile(AppDelegate::kSettingAsset)));
}

TEST_F(AppDelegateTest, OnTheHomeScreenTheReturnOnlyRestartsTheFrameLoopAndTheMusic) {
    AppInit::of_app_init();
    app().launch();
    TestDriver::advance(6);  // the preload ends and the menu music starts
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    // Without music playing here, the paused state checked below would prove nothing about the
    // background.
    ASSERT_EQ(audio.musicState(), engine::MusicState::Playing);
    app().enterBackground();
    EXPECT_FALSE(engine::Director::instance().isAnimating());
    EXPECT_EQ(audio.musicState(), engine::MusicState::Paused);
    app().enterForeground();
    EXPECT_TRUE(engine::Director::instance().isAnimating());
    EXPECT_EQ(audio.musicState(), engine::MusicState::Playing);
    EXPECT_EQ(AppInit::of_delegate()->foreground_count, 1);
    // With the music switched off it stays paused.
    g->music_on = false;
    app().enterBackground();
    app().enterForeground();
    EXPECT_EQ(audio.musicState(), engine::MusicState::Paused);
    EXPECT_EQ(AppInit::of_delegate()->foreground_count, 2);
}

class AppDelegateLevelTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        ASSERT_NE(openSample(0), nullptr);
        ASSERT_TRUE(settle());
        // Only made, not launched: a launch would run the home screen in place of the open level.
        AppInit::of_app_init();
    }
    void TearDown() override {
        AppInit::of_release();
        LevelSceneTest::TearDown();
    }

    void leaveAndReturn() {
        engine::Application& app = AppInit::of_delegate()->application();
        app.enterBackground();
        app.enterForeground();
    }

    bool pauseOpen() const { return PUI::of_find_by_name(layer, "csbnode_dialog_pause") != nullptr; }
};

TEST_F(AppDelegateLevelTest, ALevelInPlayIsPausedOnTheReturn) {
    leaveAndReturn();
    EXPECT_TRUE(pauseOpen());
    EXPECT_FALSE(layer->clock_running);
}

TEST_F(AppDelegateLevelTest, AVideoThatPlayedLongerThan30SecondsCountsAsWatchedAndNothingPauses) {
    struct Case {
        double seconds;
        std::int32_t state;
    };
    // The cases lie on either side of the 30 seconds. Rounding the start down can only lengthen
    // the play time, by less than a second: at 1000.5, 31 seconds back is 969.5, stored as 969, so
    // 31.5 have passed, and 10 seconds stay under 11. Neither case crosses the limit.
    for (const Case& c : {Case{10, VIDEO_PLAYING}, Case{31, VIDEO_REWARDED}}) {
        SCOPED_TRACE(c.seconds);
        g->items->video_state = VIDEO_PLAYING;
        g->items->video_start = static_cast<std::int64_t>(std::floor(engine::Clock::now() - c.seconds));
        leaveAndReturn();
        EXPECT_EQ(g->items->video_state, c.state);
        // A video still playing holds the pause back just as a watched one does, so the level goes
        // unpaused into the next case.
        EXPECT_FALSE(pauseOpen());
        EXPECT_TRUE(layer->clock_running);
    }
}

TEST_F(AppDelegateLevelTest, AGiftBoxToolWaitingForItsCellIsNotInterrupted) {
    board().turn.gift_box_pending = true;
    leaveAndReturn();
    EXPECT_FALSE(pauseOpen());
    board().turn.gift_box_pending = false;
    // With the box flag cleared, the failed video alone must hold the pause back.
    g->items->video_state = VIDEO_FAILED;
    leaveAndReturn();
    EXPECT_FALSE(pauseOpen());
}

}  // namespace
