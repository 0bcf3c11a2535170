/*
 * Drives the dialog offered after a lost level, from its opening to the answer it reports. The
 * fail reason goes in through g->hand_over, the buttons are pressed by name, and the answer
 * arrives as a code in the recorder. Beside the codes the tests read the coins, the flags kept by
 * PF and the event texts that the desktop Java side collects. The busy flag is up once an answer
 * is on its way and down while the dialog can still be used. The dialog is retained by open, so a
 * test releases it after its last look.
 */
#include "game/DialogContinue.h"

#include "common/PF.h"
#include "common/PUI.h"
#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/KeyCode.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/BoxTreasure.h"
#include "meta/DialogAwardShow.h"
#include "meta/DialogBuyCoins.h"
#include "meta/DialogConfirmExitTreasure.h"
#include "platform/DesktopVornePub.h"

#include "tests/support/DesktopJavaSide.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/LevelSceneTest.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using platform::VideoOutcome;
using Codes = std::vector<DialogAction>;

class DialogContinueTest : public LevelSceneTest {
protected:
    // The Java side comes after the base's set-up and goes before its tear-down. A failed
    // assertion here skips the test body, so the tests can count on an open level.
    void SetUp() override {
        LevelSceneTest::SetUp();
        java_side = std::make_unique<DesktopJavaSide>();
        ASSERT_NE(openSample(0), nullptr);
    }
    void TearDown() override {
        java_side.reset();
        LevelSceneTest::TearDown();
    }

    DialogContinue* open(const std::string& reason = "fail_moves_out") {
        // The reason has to be in place before make, since the dialog takes it from there into
        // fail_reason.
        g->hand_over = reason;
        dialog = DialogContinue::make(layer, 998, &recorder);
        // Not an ASSERT, which works only in functions that return void.
        EXPECT_NE(dialog, nullptr);
        TestDriver::step();
        // The recorder's close removes the dialog at once; it is kept here to be looked at.
        dialog->retain();
        return dialog;
    }

    bool press(const std::string& button) const {
        return TestDriver::click(PUI::of_find_by_name(dialog, button));
    }

    std::string label(const std::string& name) const {
        // The name must belong to a BitmapLabel in the dialog, since the result of the cast is
        // used directly.
        return dynamic_cast<engine::BitmapLabel*>(PUI::of_find_by_name(dialog, name))->getString();
    }

    // The event texts sent so far that carry the line.
    static int eventsWith(const std::string& line) {
        int count = 0;
        for (const std::string& text : DesktopJavaSide::java().trackEvents()) {
            // The line break is part of the search, so "tool_name=goon_coin" does not match a
            // longer name that begins the same way. A text counts once, however often it has the
            // line.
            count += text.find(line + "\r\n") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<DesktopJavaSide> java_side;
    DialogRecorder recorder;
    DialogContinue* dialog = nullptr;
};

TEST_F(DialogContinueTest, ItShowsTheFailReasonAndReportsTheDecline) {
    const struct {
        const char* reason;
        const char* title;
        const char* offer;
    } cases[] = {{"fail_moves_out", "sp_title_outmove", "sp_coin_5m"},
                 {"fail_time_out", "sp_title_outtime", "sp_coin_20s"},
                 {"fail_bug_escape", "sp_title_bug_escape", "sp_coin_killbug"}};
    // The event texts add up over the loop, so the count expected after an opening is 1, then 2,
    // then 3.
    int opened = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        recorder.codes.clear();
        open(c.reason);
        ++opened;
        EXPECT_EQ(dialog->fail_reason, c.reason);
        ASSERT_NE(PUI::of_find_by_name(dialog, DialogContinue::kRootName), nullptr);
        for (const auto& other : cases) {
            // This compares pointers, not characters. It works because both loops walk the same
            // array, where a title equals only itself.
            EXPECT_EQ(PUI::of_find_by_name(dialog, other.title)->isVisible(), other.title == c.title) << other.title;
            EXPECT_EQ(PUI::of_find_by_name(dialog, other.offer)->isVisible(), other.offer == c.offer) << other.offer;
        }
        EXPECT_FALSE(PUI::of_find_by_name(dialog, "button_goon_video")->isVisible());
        EXPECT_TRUE(PUI::of_find_by_name(dialog, "button_goon_coin")->isVisible());
        EXPECT_EQ(eventsWith("u_function=n_event_goon_dialog"), opened);
        // The back key presses the close button: the player gives up, and the dialog goes at once.
        TestDriver::key(engine::KeyCode::Back);
        EXPECT_EQ(recorder.codes, Codes{DIALOG_ACTION_CONTINUE_DECLINED});
        EXPECT_TRUE(dialog->busy);
        EXPECT_EQ(dialog->getParent(), nullptr);
        dialog->release();
    }
}

TEST_F(DialogContinueTest, ThePricesFollowTheFlagFilesAndTheContinuesOfTheLevel) {
    const struct {
        bool continued_before, skipped_before;
        int continues;
        const char* continue_price;
        const char* skip_price;
        bool bomb;
    } cases[] = {
        {false, false, 1, "600", "1500", false},  // first loss ever
        {true, true, 1, "900", "1800", false},
        {true, false, 1, "900", "1500", false},
        {false, true, 1, "600", "1800", false},
        {false, false, 2, "1200", "2400", true},  // the second continue in the level
        {true, true, 3, "1500", "3000", true},
        {false, false, 6, "1500", "3000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.continues) + (c.continued_before ? " continued" : "") +
                     (c.skipped_before ? " skipped" : ""));
        // Both flags are written for each case, also as empty text, so that none is left over from
        // the case before.
        PF::write_string(DialogContinue::kContinuedKey, c.continued_before ? "true" : "");
        PF::write_string(DialogContinue::kSkippedKey, c.skipped_before ? "true" : "");
        g->continues_used = c.continues;
        open();
        EXPECT_EQ(label("label_continue_price"), c.continue_price);
        EXPECT_EQ(label("label_jump_price"), c.skip_price);
        EXPECT_EQ(dialog->gift, c.bomb ? "goon_bomb" : "");
        EXPECT_EQ(PUI::of_find_by_name(dialog, "goon_bomb_gift")->isVisible(), c.bomb);
        dialog->of_close();
        dialog->release();
    }
}

TEST_F(DialogContinueTest, AContinueForCoinsIsReportedAndPaidHalfASecondAfterTheTap) {
    g->continues_used = 2;
    g->items->coins = 2000;
    open();
    ASSERT_TRUE(press("button_goon_coin"));
    EXPECT_TRUE(dialog->busy);
    // The wait is counted up at the tap and is back at 0 when the continue is paid.
    EXPECT_EQ(g->items->continue_wait, 1);
    TestDriver::advance(0.4);
    // Neither a late close tap nor the back key can give the paid continue up now.
    press("button_close");
    TestDriver::key(engine::KeyCode::Back);
    press("button_jump");
    EXPECT_TRUE(recorder.codes.empty());
    EXPECT_EQ(g->items->coins, 2000);
    // 0.4 + 0.15 = 0.55 s is past the half second. The second continue costs 1200, so 800 coins
    // are left, and its bomb is handed over by name.
    TestDriver::advance(0.15);
    EXPECT_EQ(recorder.codes, Codes{DIALOG_ACTION_CONTINUED});
    EXPECT_EQ(g->items->coins, 2000 - 1200);
    EXPECT_EQ(g->items->continue_wait, 0);
    EXPECT_EQ(g->hand_over, "goon_bomb");
    EXPECT_EQ(PF::read_string(DialogContinue::kContinuedKey), "true");
    EXPECT_EQ(eventsWith("u_event=money1_use"), 1);
    EXPECT_EQ(eventsWith("tool_name=goon_coin"), 2);  // the coins spent and the tool used
    EXPECT_EQ(eventsWith("u_function=n_event_goon_coin_click"), 1);
    dialog->release();
}

TEST_F(DialogContinueTest, TooFewCoinsOpenTheShopInsideTheDialogAndThePriceCanBePaidAfter) {
    // Less than either price, 600 and 1500, so both buttons lead to the shop.
    g->items->coins = 100;
    open();
    for (const char* button : {"button_goon_coin", "button_jump"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(press(button));
        auto* shop = childOf<DialogBuyCoins>(dialog);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->getLocalZOrder(), 9);
        // The shop reports to nobody, yet busy has to be down once it is closed, or the next
        // button and the later payment would not be taken.
        EXPECT_EQ(shop->listener, nullptr);
        shop->of_close();
        EXPECT_FALSE(dialog->busy);
        EXPECT_EQ(g->items->coins, 100);
    }
    EXPECT_TRUE(recorder.codes.empty());
    // Exactly the price is enough and leaves 0.
    g->items->coins = 600;  // bought meanwhile
    ASSERT_TRUE(press("button_goon_coin"));
    TestDriver::advance(0.6);
    EXPECT_EQ(recorder.codes, Codes{DIALOG_ACTION_CONTINUED});
    EXPECT_EQ(g->items->coins, 0);
    dialog->release();
}

TEST_F(DialogContinueTest, ASkipForCoinsIsPaidAndReportedAtOnce) {
    g->items->coins = 1600;
    open();
    ASSERT_TRUE(press("button_jump"));
    // No time is advanced before this, unlike for a continue: 1600 - 1500 = 100 is already paid.
    // As with the continue, two texts name the tool.
    EXPECT_EQ(recorder.codes, Codes{DIALOG_ACTION_LEVEL_SKIPPED});
    EXPECT_EQ(g->items->coins, 100);
    EXPECT_TRUE(dialog->busy);
    EXPECT_EQ(PF::read_string(DialogContinue::kSkippedKey), "true");
    EXPECT_EQ(eventsWith("tool_name=goon_jump"), 2);
    dialog->release();
}

TEST_F(DialogContinueTest, AWatchedVideoGivesOneHundredCoinsOnce) {
    // Set before open, because the dialog decides at its opening whether to show the button.
    DesktopJavaSide::java().setVideoOutcome(VideoOutcome::Watched);
    const std::int64_t coins = g->items->coins;
    open();
    ASSERT_TRUE(PUI::of_find_by_name(dialog, "button_freecoins")->isVisible());
    ASSERT_TRUE(press("button_freecoins"));
    // The button goes at the press, before the coins arrive, so a second press cannot ask for a
    // second gift.
    EXPECT_FALSE(PUI::of_find_by_name(dialog, "button_freecoins")->isVisible());
    TestDriver::advance(1);
    EXPECT_EQ(g->items->coins, coins + 100);
    auto* award = childOf<DialogAwardShow>(dialog);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->award_text, "coin_big,100");
    EXPECT_EQ(award->getLocalZOrder(), 999);
    EXPECT_EQ(award->listener, nullptr);
    // Long enough for a late answer or timer to show itself; the balance must not grow again.
    TestDriver::advance(40);
    EXPECT_EQ(g->items->coins, coins + 100);
    EXPECT_FALSE(dialog->busy);  // the dialog stays usable
    EXPECT_TRUE(recorder.codes.empty());
    dialog->release();
}

TEST_F(DialogContinueTest, WithoutAWatchedVideoNoCoinsAreGiven) {
    for (const VideoOutcome outcome : {VideoOutcome::Failed, VideoOutcome::None}) {
        DesktopJavaSide::java().setVideoOutcome(outcome);
        const std::int64_t coins = g->items->coins;
        open();
        // Offered only when a video can play.
        EXPECT_EQ(PUI::of_find_by_name(dialog, "button_freecoins")->isVisible(), outcome == VideoOutcome::Failed);
        // Called directly, because with None there is no visible button to press. Both outcomes
        // must end without coins and with the button hidden.
        dialog->on_freecoins();
        TestDriver::advance(1);
        EXPECT_EQ(g->items->coins, coins);
        EXPECT_FALSE(PUI::of_find_by_name(dialog, "button_freecoins")->isVisible());
        dialog->of_close();
        dialog->release();
    }
}

TEST_F(DialogContinueTest, WhileATreasureStreakRunsTheCloseButtonAsksFirst) {
    BoxTreasure& treasure = *g->box_treasure;
    // The event began 10 s ago and has the rest of its time to run. Together with a streak of 1
    // this gives a stage above 0, which the assertion makes sure of before the dialog opens.
    treasure.start_time = engine::Clock::wholeSeconds() - 10;
    treasure.end_time = treasure.start_time + BoxTreasure::kEventSeconds;
    treasure.streak = 1;
    ASSERT_GT(treasure.of_get_stage(), 0);
    open();
    // No has to come first: it leaves the dialog open, so the close button can be pressed again
    // for yes.
    for (const DialogAction answer : {DIALOG_ACTION_CONFIRM_EXIT_NO, DIALOG_ACTION_CONFIRM_EXIT_YES}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(press("button_close"));
        auto* confirm = childOf<DialogConfirmExitTreasure>(dialog);
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->getLocalZOrder(), 999);
        // The cast gives the address of the dialog's listener part, the form in which the confirm
        // holds it.
        ASSERT_EQ(confirm->listener, static_cast<DialogListener*>(dialog));
        // Kept over its own removal, so that it can still be asked below whether it runs.
        confirm->retain();
        confirm->listener->doDialogAction(confirm, answer);
        TestDriver::advance(2);  // the confirm's exit animation
        // Gone from the screen: closed, or left behind in a continue dialog that closed at once.
        EXPECT_FALSE(confirm->isRunning());
        confirm->release();
    }
    // No keeps the offer; yes gives the level up.
    EXPECT_EQ(recorder.codes, Codes{DIALOG_ACTION_CONTINUE_DECLINED});
    EXPECT_FALSE(PUI::of_find_by_name(dialog, DialogContinue::kRootName)->isVisible());
    dialog->release();
}

}  // namespace
