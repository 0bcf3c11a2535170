/*
 * Opens the pause dialog over a running level and checks which code its buttons report to the
 * recorder. The dialog has two panels, and pressing home replaces the main one with a panel that
 * asks again; ui_root and csb_path then stand for the new panel. During a treasure streak a
 * separate confirm dialog asks instead and answers through the listener. The sound and music
 * switches act at once on the game state and the saved values and report no code here.
 */
#include "game/DialogPause.h"

#include "common/PF.h"
#include "common/PUI.h"
#include "engine/AudioEngine.h"
#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/KeyCode.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/BoxTreasure.h"
#include "meta/DialogConfirmExitTreasure.h"

#include "tests/support/DialogRecorder.h"
#include "tests/support/LevelSceneTest.h"

#include <vector>

namespace {

using engine::TestDriver;

class DialogPauseTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        // If the level or the dialog is missing, the failed assertion skips the test body, so the
        // tests use dialog without checking it.
        ASSERT_NE(openSample(0), nullptr);
        dialog = DialogPause::make(layer, 10, &recorder);
        ASSERT_NE(dialog, nullptr);
        TestDriver::step();
    }

    // Gives null for a node that is not a Button, so a wrong name shows up in the test that uses
    // it.
    engine::Button* button(const std::string& name) const {
        return dynamic_cast<engine::Button*>(PUI::of_find_by_name(dialog, name));
    }

    DialogRecorder recorder;
    DialogPause* dialog = nullptr;
};

TEST_F(DialogPauseTest, ItsButtonsResumeOrAskBeforeLeaving) {
    // Opening the dialog is what pauses: the count is 1 before a button is pressed.
    EXPECT_EQ(g->pause_count, 1);
    EXPECT_EQ(PUI::of_find_by_name(dialog, "csbnode_dialog_pause"), dialog->ui_root);
    // The main panel's retry button resumes; leaving is asked for again.
    ASSERT_TRUE(TestDriver::click(button("button_retry")));
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_RESUME}));
}

TEST_F(DialogPauseTest, TheBackKeyResumes) {
    TestDriver::key(engine::KeyCode::Back);
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_RESUME}));
}

TEST_F(DialogPauseTest, TheAskPanelLeavesForHomeOrRetryOrResumes) {
    // Home is pressed first in all three cases, so the code comes from the button of the ask panel
    // and not from pending_choice. The same "button_retry" that resumes on the main panel asks for
    // a new try here.
    const struct {
        const char* button;
        DialogAction code;
        bool unlimited_lives;
        const char* life;  // what leaving costs
    } cases[] = {{"button_home", DIALOG_ACTION_PAUSE_HOME, false, "-1"},
                 {"button_retry", DIALOG_ACTION_PAUSE_RETRY, true, "T"},
                 {"button_close", DIALOG_ACTION_RESUME, false, "-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        recorder.codes.clear();
        // An end one hour ahead makes lives unlimited and the cost reads "T"; an end of 0 means
        // they are not, and it reads "-1".
        g->items->unlimited_end = c.unlimited_lives ? engine::Clock::wholeSeconds() + 3600 : 0;
        DialogPause* paused = DialogPause::make(layer, 10, &recorder);
        ASSERT_TRUE(TestDriver::click(PUI::of_find_by_name(paused, "button_home")));
        EXPECT_EQ(paused->pending_choice, "home");
        EXPECT_FALSE(PUI::of_find_by_name(paused, "csbnode_dialog_pause")->isVisible());
        // Read only after the click, which put the ask panel in place. The main panel is hidden
        // but still in the tree, so the buttons are looked up from here and not from the dialog.
        engine::Node* ask = paused->ui_root;
        EXPECT_EQ(paused->csb_path, DialogPause::kAskLayout);
        EXPECT_EQ(dynamic_cast<engine::BitmapLabel*>(PUI::of_find_by_name(ask, "label_life_count_number"))->getString(),
                  c.life);
        ASSERT_TRUE(TestDriver::click(PUI::of_find_by_name(ask, c.button)));
        EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{c.code}));
    }
}

TEST_F(DialogPauseTest, WhileATreasureStreakRunsHomeAsksTheTreasureQuestion) {
    BoxTreasure& treasure = *g->box_treasure;
    // Puts the present time 10 s into the event, so that with the streak the question is due.
    treasure.start_time = engine::Clock::wholeSeconds() - 10;
    treasure.end_time = treasure.start_time + BoxTreasure::kEventSeconds;
    treasure.streak = 3;
    const struct {
        DialogAction answer;
        DialogAction code;
    } cases[] = {{DIALOG_ACTION_CONFIRM_EXIT_NO, DIALOG_ACTION_RESUME},
                 {DIALOG_ACTION_CONFIRM_EXIT_YES, DIALOG_ACTION_PAUSE_HOME}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        recorder.codes.clear();
        DialogPause* paused = DialogPause::make(layer, 10, &recorder);
        ASSERT_TRUE(TestDriver::click(PUI::of_find_by_name(paused, "button_home")));
        EXPECT_EQ(paused->csb_path, DialogPause::kLayout);  // no ask panel
        auto* confirm = childOf<DialogConfirmExitTreasure>(paused);
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->getLocalZOrder(), 999);
        ASSERT_NE(confirm->listener, nullptr);
        // Kept alive past its exit, since its parent is read after it has left the dialog.
        confirm->retain();
        confirm->listener->doDialogAction(confirm, c.answer);
        TestDriver::advance(2);  // the confirm's exit animation
        EXPECT_EQ(confirm->getParent(), nullptr);
        confirm->release();
        EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{c.code}));
    }
}

TEST_F(DialogPauseTest, TheSwitchesFlipAndAreSaved) {
    // A switch is a pair of buttons, one shown while it is on and the one ending in 2 while it is
    // off. The checks below need both switches on at the start.
    ASSERT_TRUE(g->sound_on && g->music_on);
    EXPECT_TRUE(button("button_sound")->isVisible());
    EXPECT_FALSE(button("button_sound2")->isVisible());
    ASSERT_TRUE(TestDriver::click(button("button_sound")));
    EXPECT_FALSE(g->sound_on);
    EXPECT_EQ(PF::read_string("ib_sound"), "false");
    EXPECT_FALSE(button("button_sound")->isVisible());
    EXPECT_TRUE(button("button_sound2")->isVisible());
    ASSERT_TRUE(TestDriver::click(button("button_music")));
    EXPECT_FALSE(g->music_on);
    EXPECT_EQ(PF::read_string("ib_music"), "false");
    // Forgets the calls made so far, so that the first event read below comes from switching the
    // music on again.
    engine::AudioEngine::instance().clear();
    ASSERT_TRUE(TestDriver::click(button("button_music2")));
    EXPECT_EQ(PF::read_string("ib_music"), "true");
    EXPECT_TRUE(button("button_music")->isVisible());
    // The in-level music starts again from its beginning, looping.
    const auto& calls = engine::AudioEngine::instance().events();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().call, engine::AudioCall::PlayMusic);
    EXPECT_EQ(calls.front().path, g->of_get_music_gaming());
    EXPECT_TRUE(calls.front().loop);
    EXPECT_EQ(engine::AudioEngine::instance().musicPath(), g->of_get_music_gaming());
}

}  // namespace
