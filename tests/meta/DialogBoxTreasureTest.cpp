/*
 * Drives the three dialogs of the treasure event with clicks and simulated time, against the
 * shared state in g->box_treasure. The offer changes that state by starting the event, while the
 * progress and warning dialogs display it, so a test sets the streak or end time before making
 * them. They end differently: the offer and the progress dialog are gone right after the click,
 * but the warning only reports its buttons and stays until somebody calls of_close.
 */
#include "meta/DialogBoxTreasureShow.h"
#include "meta/DialogBoxTreasureStart.h"
#include "meta/DialogConfirmExitTreasure.h"

#include "common/PUI.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/TestDriver.h"
#include "manager/TovelManager.h"
#include "meta/BoxTreasure.h"

#include "tests/support/ActivityDialogTest.h"
#include "tests/support/DialogRecorder.h"

#include <string>
#include <vector>

namespace {

using engine::TestDriver;

class DialogBoxTreasureTest : public ActivityDialogTest {
protected:
    // An event running for an hour with the streak given.
    static void runEvent(int streak) {
        BoxTreasure& treasure = *g->box_treasure;
        treasure.of_start_event();
        // Written after of_start_event, so whatever that call puts into these two fields is
        // replaced.
        treasure.streak = streak;
        treasure.last_passed = 30 + streak;
    }

    DialogRecorder recorder;
};

TEST_F(DialogBoxTreasureTest, TheOfferStartsTheEventReportsAndLeavesAtOnce) {
    auto* offer = DialogBoxTreasureStart::make(layer, 999, &recorder);
    ASSERT_NE(offer, nullptr);
    TestDriver::step();
    // Showing the offer must not start the event; only the click does.
    EXPECT_FALSE(g->box_treasure->of_is_open());
    ASSERT_TRUE(TestDriver::click(button(offer, "button_start_treasure")));
    EXPECT_TRUE(g->box_treasure->of_is_open());
    EXPECT_EQ(g->box_treasure->end_time, engine::Clock::wholeSeconds() + BoxTreasure::kEventSeconds);
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_TREASURE_START_CLOSED}));
    // No exit animation: gone in the same frame.
    EXPECT_EQ(childOf<DialogBoxTreasureStart>(layer), nullptr);
    EXPECT_EQ(g->open_dialogs, 0);
}

TEST_F(DialogBoxTreasureTest, TheProgressEnablesTheBoxesAheadAndTheStepsReached) {
    // Boxes and steps work in opposite directions: a passed box is disabled, a reached step is
    // enabled. At streak 9, boxes 1 and 2 are off, 3 to 5 on, and steps 1 to 9 on. Box 5 stays
    // enabled even at 15 and beyond, and a streak of 20 simply enables all fifteen steps.
    const struct {
        int streak;
        int first_enabled_box;  // boxes before it are passed
    } cases[] = {{0, 1}, {2, 1}, {3, 2}, {9, 3}, {14, 4}, {15, 5}, {20, 5}};
    for (const auto& c : cases) {
        runEvent(c.streak);
        auto* show = DialogBoxTreasureShow::make(layer, 999, nullptr);
        ASSERT_NE(show, nullptr);
        for (int box = 1; box <= 5; ++box) {
            EXPECT_EQ(button(show, "button_box" + std::to_string(box))->isEnabled(), box >= c.first_enabled_box)
                << "streak " << c.streak << ", box " << box;
        }
        for (int step = 1; step <= 15; ++step) {
            EXPECT_EQ(button(show, "button_step" + std::to_string(step))->isEnabled(), step <= c.streak)
                << "streak " << c.streak << ", step " << step;
        }
        show->of_close();
    }
}

TEST_F(DialogBoxTreasureTest, TheProgressCountsDownEverySecondAndItsButtonsClose) {
    runEvent(1);
    // 3602 seconds read as 1:00:02. Three seconds later 3599 are left, and the hours are dropped
    // from the text: 59:59. The end time is set before make() because the first label is checked
    // before any time passes.
    g->box_treasure->end_time = engine::Clock::wholeSeconds() + 3602;
    auto* show = DialogBoxTreasureShow::make(layer, 999, nullptr);
    EXPECT_EQ(labelText(show, "label_treasure_time_left"), "1:00:02");
    TestDriver::advance(1);
    EXPECT_EQ(labelText(show, "label_treasure_time_left"), "1:00:01");
    TestDriver::advance(2);
    EXPECT_EQ(labelText(show, "label_treasure_time_left"), "59:59");
    ASSERT_TRUE(TestDriver::click(button(show, "button_close")));
    EXPECT_EQ(childOf<DialogBoxTreasureShow>(layer), nullptr);
    // The first click removed the dialog, so the other button needs a new one.
    show = DialogBoxTreasureShow::make(layer, 999, nullptr);
    ASSERT_TRUE(TestDriver::click(button(show, "button_continue")));
    EXPECT_EQ(childOf<DialogBoxTreasureShow>(layer), nullptr);
}

TEST_F(DialogBoxTreasureTest, TheWarningShowsTheBoxReachedAndLeavesClosingToItsListener) {
    for (const int streak : {1, 4, 12}) {
        runEvent(streak);
        // The expected box comes from the event itself, so this checks that picture and stage
        // agree, not which stage a streak belongs to.
        const int stage = g->box_treasure->of_get_stage();
        auto* warning = DialogConfirmExitTreasure::make(layer, 999, &recorder);
        engine::Node* message = PUI::of_find_by_name(warning, "node_message_confirm_treasure");
        for (int box = 1; box <= 5; ++box) {
            EXPECT_EQ(isShown(message, "sp_box" + std::to_string(box)), box == stage) << streak << " " << box;
        }
        warning->of_close();
    }
    // Records without closing anything, so whether the dialog stays open depends on the dialog
    // alone.
    struct Keep : DialogListener {
        std::vector<DialogAction> codes;
        std::vector<DialogPub*> senders;
        void doDialogAction(DialogPub* from, DialogAction action) override {
            codes.push_back(action);
            senders.push_back(from);
        }
    } listener;
    auto* warning = DialogConfirmExitTreasure::make(layer, 999, &listener);
    ASSERT_TRUE(TestDriver::click(button(warning, "button_yes")));
    // This click can only work if "yes" neither removed the dialog nor disabled its buttons.
    ASSERT_TRUE(TestDriver::click(button(warning, "button_no")));
    EXPECT_EQ(listener.codes, (std::vector<DialogAction>{DIALOG_ACTION_CONFIRM_EXIT_YES, DIALOG_ACTION_CONFIRM_EXIT_NO}));
    EXPECT_EQ(listener.senders, (std::vector<DialogPub*>{warning, warning}));
    // Three idle seconds rule out a delayed closing as well.
    TestDriver::advance(3);
    EXPECT_EQ(childOf<DialogConfirmExitTreasure>(layer), warning);
    // Closed by the listener, it plays its exit from frame 115.
    warning->of_close();
    // One frame after of_close the dialog must still be there, playing its exit; within a second
    // it is gone.
    TestDriver::step();
    EXPECT_EQ(childOf<DialogConfirmExitTreasure>(layer), warning);
    TestDriver::advance(1);
    EXPECT_EQ(childOf<DialogConfirmExitTreasure>(layer), nullptr);
}

}  // namespace
