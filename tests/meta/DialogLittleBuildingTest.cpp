/*
 * Checks the snowman building dialog against the task state in g->little_building. The task counts
 * two numbers: progress is what the player has earned and shown is what the dialog has already
 * played. An opening plays one step of the difference, raises shown by one and grants a gift if
 * that step reaches one. The tests therefore set both numbers first, open the dialog, and sample
 * the bar, the snowman and the state at chosen moments of the animation.
 */
#include "meta/DialogLittleBuilding.h"

#include "common/PUI.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/SkeletonAnimation.h"
#include "engine/TestDriver.h"
#include "engine/KeyCode.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/DialogAwardShow.h"
#include "meta/LittleBuilding.h"

#include "tests/support/ActivityDialogTest.h"
#include "tests/support/DialogRecorder.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;

class DialogLittleBuildingTest : public ActivityDialogTest {
protected:
    // A task opened now with the steps counted and shown given.
    static void runTask(std::int64_t progress, std::int64_t shown) {
        // The two counts are written after the task is opened, so whatever opening sets them to
        // cannot replace the test's values.
        LittleBuilding& building = *g->little_building;
        building.of_open_new_task(5);
        building.progress = progress;
        building.shown = shown;
    }
    // The frame the bar shows: its fill grows evenly over 252 frames.
    int barFrame() const {
        engine::Node* fill = PUI::of_find_by_name(dialog, "sp_bar_fill");
        // Rounded, because the scale is a fraction: a fill of 21/252, about 0.0833, gives frame 21
        // even if the product falls just under it.
        return static_cast<int>(std::lround(fill->getScaleX() * 252));
    }
    bool continueEnabled() const { return button(dialog, "button_continue_building")->isEnabled(); }

    DialogRecorder recorder;
    DialogLittleBuilding* dialog = nullptr;
};

TEST_F(DialogLittleBuildingTest, EachOpeningShowsOneCountedStepAndItsReward) {
    runTask(2, 0);
    dialog = DialogLittleBuilding::make(layer, 1001, &recorder);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->snowman->isVisible());
    EXPECT_FALSE(continueEnabled());
    // The step is not counted on opening. After 1 second shown is still 0, after 1.5 seconds the
    // bar is at frame 20, and by 2 seconds shown is 1.
    TestDriver::advance(1);
    EXPECT_EQ(g->little_building->shown, 0);
    TestDriver::advance(0.5);
    EXPECT_EQ(barFrame(), 20);
    TestDriver::advance(0.5);
    EXPECT_EQ(g->little_building->shown, 1);
    EXPECT_TRUE(continueEnabled());
    EXPECT_TRUE(dialog->snowman->isVisible());
    EXPECT_EQ(childOf<DialogAwardShow>(dialog), nullptr);
    EXPECT_TRUE(isShown(dialog, "button_box0"));
    dialog->of_close();

    // The second step reaches the first gift: granted at once, shown in the award dialog.
    const std::int64_t unlimited_before = g->items->unlimited_end;
    // The bar starts from frame 21, where the first step ended, so progress already played is not
    // played again.
    dialog = DialogLittleBuilding::make(layer, 1001, &recorder);
    EXPECT_EQ(barFrame(), 21);
    TestDriver::advance(1.5);
    EXPECT_EQ(barFrame(), 41);
    TestDriver::advance(0.5);
    EXPECT_EQ(g->little_building->shown, 2);
    EXPECT_GT(g->items->unlimited_end, unlimited_before);
    EXPECT_NE(childOf<DialogAwardShow>(dialog), nullptr);
    EXPECT_EQ(dialog->snowman->getCurrentAnimation(), "snowman_stage1");
    // The stage animation plays once with another one queued behind it; the next opening starts
    // directly with status_stage1.
    EXPECT_EQ(dialog->snowman->getQueuedCount(), 1u);
    EXPECT_FALSE(isShown(dialog, "button_box0"));
    EXPECT_TRUE(isShown(dialog, "button_box1"));
    // Nothing more to show: nothing moves and the button stays enabled.
    dialog->of_close();
    // Progress and shown are both 2 now, so the continue button is enabled from the start instead
    // of waiting for a step.
    dialog = DialogLittleBuilding::make(layer, 1001, &recorder);
    EXPECT_TRUE(continueEnabled());
    TestDriver::advance(3);
    EXPECT_EQ(g->little_building->shown, 2);
    EXPECT_EQ(dialog->snowman->getCurrentAnimation(), "status_stage1");
}

TEST_F(DialogLittleBuildingTest, AClosedTaskShowsTheFinishedSnowmanAndContinueOpensANewOne) {
    answerWeekday(3);
    dialog = DialogLittleBuilding::make(layer, 1999, &recorder);
    EXPECT_EQ(dialog->snowman->getCurrentAnimation(), "status_stage6");
    EXPECT_TRUE(dialog->snowman->isVisible());
    EXPECT_EQ(labelText(dialog, "label_time_left"), "24:00:00");
    // One click does two things: it opens the task, stamped with the current second, and reports
    // the close to the listener.
    ASSERT_TRUE(TestDriver::click(button(dialog, "button_continue_building")));
    const LittleBuilding& building = *g->little_building;
    EXPECT_TRUE(building.of_is_open());
    EXPECT_EQ(building.start_time, engine::Clock::wholeSeconds());
    EXPECT_EQ(building.open_level, g->level_list->of_get_last_open_index() + 1);
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_LITTLE_BUILDING_CLOSED}));

    // A running task is not opened again; without a listener nothing is reported.
    dialog = DialogLittleBuilding::make(layer, 1999, nullptr);
    EXPECT_EQ(labelText(dialog, "label_time_left"), "24:00:00");
    TestDriver::advance(1);
    EXPECT_EQ(labelText(dialog, "label_time_left"), "23:59:59");
    TestDriver::key(engine::KeyCode::Back);
    // One second has passed since the task was opened, so a start time one second back proves that
    // the second dialog did not restart it.
    EXPECT_EQ(building.start_time, engine::Clock::wholeSeconds() - 1);
    EXPECT_EQ(recorder.codes.size(), 1u);
}

TEST_F(DialogLittleBuildingTest, ABoxShowsItsMessageAndASecondTapHidesIt) {
    // With no step to show, no gift is reached and the three boxes all stay available for tapping.
    runTask(0, 0);
    dialog = DialogLittleBuilding::make(layer, 1001, nullptr);
    const struct {
        int box;
        // The messages expected after each tap. State carries over from row to row: box 1 opens,
        // closes and opens again, then boxes 2 and 0 each replace the message that was open.
        std::vector<bool> shown;
    } taps[] = {{1, {false, true, false}}, {1, {false, false, false}}, {1, {false, true, false}},
                {2, {false, false, true}}, {0, {true, false, false}}};
    for (const auto& tap : taps) {
        ASSERT_TRUE(TestDriver::click(button(dialog, "button_box" + std::to_string(tap.box))));
        for (int box = 0; box < 3; ++box) {
            EXPECT_EQ(isShown(dialog, "sp_gift_msg" + std::to_string(box)), tap.shown[static_cast<std::size_t>(box)])
                << "after box " << tap.box << ", message " << box;
        }
    }
}

}  // namespace
