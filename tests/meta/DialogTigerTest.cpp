/*
 * Tests the prize wheel from the draw to the award. Opening the dialog draws a slot by weight from
 * rand(), and a free spin becomes available once 300 seconds have passed since the last one.
 * Pressing the free button asks for a video; when it is rewarded, or stays silent for 30 seconds,
 * the wheel turns to the drawn slot and an award dialog opens with that prize. The tests therefore
 * set the last spin time and the video outcome first and then move the engine clock through the
 * wait and the turn.
 */
#include "meta/DialogTiger.h"

#include "engine/Clock.h"
#include "engine/JniHelper.h"
#include "manager/VideoState.h"
#include "meta/DialogAwardShow.h"
#include "platform/JavaPlugin.h"

#include "tests/meta/ShopDialogTest.h"
#include "tests/support/DialogRecorder.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using platform::VideoOutcome;

// The slot that a draw of rand() gives: 20 entries of slot 0, 50 of slot 1, and so on.
int slotOf(int draw) {
    const int weights[] = {20, 50, 100, 100, 30, 100, 100, 100};
    int r = draw % 600;
    // Each weight passed is subtracted until the rest fits into a slot. A draw of 299 becomes 279,
    // 229, 129 and 29 after slots 0 to 3, and 29 is below 30, so the slot is 4.
    for (int k = 0; k < 8; ++k) {
        if (r < weights[k]) {
            return k;
        }
        r -= weights[k];
    }
    // The weights add up to 600, so a remainder from 0 to 599 has found its slot before this
    // point.
    return -1;
}

class DialogTigerTest : public ShopDialogTest {
protected:
    DialogTiger* open() { return DialogTiger::make(layer, 999, &recorder); }
    static void lastSpinAgo(long long seconds) {
        // Relative to the engine clock, so it has to run before the dialog opens and reads the
        // remaining wait.
        g->items->last_free_spin = engine::Clock::wholeSeconds() - seconds;
    }

    DialogRecorder recorder;
};

TEST_F(DialogTigerTest, ThePrizeTableHasEightSlotsOfFortyFiveDegrees) {
    DialogTiger* tiger = open();
    ASSERT_EQ(tiger->prizes.size(), 8u);
    const char* awards[] = {"coin_big,800", "hammer,1", "coin_normal,200", "beforesame,1",
                            "coin_little,100", "beforebombbomb,1", "beforelineline,1", "life_unlimited,1"};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(tiger->prizes[k].award, awards[k]);
        // Slots are centred on multiples of 45 degrees, so slot 0 reaches from -22.5 to 22.5 and
        // slot 1 begins where it ends.
        EXPECT_FLOAT_EQ(tiger->prizes[k].start_angle, 45.0f * k - 22.5f);
        EXPECT_FLOAT_EQ(tiger->prizes[k].end_angle, 45.0f * k + 22.5f);
    }
}

TEST_F(DialogTigerTest, TheDrawIsWeightedOverRand) {
    // Each draw is the slot of rand() modulo 600.
    for (const unsigned seed : {1u, 7u, 2026u}) {
        std::srand(seed);
        const int draw = std::rand();
        // Seeding again lets the dialog draw the same number that was just read. This holds only
        // while the prize draw is the first use of rand() during opening.
        std::srand(seed);
        DialogTiger* tiger = open();
        EXPECT_EQ(tiger->selected, slotOf(draw)) << seed;
        EXPECT_EQ(slotOf(0), 0);
        EXPECT_EQ(slotOf(19), 0);
        EXPECT_EQ(slotOf(20), 1);
        EXPECT_EQ(slotOf(299), 4);
        EXPECT_EQ(slotOf(599), 7);
    }
    // Ten thousand draws land within 3 % of the weights.
    std::srand(25);
    DialogTiger* tiger = open();
    std::vector<int> counts(8, 0);
    for (int k = 0; k < 10000; ++k) {
        tiger->of_pick_prize();
        ++counts[static_cast<std::size_t>(tiger->selected)];
    }
    for (int k = 0; k < 8; ++k) {
        const double expected = static_cast<double>(tiger->prizes[k].weight) / 600;
        // The fixed 0.005 gives the rare slots room for chance. Slot 0 expects 20 / 600 = 0.0333,
        // of which 3 % is only 0.001, so its tolerance is about 0.006.
        EXPECT_NEAR(counts[k] / 10000.0, expected, expected * 0.03 + 0.005) << k;
    }
}

TEST_F(DialogTigerTest, TheFreeSpinComesAfterThreeHundredSeconds) {
    const struct {
        long long ago;
        bool free;
        // The label shows 300 minus the seconds passed, so 299 leaves "0:01". The button is
        // already free at exactly 300, where the label still reads "0:00"; one second later it
        // turns to "R".
        const char* label;
    } cases[] = {{299, false, "0:01"}, {300, true, "0:00"}, {301, true, "R"}, {0, false, "5:00"}};
    for (const auto& c : cases) {
        lastSpinAgo(c.ago);
        DialogTiger* tiger = open();
        EXPECT_EQ(isShown(tiger, "button_free"), c.free) << c.ago;
        EXPECT_EQ(button(tiger, "button_free")->isEnabled(), c.free) << c.ago;
        EXPECT_EQ(isShown(tiger, "sp_time_frame"), !c.free) << c.ago;
        EXPECT_EQ(labelText(tiger, "label_time_left_spin"), c.label) << c.ago;
        tiger->removeFromParent();
    }
    // The next refresh shows the button when the wait runs out.
    lastSpinAgo(299);
    DialogTiger* tiger = open();
    EXPECT_FALSE(isShown(tiger, "button_free"));
    // One second of the wait is left, and the extra 0.05 lets the refresh after it happen.
    TestDriver::advance(1.05);
    EXPECT_TRUE(isShown(tiger, "button_free"));
}

TEST_F(DialogTigerTest, ALastSpinInTheFutureIsTakenAsNow) {
    // The clock was set back an hour.
    g->items->last_free_spin = engine::Clock::wholeSeconds() + 3600;
    DialogTiger* tiger = open();
    EXPECT_FALSE(isShown(tiger, "button_free"));
    EXPECT_EQ(labelText(tiger, "label_time_left_spin"), "5:00");
    // Opening the dialog rewrites the stored time to now. Left as it was, the wait would have been
    // 3600 + 300 seconds.
    EXPECT_EQ(g->items->last_free_spin, engine::Clock::wholeSeconds());
    TestDriver::advance(300.5);
    EXPECT_TRUE(isShown(tiger, "button_free"));
}

TEST_F(DialogTigerTest, AWatchedVideoSpinsTheWheelOntoTheDrawnSlotAndGrantsItsPrize) {
    java().setVideoOutcome(VideoOutcome::Watched);
    lastSpinAgo(1000);
    std::srand(3);
    DialogTiger* tiger = open();
    const std::int64_t selected = tiger->selected;
    // Starts the wheel more than two turns round, to show that the final angle does not build on
    // the old one.
    tiger->wheel->setRotation(730.7f);
    ASSERT_TRUE(press(tiger, "button_free"));
    EXPECT_TRUE(tiger->spinning);
    EXPECT_FALSE(isShown(tiger, "button_free"));
    TestDriver::advance(0.2);
    // Close and the back key wait for the spin.
    press(tiger, "button_close");
    TestDriver::key(engine::KeyCode::Back);
    EXPECT_EQ(childOf<DialogTiger>(layer), tiger);
    EXPECT_TRUE(recorder.codes.empty());
    TestDriver::advance(6.1);
    // 4680 is 13 full turns, and going back 45 degrees per slot brings the drawn slot to the stop.
    EXPECT_FLOAT_EQ(tiger->wheel->getRotation(), 4680.0f - 45.0f * static_cast<float>(selected));
    EXPECT_FALSE(tiger->spinning);
    auto* award = childOf<DialogAwardShow>(tiger);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->award_text, tiger->prizes[static_cast<std::size_t>(selected)].award);
    // The wait restarts when the spin ends. A time taken at the press would be about six seconds
    // behind the clock by now.
    EXPECT_EQ(g->items->last_free_spin, engine::Clock::wholeSeconds());
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_TIGER_CLOSED}));
    EXPECT_FALSE(isShown(tiger, "button_free"));
    EXPECT_TRUE(isShown(tiger, "sp_time_frame"));
}

TEST_F(DialogTigerTest, AWheelStopsAtTheSameAngleFromAnyRotation) {
    java().setVideoOutcome(VideoOutcome::Watched);
    for (const float start : {730.7f, -370.2f, 0.0f}) {
        lastSpinAgo(1000);
        DialogTiger* tiger = open();
        // Replaces the slot drawn at opening. The spin uses whatever is selected when it runs, so
        // the stop is 4680 - 3 * 45 = 4545.
        tiger->selected = 3;
        tiger->wheel->setRotation(start);
        ASSERT_TRUE(press(tiger, "button_free"));
        TestDriver::advance(6.5);
        EXPECT_FLOAT_EQ(tiger->wheel->getRotation(), 4545.0f) << start;
        tiger->removeFromParent();
    }
}

TEST_F(DialogTigerTest, AJavaSideThatAnswersInsideThePlayCallStillSpins) {
    // The manager marks the video as playing before the call, so an answer during the call is kept.
    engine::JniHelper::instance().registerStaticMethod(
        platform::kVornePubClassPath, "of_vedio_play", "(Ljava/lang/String;J)V", [](const engine::JniArguments&) {
            g->items->of_buy_succ("VIDEO_PLAY_SUCC");
            return engine::JniValue();
        });
    // No video outcome is set in this test, so a video has to be declared playable here; otherwise
    // the press would end in the toast.
    engine::JniHelper::instance().registerStaticMethod(platform::kVornePubClassPath, "of_vedio_can_play",
                                                       "(Ljava/lang/String;J)J", [](const engine::JniArguments&) {
                                                           return engine::JniValue(std::int64_t{1});
                                                       });
    lastSpinAgo(1000);
    DialogTiger* tiger = open();
    ASSERT_TRUE(press(tiger, "button_free"));
    EXPECT_EQ(g->items->video_state, VIDEO_REWARDED);
    TestDriver::advance(6.2);
    EXPECT_NE(childOf<DialogAwardShow>(tiger), nullptr);
}

TEST_F(DialogTigerTest, NoVideoShowsTheToastAndAFailedVideoGrantsNothing) {
    lastSpinAgo(1000);
    DialogTiger* tiger = open();
    ASSERT_TRUE(press(tiger, "button_free"));
    EXPECT_FALSE(tiger->spinning);
    ASSERT_FALSE(java().toasts().empty());
    EXPECT_EQ(java().toasts().back(), DialogTiger::kNoVideoToast);

    java().setVideoOutcome(VideoOutcome::Failed);
    // Read before the failed video, to show that a failure does not restart the wait and the
    // button can come back at once.
    const std::int64_t last = g->items->last_free_spin;
    ASSERT_TRUE(press(tiger, "button_free"));
    EXPECT_TRUE(tiger->spinning);
    TestDriver::advance(1.1);
    EXPECT_FALSE(tiger->spinning);
    EXPECT_TRUE(isShown(tiger, "button_free"));
    EXPECT_EQ(childOf<DialogAwardShow>(tiger), nullptr);
    EXPECT_EQ(g->items->last_free_spin, last);
    // A video that never answers counts after 30 s.
    java().setVideoOutcome(VideoOutcome::Watched);
    // The outcome set above keeps a video on offer, while this play method never reports back.
    engine::JniHelper::instance().registerStaticMethod(platform::kVornePubClassPath, "of_vedio_play",
                                                       "(Ljava/lang/String;J)V",
                                                       [](const engine::JniArguments&) { return engine::JniValue(); });
    ASSERT_TRUE(press(tiger, "button_free"));
    TestDriver::advance(30.5);
    // The flag covers both the wait for the video and the turn. By now the 30 seconds are over and
    // the wheel is moving, and the next seven seconds outlast its turn of about six.
    EXPECT_TRUE(tiger->spinning);
    TestDriver::advance(7);
    EXPECT_NE(childOf<DialogAwardShow>(tiger), nullptr);
}

TEST_F(DialogTigerTest, CloseReportsAndLeavesTheOpenDialogCountAsItWas) {
    const int open_before = g->open_dialogs;
    DialogTiger* tiger = open();
    EXPECT_EQ(PUI::of_find_by_name(tiger, DialogTiger::kRootName), tiger->ui_root);
    TestDriver::key(engine::KeyCode::Back);
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_TIGER_CLOSED}));
    TestDriver::advance(1);
    EXPECT_EQ(childOf<DialogTiger>(layer), nullptr);
    EXPECT_EQ(g->open_dialogs, open_before);
}

}  // namespace
