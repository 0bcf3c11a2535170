/*
 * Covers the two ways out of the rating offer: leaving it, by button or back key, and accepting
 * it. Both report the same close code, so the tests tell them apart by the stored flag and by
 * whether the Java side was called.
 */
#include "meta/DialogRate.h"

#include "common/PF.h"
#include "engine/JniHelper.h"
#include "platform/JavaPlugin.h"

#include "tests/meta/ShopDialogTest.h"
#include "tests/support/DialogRecorder.h"

#include <vector>

namespace {

using engine::TestDriver;

class DialogRateTest : public ShopDialogTest {
protected:
    DialogRate* open() { return DialogRate::make(layer, 999, &recorder); }

    DialogRecorder recorder;
};

TEST_F(DialogRateTest, ClosingWithoutRatingLeavesTheFlagUnwrittenSoTheOfferComesAgain) {
    const int open_before = g->open_dialogs;
    DialogRate* dialog = open();
    ASSERT_TRUE(press(dialog, "button_close"));
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_RATE_CLOSED}));
    EXPECT_FALSE(DialogRate::is_rated());
    EXPECT_EQ(PF::read_string(DialogRate::kRatedKey), "");
    // The back key does the same.
    open();
    TestDriver::key(engine::KeyCode::Back);
    // The recorder is not cleared between the two dialogs, so the second close brings the total to
    // two.
    EXPECT_EQ(recorder.codes.size(), 2u);
    EXPECT_FALSE(DialogRate::is_rated());
    TestDriver::advance(1);
    EXPECT_EQ(childOf<DialogRate>(layer), nullptr);
    EXPECT_EQ(g->open_dialogs, open_before);
}

TEST_F(DialogRateTest, LikeItRecordsTheRatingAndAsksTheJavaSide) {
    int rate_calls = 0;
    // The handler holds a reference to the local counter, so it is valid only while this test's
    // scope lives.
    engine::JniHelper::instance().registerStaticMethod(platform::kVornePubClassPath, "of_rate", "()V",
                                                       [&rate_calls](const engine::JniArguments&) {
                                                           ++rate_calls;
                                                           return engine::JniValue();
                                                       });
    const int open_before = g->open_dialogs;
    DialogRate* dialog = open();
    ASSERT_TRUE(press(dialog, "button_like_it"));
    // The second call skips the button and goes straight to the handler, as a late tap could. It
    // comes before time advances, while the dialog still exists, and must add neither a Java call
    // nor a close code.
    dialog->on_likeit();
    EXPECT_EQ(rate_calls, 1);
    EXPECT_TRUE(DialogRate::is_rated());
    EXPECT_EQ(PF::read_string(DialogRate::kRatedKey), "true");
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_RATE_CLOSED}));
    TestDriver::advance(1);
    EXPECT_EQ(g->open_dialogs, open_before);
}

}  // namespace
