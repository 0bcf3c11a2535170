#include "game/DialogContinue.h"

#include "common/PUI.h"
#include "engine/Button.h"
#include "engine/KeyCode.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "manager/TovelManager.h"

#include "tests/support/DialogRecorder.h"
#include "tests/support/LevelSceneTest.h"

#include <vector>

namespace {

using engine::TestDriver;

using DialogContinueTest = LevelSceneTest;

TEST_F(DialogContinueTest, ItShowsTheFailReasonAndReportsTheDecline) {
    ASSERT_NE(openSample(0), nullptr);
    const struct {
        const char* reason;
        const char* title;
    } cases[] = {{"fail_moves_out", "sp_title_outmove"},
                 {"fail_time_out", "sp_title_outtime"},
                 {"fail_bug_escape", "sp_title_bug_escape"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        DialogRecorder recorder;
        g->hand_over = c.reason;
        DialogContinue* dialog = DialogContinue::make(layer, 998, &recorder);
        ASSERT_NE(dialog, nullptr);
        TestDriver::step();
        EXPECT_EQ(dialog->fail_reason, c.reason);
        ASSERT_NE(PUI::of_find_by_name(dialog, "dialog_continue_csb"), nullptr);
        for (const char* title : {"sp_title_outmove", "sp_title_outtime", "sp_title_bug_escape"}) {
            EXPECT_EQ(PUI::of_find_by_name(dialog, title)->isVisible(), std::string(title) == c.title) << title;
        }
        EXPECT_FALSE(PUI::of_find_by_name(dialog, "button_goon_video")->isVisible());
        // The back key presses the close button: the player gives up. The listener's close removes the
        // dialog at once; it is kept here only to be looked at.
        dialog->retain();
        TestDriver::key(engine::KeyCode::Back);
        EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_CONTINUE_DECLINED}));
        EXPECT_TRUE(dialog->busy);
        EXPECT_EQ(dialog->getParent(), nullptr);
        dialog->release();
    }
}

}  // namespace
