/*
 * Drives the PFJava calls and the JNI helper against a running Java VM and compares what Java
 * received with what C++ sent. Script calls steer the Java side beforehand, and its call log is
 * read back afterwards; a case that compares the log clears it first, so that it holds just that
 * case's entries. Queries answer at once, while results of purchases and videos arrive on a Java
 * thread and wait in the main thread queue for the next frame step. A call Java can't answer gives
 * false, 0 or an empty text and leaves no exception pending.
 */
#include "tests/jvm/JavaVMTest.h"

#include "common/PFJava.h"
#include "engine/JniHelper.h"
#include "engine/MainThreadQueue.h"
#include "engine/TestDriver.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "platform/JavaPlugin.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::JniHelper;
using engine::JniType;
using JavaCall = std::vector<std::string>;

const char* const kProduct = "tovel_brask_quorp.c.0099";

JniHelper& jni() {
    return JniHelper::instance();
}

using VornePubJvmTest = JavaVMTest;

// Checks each call from both ends: the C++ helper has recorded one answered call, and Java has
// logged the expected name and arguments.
TEST_F(VornePubJvmTest, EveryCallReachesItsJavaMethodWithItsArguments) {
    // With a scripted result the purchase would add a buyItemOk or buyItemFail entry to the log
    // from Java's result thread, and the comparison with one entry would fail.
    ASSERT_TRUE(script("setPurchaseOutcome", "NO_ANSWER"));
    struct Case {
        const char* method;
        std::function<void()> call;
        JavaCall received;
    };
    // Builds the case of a method without arguments, whose log entry is its name alone. The inner
    // lambda copies the pointer, and the literal it points to outlives the table.
    const auto simple = [](const char* method) {
        return Case{method, [method] { PFJava::of_call_static_void(method); }, {method}};
    };
    // Numbers reach the log as decimal text, so 12 is expected as "12". 9000000000 is above the
    // 32-bit limit of 2147483647 and shows that the number crosses in 64 bits.
    const std::vector<Case> cases = {
        simple("of_exit"),
        simple("of_policy_show"),
        simple("of_input_age"),
        simple("of_rate"),
        simple("of_purchase_get_id_infos"),
        simple("of_noad_set"),
        {"of_money_buy1", [] { PFJava::of_buy(kProduct); }, {"of_money_buy1", kProduct}},
        {"of_toast", [] { PFJava::of_toast("You got 500 gold coins!"); }, {"of_toast", "You got 500 gold coins!"}},
        {"of_get_today_number", [] { PFJava::of_get_today_number(); }, {"of_get_today_number"}},
        {"of_get_yesterday_number", [] { PFJava::of_get_yesterday_number(); }, {"of_get_yesterday_number"}},
        {"of_get_weekday", [] { PFJava::of_get_weekday(); }, {"of_get_weekday"}},
        {"of_static_app_version_name", [] { PFJava::of_static_app_version_name(); }, {"of_static_app_version_name"}},
        {"of_satcic_dakto_track", [] { PFJava::of_satcic_dakto_track("u_event=level_start\r\n__store=Google Play\r\n"); },
         {"of_satcic_dakto_track", "u_event=level_start\r\n__store=Google Play\r\n"}},
        {"of_vedio_can_play", [] { PFJava::cpp_func_of_can_play_ad_video("n_video_finish_ad_play", 12); },
         {"of_vedio_can_play", "n_video_finish_ad_play", "12"}},
        {"of_vedio_play", [] { PFJava::cpp_func_of_play_ad_video("n_video_spin", -3); },
         {"of_vedio_play", "n_video_spin", "-3"}},
        {"java_func_of_inter_can_play", [] { PFJava::cpp_func_of_can_play_ad_inter("page_succ", 30); },
         {"java_func_of_inter_can_play", "page_succ", "30"}},
        {"of_ad_interval_pub", [] { PFJava::cpp_func_of_play_inter_pub("page_fail", 9000000000LL); },
         {"of_ad_interval_pub", "page_fail", "9000000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        clearJavaCalls();
        jni().clearCalls();
        c.call();
        // Has to stop the test when it fails, since the next check reads element 0.
        ASSERT_EQ(jni().calls().size(), 1u);
        EXPECT_TRUE(jni().calls()[0].answered);
        EXPECT_EQ(javaCalls(), std::vector<JavaCall>{c.received});
    }
}

TEST_F(VornePubJvmTest, JavaAnswersTheDatesTheVersionAndTheAdvertQueries) {
    struct DateCase {
        const char* zone;
        std::int64_t clock;
        std::int64_t today;
        std::int64_t yesterday;
        std::int64_t weekday;  // Sunday is 1
    };
    // 1700000000 is 22:13 on Tuesday, 14 November 2023 in UTC, hence weekday 3; eight hours
    // further east it is already 06:13 on the 15th. The third row steps back over a new year and
    // the fourth to a leap day.
    const DateCase dates[] = {
        {"UTC", 1700000000, 20231114, 20231113, 3},
        {"+08:00", 1700000000, 20231115, 20231114, 4},
        {"UTC", 1704069000, 20240101, 20231231, 2},
        {"UTC", 1709251200, 20240301, 20240229, 6},
        // The night after the spring change: 24 hours earlier is two dates back.
        {"America/New_York", 1710131400, 20240311, 20240310, 2},
    };
    // Yesterday has to come from the calendar, not from taking off 86400 seconds: the last row is
    // 00:30 on March 11 in New York, and 24 hours before that it was 23:30 on March 9, because
    // March 10 had 23 hours.
    for (const DateCase& c : dates) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.clock));
        ASSERT_TRUE(script("setTimeZone", c.zone));
        ASSERT_TRUE(script("setClock", c.clock));
        EXPECT_EQ(PFJava::of_get_today_number(), c.today);
        EXPECT_EQ(PFJava::of_get_yesterday_number(), c.yesterday);
        EXPECT_EQ(PFJava::of_get_weekday(), c.weekday);
    }
    EXPECT_EQ(PFJava::of_static_app_version_name(), "1.0.0-desktop");

    struct VideoCase {
        const char* outcome;
        bool available;
    };
    // The script's video outcome decides whether a video is on offer, and one that will fail still
    // counts as available. The inter query answers no under all three outcomes.
    for (const VideoCase& c : {VideoCase{"NONE", false}, VideoCase{"WATCHED", true}, VideoCase{"FAILED", true}}) {
        SCOPED_TRACE(c.outcome);
        ASSERT_TRUE(script("setVideoOutcome", c.outcome));
        EXPECT_EQ(PFJava::cpp_func_of_can_play_ad_video("n_video_spin", 4), c.available);
        EXPECT_FALSE(PFJava::cpp_func_of_can_play_ad_inter("page_succ", 4));
    }

    // The count goes from 0 to 1 and the VM still answers, so of_exit here notes the request
    // without ending the program.
    EXPECT_EQ(jni().callStaticLongMethod("com/skivorne/tovel/plugin/CallLog", "exitRequested", "()J"), 0);
    PFJava::of_call_static_void("of_exit");
    EXPECT_EQ(jni().callStaticLongMethod("com/skivorne/tovel/plugin/CallLog", "exitRequested", "()J"), 1);
}

TEST_F(VornePubJvmTest, TextsCrossAsUnicodeBothWays) {
    struct Case {
        const char* name;
        std::string sent;
        std::string received;
    };
    // The bytes A3 and A1 can't start a UTF-8 sequence, so each becomes its own U+FFFD, written EF
    // BF BD. The length 5 in the last row keeps the NUL and "cd" in the sent text; without it the
    // C++ string would already end after "ab" and the row would show nothing.
    const Case cases[] = {
        {"full-width exclamation mark", "Congratulations\xEF\xBC\x81", "Congratulations\xEF\xBC\x81"},
        {"beyond the basic plane", "\xF0\x9F\x8E\x89 500 coins", "\xF0\x9F\x8E\x89 500 coins"},
        {"bytes that are not UTF-8", "x\xA3\xA1y", "x\xEF\xBF\xBD\xEF\xBF\xBDy"},
        {"a text ends at its first NUL", std::string("ab\0cd", 5), "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearJavaCalls();
        PFJava::of_toast(c.sent);
        EXPECT_EQ(javaCalls(), (std::vector<JavaCall>{{"of_toast", c.received}}));
    }
    // Java itself reads the characters: full-width digits are digits to Long.parseLong.
    EXPECT_EQ(jni().callStaticLongMethod("java/lang/Long", "parseLong", "(Ljava/lang/String;)J",
                                         {"\xEF\xBC\x94\xEF\xBC\x92"}),
              42);
}

TEST_F(VornePubJvmTest, MissingClassesMethodsAndSignaturesAndJavaExceptionsDoNothing) {
    struct Case {
        const char* name;
        const char* classPath;
        const char* method;
        const char* signature;
        // Selects the helper call that runs the case, and with it the answer expected on failure.
        JniType result;
        engine::JniArguments arguments;
    };
    const char* const plugin = platform::kVornePubClassPath;
    // The signature is part of the lookup: of_toast exists, but not with a long, and
    // of_get_weekday exists, but doesn't return a text. In the last three rows the method is found
    // and Java throws while running it; "x", for one, is no number to parseLong.
    const Case cases[] = {
        {"missing class", "com/skivorne/tovel/plugin/Nobody", "of_exit", "()V", JniType::Void, {}},
        {"class path with dots", "com.skivorne.tovel.plugin.VornePub", "of_exit", "()V", JniType::Void, {}},
        {"missing method", plugin, "of_nothing", "()V", JniType::Void, {}},
        {"other parameters", plugin, "of_toast", "(J)V", JniType::Void, {5}},
        {"other result", plugin, "of_get_weekday", "()Ljava/lang/String;", JniType::Text, {}},
        {"query without its level", plugin, "of_vedio_can_play", "(Ljava/lang/String;)J", JniType::Long, {"place"}},
        {"an instance method", "java/lang/String", "concat", "(Ljava/lang/String;)Ljava/lang/String;", JniType::Text,
         {"a"}},
        {"Java throws in an action", "com/skivorne/tovel/plugin/DesktopScript", "setTimeZone",
         "(Ljava/lang/String;)V", JniType::Void, {"Not/AZone"}},
        {"Java throws in a query", "java/lang/Long", "parseLong", "(Ljava/lang/String;)J", JniType::Long, {"x"}},
        {"Java throws in a text query", "java/lang/System", "getProperty", "(Ljava/lang/String;)Ljava/lang/String;",
         JniType::Text, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        switch (c.result) {
            case JniType::Void:
                EXPECT_FALSE(jni().callStaticVoidMethod(c.classPath, c.method, c.signature, c.arguments));
                break;
            case JniType::Long:
                EXPECT_EQ(jni().callStaticLongMethod(c.classPath, c.method, c.signature, c.arguments), 0);
                break;
            case JniType::Text:
                EXPECT_EQ(jni().callStaticStringMethod(c.classPath, c.method, c.signature, c.arguments), "");
                break;
        }
        ASSERT_FALSE(jni().calls().empty());
        // 0 could also be a real answer to a query, so only this flag tells a failed call from an
        // answered one.
        EXPECT_FALSE(jni().calls().back().answered);
    }
    EXPECT_TRUE(javaCalls().empty());
    // No exception was left pending: the next call is answered.
    EXPECT_GE(PFJava::of_get_weekday(), 1);
}

TEST_F(VornePubJvmTest, PurchaseResultsFromJavasResultThreadReachPlayerItemsAtTheNextFrameStep) {
    // The results write 1 or 2, so a 9 that is still there shows that nothing has been written.
    constexpr std::int32_t kPending = 9;
    struct Case {
        const char* outcome;
        std::vector<JavaCall> received;  // by the Java side, which then answers from its result thread
        std::int32_t buy_state;          // after the next frame step
    };
    const Case cases[] = {
        {"SUCCESS", {{"of_money_buy1", kProduct}, {"buyItemOk", kProduct}}, 1},
        {"FAILURE", {{"of_money_buy1", kProduct}, {"buyItemFail"}}, 2},
        {"NO_ANSWER", {{"of_money_buy1", kProduct}}, kPending},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        ASSERT_TRUE(script("setPurchaseOutcome", c.outcome));
        clearJavaCalls();
        // Set again for each case; otherwise NO_ANSWER would start from the 2 that FAILURE left.
        g->items->buy_state = kPending;

        PFJava::of_buy(kProduct);
        // Without this wait the log could be read before the result thread has added its entry.
        ASSERT_TRUE(awaitJavaResults());
        // The native method has returned on Java's thread, and the player's items are still untouched.
        EXPECT_EQ(javaCalls(), c.received);
        EXPECT_EQ(g->items->buy_state, kPending);

        engine::TestDriver::step(1.0 / 60);
        EXPECT_EQ(g->items->buy_state, c.buy_state);
        EXPECT_TRUE(engine::MainThreadQueue::instance().empty());
    }
}

TEST_F(VornePubJvmTest, VideoResultsWaitForTheMainThreadToo) {
    struct Case {
        const char* outcome;
        const char* message;
    };
    // Java reports both video outcomes through buyItemOk; only the text passed with it tells
    // success from failure.
    for (const Case& c : {Case{"WATCHED", "VIDEO_PLAY_SUCC"}, Case{"FAILED", "VIDEO_PLAY_FAIL"}}) {
        SCOPED_TRACE(c.outcome);
        ASSERT_TRUE(script("setVideoOutcome", c.outcome));
        clearJavaCalls();
        PFJava::cpp_func_of_play_ad_video("n_video_spin", 4);
        ASSERT_TRUE(awaitJavaResults());
        EXPECT_EQ(javaCalls(), (std::vector<JavaCall>{{"of_vedio_play", "n_video_spin", "4"}, {"buyItemOk", c.message}}));
        EXPECT_FALSE(engine::MainThreadQueue::instance().empty());
        engine::TestDriver::step(1.0 / 60);
        EXPECT_TRUE(engine::MainThreadQueue::instance().empty());
    }
}

}  // namespace
