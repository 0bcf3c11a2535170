#include "game/DialogPause.h"

#include "common/PF.h"
#include "common/PUI.h"
#include "engine/AudioEngine.h"
#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "manager/TovelManager.h"

#include "tests/support/DialogRecorder.h"
#include "tests/support/LevelSceneTest.h"

#include <vector>

namespace {

using engine::TestDriver;

class DialogPauseTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        ASSERT_NE(openSample(0), nullptr);
        dialog = DialogPause::make(layer, 10, &recorder);
        ASSERT_NE(dialog, nullptr);
        TestDriver::step();
    }

    engine::Button* button(const std::string& name) const {
        return dynamic_cast<engine::Button*>(PUI::of_find_by_name(dialog, name));
    }

    DialogRecorder recorder;
    DialogPause* dialog = nullptr;
};

TEST_F(DialogPauseTest, ItsButtonsResumeOrAskBeforeLeaving) {
    EXPECT_EQ(g->pause_count, 1);
    EXPECT_EQ(PUI::of_find_by_name(dialog, "csbnode_dialog_pause"), dialog->ui_root);
    // The main panel's retry button resumes; leaving is asked for again.
    ASSERT_TRUE(TestDriver::click(button("button_retry")));
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_RESUME}));
}

TEST_F(DialogPauseTest, TheAskPanelLeavesForHomeOrRetry) {
    ASSERT_TRUE(TestDriver::click(button("button_home")));
    EXPECT_EQ(dialog->pending_choice, "home");
    EXPECT_FALSE(PUI::of_find_by_name(dialog, "csbnode_dialog_pause")->isVisible());
    engine::Node* ask = dialog->ui_root;
    EXPECT_EQ(dialog->csb_path, DialogPause::kAskLayout);
    EXPECT_EQ(dynamic_cast<engine::BitmapLabel*>(PUI::of_find_by_name(ask, "label_life_count_number"))->getString(),
              "-1");
    auto* home = dynamic_cast<engine::Button*>(PUI::of_find_by_name(ask, "button_home"));
    ASSERT_TRUE(TestDriver::click(home));
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_PAUSE_HOME}));
}

TEST_F(DialogPauseTest, TheSwitchesFlipAndAreSaved) {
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
    ASSERT_TRUE(TestDriver::click(button("button_music2")));
    EXPECT_EQ(engine::AudioEngine::instance().musicPath(), g->of_get_music_gaming());
    EXPECT_EQ(PF::read_string("ib_music"), "true");
}

}  // namespace
