/*
 * Opens the race invitation twice, closing it with its button and then with the back key, and
 * expects the same result from both. Either way the competition starts at the player's current
 * level, one close code reaches the recorder, and the dialog stays in the layer with its button
 * disabled until the exit has played.
 */
#include "meta/DialogRankStart.h"

#include "engine/Button.h"
#include "engine/KeyCode.h"
#include "engine/TestDriver.h"
#include "manager/TovelManager.h"
#include "meta/Competition.h"

#include "tests/support/ActivityDialogTest.h"
#include "tests/support/DialogRecorder.h"

#include <vector>

namespace {

using engine::TestDriver;

class DialogRankStartTest : public ActivityDialogTest {
protected:
    DialogRecorder recorder;
};

TEST_F(DialogRankStartTest, ItsButtonOrTheBackKeyStartsTheRaceReportsAndPlaysItsExit) {
    for (const bool by_key : {false, true}) {
        // Both passes share one fixture, so the state left by the first has to be cleared.
        // Otherwise the back key pass would find a race already running and a code already
        // recorded.
        g->competition->running = 0;
        g->competition->next_start_time = 0;
        g->level = 60;
        recorder.codes.clear();
        auto* invite = DialogRankStart::make(layer, 1999, &recorder);
        TestDriver::advance(1);
        if (by_key) {
            TestDriver::key(engine::KeyCode::Back);
        } else {
            ASSERT_TRUE(TestDriver::click(button(invite, "button_continue")));
        }
        EXPECT_EQ(g->competition->running, 1) << by_key;
        EXPECT_EQ(g->competition->start_level, 60);
        EXPECT_EQ(g->competition->rivals.size(), static_cast<std::size_t>(Competition::kRivalCount));
        EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_RANK_START_CLOSED}));
        // The exit runs from frame 50 to the layout's end, then the dialog goes.
        EXPECT_EQ(childOf<DialogRankStart>(layer), invite);
        EXPECT_FALSE(button(invite, "button_continue")->isEnabled());
        TestDriver::advance(1);
        EXPECT_EQ(childOf<DialogRankStart>(layer), nullptr);
    }
}

}  // namespace
