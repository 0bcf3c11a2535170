/*
 * Tests the daily login reward through a stored record of the last day taken and its date, and
 * through fake Java methods that supply today and yesterday. Comparing the record with those two
 * numbers gives the day due, and opening the dialog fixes the day it shows. A take or a doubled
 * take then grants the reward, rewrites the record and opens an award dialog inside the login
 * dialog. The login dialog reports its code and goes only after that award dialog is closed.
 */
#include "meta/DialogSevenDayLogin.h"

#include "common/PF.h"
#include "engine/JniHelper.h"
#include "manager/MagicTool.h"
#include "meta/DialogAwardShow.h"
#include "platform/JavaPlugin.h"

#include "tests/meta/ShopDialogTest.h"
#include "tests/support/DialogRecorder.h"

#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using platform::VideoOutcome;

const char* const kRecord = DialogSevenDayLogin::kRecordKey;

class DialogSevenDayLoginTest : public ShopDialogTest {
protected:
    // With these defaults a record dated 20260314 continues the streak and one dated 20260315
    // counts as already taken.
    void SetUp() override {
        ShopDialogTest::SetUp();
        setDates(20260315, 20260314);
    }
    // The Java side's today and yesterday; read at each call.
    void setDates(long long today, long long yesterday) {
        today_ = today;
        yesterday_ = yesterday;
        for (const auto& [method, value] : {std::pair<const char*, long long*>{"of_get_today_number", &today_},
                                            std::pair<const char*, long long*>{"of_get_yesterday_number", &yesterday_}}) {
            // The pointer is copied to a plain local because a lambda cannot capture a structured
            // binding before C++20. It points at a fixture member, so the registered method must
            // not be called after the fixture is gone.
            long long* answer = value;
            engine::JniHelper::instance().registerStaticMethod(
                platform::kVornePubClassPath, method, "()J",
                [answer](const engine::JniArguments&) { return engine::JniValue(static_cast<std::int64_t>(*answer)); });
        }
    }
    // Stores the day first and the date second. The take test compares the whole stored string, so
    // this order has to match what the dialog writes.
    static void record(long long day, long long date) {
        save(kRecord, PF::create_key(DialogSevenDayLogin::kDayTag, day) +
                          PF::create_key(DialogSevenDayLogin::kDateTag, date));
    }
    DialogSevenDayLogin* open() { return DialogSevenDayLogin::make(layer, 999, &recorder); }
    // The award dialog's close taps: the box waits for none, the first tap ends it.
    static void closeAward(DialogSevenDayLogin* login) {
        auto* award = childOf<DialogAwardShow>(login);
        // A failed assertion here returns from this helper only; the calling test carries on.
        ASSERT_NE(award, nullptr);
        award->on_button_close();
    }

    long long today_ = 0;
    long long yesterday_ = 0;
    DialogRecorder recorder;
};

TEST_F(DialogSevenDayLoginTest, TheDayDueFollowsTheRecordAndTheDates) {
    const struct {
        const char* record;  // "" for none; else day and date
        long long day;
        long long date;
        int due;
    } cases[] = {
        {"", 0, 0, 1},                   // no record
        {"x", 3, 20260315, 0},           // given today
        {"x", 3, 20260320, 0},           // a date in the future
        {"x", 3, 20260314, 4},           // yesterday, day 3
        {"x", 7, 20260314, 8},           // yesterday, day 7: shown as day 7
        {"x", 0, 20260314, 1},           // yesterday without a day
        {"x", 5, 20260312, 1},           // a missed day
    };
    for (const auto& c : cases) {
        // Only the first character of the case's record is looked at. The "x" marks that a record
        // exists and is not itself stored.
        if (*c.record == '\0') {
            save(kRecord, "");
        } else {
            record(c.day, c.date);
        }
        // The day due is not capped: day 7 taken yesterday gives 8. The cap shows up elsewhere, in
        // the shown day and in the reward lookup.
        EXPECT_EQ(DialogSevenDayLogin::of_get_award_day(), c.due) << c.day << " " << c.date;
    }
    // Across a month's end the streak goes on: only the numbers are compared.
    setDates(20260401, 20260331);
    // As plain numbers 20260401 and 20260331 are 70 apart, so a test for a difference of one would
    // break the streak here. Matching the record against yesterday's number gives 2 + 1 = 3.
    record(2, 20260331);
    EXPECT_EQ(DialogSevenDayLogin::of_get_award_day(), 3);
    // Without the date methods both dates are 0: once recorded, nothing is due again.
    engine::JniHelper::instance().unregisterStaticMethod(platform::kVornePubClassPath, "of_get_today_number", "()J");
    engine::JniHelper::instance().unregisterStaticMethod(platform::kVornePubClassPath, "of_get_yesterday_number", "()J");
    // A record dated 0 now matches both today and yesterday. The result 0 shows that the match
    // with today wins; the other one would have given day 2.
    record(1, 0);
    EXPECT_EQ(DialogSevenDayLogin::of_get_award_day(), 0);
}

TEST_F(DialogSevenDayLoginTest, TakeGrantsTodaysRewardOnceAndTheDialogLeavesTheCountAsItWas) {
    record(3, 20260314);
    const std::int64_t hammers = g->items->of_get_magic("hammer")->count;
    const int open_before = g->open_dialogs;
    DialogSevenDayLogin* login = open();
    EXPECT_EQ(login->shown_day, 4);
    for (int day = 1; day <= 7; ++day) {
        engine::Node* box = PUI::of_find_by_name(login, "node_box" + std::to_string(day));
        // Day 4 is the one due, so its box carries both the check mark and the lock, while days 1
        // to 3 have lost their locks.
        EXPECT_EQ(isShown(box, "sp_checked"), day == 4) << day;
        EXPECT_EQ(isShown(box, "sp_lock"), day >= 4) << day;
    }
    // No video: the single take button.
    EXPECT_TRUE(isShown(login, "node_button_one_pos"));
    EXPECT_FALSE(isShown(login, "node_button_two_pos"));
    ASSERT_TRUE(press(login, "button_getit_one"));
    // Both calls bypass the button and arrive after the reward was given. The count must still
    // rise by one only, so the grant cannot depend on the button being disabled.
    login->on_getit();
    login->of_award_do(false);
    EXPECT_EQ(g->items->of_get_magic("hammer")->count, hammers + 1);
    EXPECT_FALSE(isShown(login, DialogSevenDayLogin::kRootName));
    EXPECT_EQ(PF::read_string(kRecord), PF::create_key(DialogSevenDayLogin::kDayTag, 4) +
                                            PF::create_key(DialogSevenDayLogin::kDateTag, 20260315));
    EXPECT_EQ(DialogSevenDayLogin::of_get_award_day(), 0);
    closeAward(login);
    // The code is still missing half a second after the award closes and has arrived by 1.1
    // seconds, which pins the delay between those two points.
    TestDriver::advance(0.5);
    EXPECT_TRUE(recorder.codes.empty());
    TestDriver::advance(0.6);
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_SEVEN_DAY_LOGIN_CLOSED}));
    TestDriver::advance(3);
    EXPECT_EQ(childOf<DialogSevenDayLogin>(layer), nullptr);
    EXPECT_EQ(g->open_dialogs, open_before);
    EXPECT_EQ(g->items->of_get_magic("hammer")->count, hammers + 1);
}

TEST_F(DialogSevenDayLoginTest, TheDoubledRewardIsGrantedOnceEvenWhenTakeIsPressedMeanwhile) {
    // Set before opening, so that the dialog comes up with its two-button layout.
    java().setVideoOutcome(VideoOutcome::Watched);
    record(7, 20260314);
    const std::int64_t hammers = g->items->of_get_magic("hammer")->count;
    const std::int64_t bombs = g->items->of_get_magic("bomb")->count;
    const int open_before = g->open_dialogs;
    DialogSevenDayLogin* login = open();
    EXPECT_EQ(login->shown_day, 7);
    EXPECT_TRUE(isShown(login, "node_button_two_pos"));
    ASSERT_TRUE(press(login, "button_double"));
    EXPECT_FALSE(button(login, "button_double")->isEnabled());
    // The video is rewarded at the next poll; take waits with every button disabled.
    TestDriver::advance(0.2);
    EXPECT_FALSE(press(login, "button_getit_two"));
    TestDriver::advance(0.5);
    // Day 7 gives one hammer and one bomb, so doubling adds two of each.
    EXPECT_EQ(g->items->of_get_magic("hammer")->count, hammers + 2);
    EXPECT_EQ(g->items->of_get_magic("bomb")->count, bombs + 2);
    login->on_getit();
    login->on_double();
    TestDriver::advance(1);
    EXPECT_EQ(g->items->of_get_magic("hammer")->count, hammers + 2);
    // The day due was 8 but 7 is stored, so the number does not climb past a week. Taken again the
    // next day, the record leads to 8 once more.
    EXPECT_EQ(PF::key_decimal(PF::read_string(kRecord), DialogSevenDayLogin::kDayTag), 7);
    closeAward(login);
    TestDriver::advance(5);
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_SEVEN_DAY_LOGIN_CLOSED}));
    EXPECT_EQ(childOf<DialogSevenDayLogin>(layer), nullptr);
    EXPECT_EQ(g->open_dialogs, open_before);
}

TEST_F(DialogSevenDayLoginTest, TakeDuringTheVideoStopsItsPoll) {
    // A video that never answers: take grants the single reward, the late video nothing.
    java().setVideoOutcome(VideoOutcome::Watched);
    // Replaces the play method with one that returns without reporting an outcome, which leaves
    // the dialog polling.
    engine::JniHelper::instance().registerStaticMethod(platform::kVornePubClassPath, "of_vedio_play",
                                                       "(Ljava/lang/String;J)V",
                                                       [](const engine::JniArguments&) { return engine::JniValue(); });
    // No record is written in this test, so day 1 is due and its reward is one of this item.
    const std::int64_t lines = g->items->of_get_magic("beforelineline")->count;
    DialogSevenDayLogin* login = open();
    ASSERT_TRUE(press(login, "button_double"));
    // One second is enough for the take button to accept presses again, although the video has not
    // answered. In the test above it still refuses after 0.2 seconds.
    TestDriver::advance(1);
    ASSERT_TRUE(press(login, "button_getit_two"));
    EXPECT_EQ(g->items->of_get_magic("beforelineline")->count, lines + 1);
    // Long enough to pass the 30 seconds after which the tiger dialog counts a silent video as
    // watched. A poll still running could grant a second reward in this time.
    TestDriver::advance(35);
    EXPECT_EQ(g->items->of_get_magic("beforelineline")->count, lines + 1);
    int awards = 0;
    // Counting the children reveals a second award dialog, which finding just one would not.
    for (engine::Node* child : login->getChildren()) {
        awards += dynamic_cast<DialogAwardShow*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(awards, 1);
}

TEST_F(DialogSevenDayLoginTest, MidnightBetweenOpenAndTakeDoesNotUseUpTheNewDay) {
    record(2, 20260314);
    DialogSevenDayLogin* login = open();
    EXPECT_EQ(login->shown_day, 3);
    // Past midnight before the take.
    setDates(20260316, 20260315);
    ASSERT_TRUE(press(login, "button_getit_one"));
    // The take stores the date on which the dialog was opened, not the current one. That date is
    // now yesterday, so the next day due is 3 + 1 = 4; storing 20260316 would have made it 0.
    EXPECT_EQ(PF::key_decimal(PF::read_string(kRecord), DialogSevenDayLogin::kDateTag), 20260315);
    // The new day is still due, and it follows on.
    EXPECT_EQ(DialogSevenDayLogin::of_get_award_day(), 4);
}

TEST_F(DialogSevenDayLoginTest, TheRewardsByDay) {
    const char* single[] = {"beforelineline,1", "beforebombbomb,1", "beforesame,1", "hammer,1",
                            "beforebombbomb,1", "bomb,1", "hammer,1;bomb,1"};
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(DialogSevenDayLogin::of_reward_of(day, false), single[day - 1]);
    }
    EXPECT_EQ(DialogSevenDayLogin::of_reward_of(7, true), "hammer,2;bomb,2");
    // Day 8, which follows a full week, falls back to the reward of day 7.
    EXPECT_EQ(DialogSevenDayLogin::of_reward_of(8, false), "hammer,1;bomb,1");
}

}  // namespace
