/*
 * Calls the C++ side of the Java bridge while fakes stand in for the Java methods. A fake is
 * registered under class path, method name and JNI signature, so a call that gets any of the three
 * wrong does not reach it. The fakes record the arguments and give a chosen answer, and the tests
 * compare both with what the C++ caller sent and received. The remaining cases cover a missing
 * Java class and the tiny screen, where two of the date queries skip Java.
 */
#include "common/PFJava.h"

#include "engine/JniHelper.h"
#include "engine/TestDriver.h"
#include "platform/JavaPlugin.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PFJavaUnanswered.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::JniArguments;
using engine::JniHelper;
using engine::JniValue;

// Registers a fake VornePub method that records its arguments and answers `answer`.
void fake(const std::string& method, const std::string& signature, JniValue answer,
          std::vector<JniArguments>* calls = nullptr) {
    // The lambda keeps a copy of the answer but just the address of the vector, so the vector must
    // live as long as the fake can be called.
    JniHelper::instance().registerStaticMethod(platform::kVornePubClassPath, method, signature,
                                               [answer, calls](const JniArguments& arguments) {
                                                   if (calls != nullptr) {
                                                       calls->push_back(arguments);
                                                   }
                                                   return answer;
                                               });
}

// Counts by method name alone, whatever the signature or arguments, over the calls logged since
// the log was last emptied.
int callsOf(const std::string& method) {
    int count = 0;
    for (const engine::JniCall& call : JniHelper::instance().calls()) {
        count += call.method == method ? 1 : 0;
    }
    return count;
}

using PFJavaTest = EngineTest;

// One call and what should arrive in Java. In a signature, Ljava/lang/String; is a string, J a
// long and V no result, so "(Ljava/lang/String;J)V" takes a string and a long.
struct ActionCase {
    const char* name;
    const char* method;
    const char* signature;
    std::function<void()> call;
    JniArguments expected;
};

TEST_F(PFJavaTest, ActionsReachTheirMethodWithTheirArguments) {
    const ActionCase cases[] = {
        {"void", "of_rate", "()V", [] { PFJava::of_call_static_void("of_rate"); }, {}},
        {"video", "of_vedio_play", "(Ljava/lang/String;J)V",
         [] { PFJava::cpp_func_of_play_ad_video("n_video_spin", 12); }, {std::string("n_video_spin"), 12}},
        {"interstitial", "of_ad_interval_pub", "(Ljava/lang/String;J)V",
         [] { PFJava::cpp_func_of_play_inter_pub("page_succ", 30); }, {std::string("page_succ"), 30}},
        {"buy", "of_money_buy1", "(Ljava/lang/String;)V", [] { PFJava::of_buy("coin_pack_1"); },
         {std::string("coin_pack_1")}},
        {"track", "of_satcic_dakto_track", "(Ljava/lang/String;)V",
         [] { PFJava::of_satcic_dakto_track("u_event=x\r\n"); }, {std::string("u_event=x\r\n")}},
        {"toast", "of_toast", "(Ljava/lang/String;)V", [] { PFJava::of_toast("Hello"); }, {std::string("Hello")}},
        {"a Java string ends at the first NUL", "of_toast", "(Ljava/lang/String;)V",
         [] { PFJava::of_toast(std::string("ab\0cd", 5)); }, {std::string("ab")}},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        JniHelper::instance().clear();
        std::vector<JniArguments> calls;
        // Registered anew in each pass, because calls is a new vector each time and the fake
        // writes through its address. The methods return void, so the 0 merely fills the
        // parameter.
        fake(c.method, c.signature, std::int64_t{0}, &calls);
        c.call();
        // Exactly one call: a second would buy or track twice, and none would leave calls[0]
        // without an element.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], c.expected);
    }
}

TEST_F(PFJavaTest, AdvertQueriesAreTrueOnlyForAnAnswerOfOne) {
    struct Case {
        std::int64_t answer;
        bool expected;
    };
    // 2 and -1 would be true in a plain conversion to bool; the queries have to compare with 1.
    const Case cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        std::vector<JniArguments> video_calls;
        fake("of_vedio_can_play", "(Ljava/lang/String;J)J", c.answer, &video_calls);
        fake("java_func_of_inter_can_play", "(Ljava/lang/String;J)J", c.answer);
        EXPECT_EQ(PFJava::cpp_func_of_can_play_ad_video("n_video_select", 7), c.expected);
        EXPECT_EQ(PFJava::cpp_func_of_can_play_ad_inter("page_fail", 7), c.expected);
        ASSERT_EQ(video_calls.size(), 1u);
        // The placement name and the number must reach Java unchanged, not just the answer come
        // back.
        EXPECT_EQ(video_calls[0], (JniArguments{std::string("n_video_select"), 7}));
    }
}

// The numbers and the version text are passed on as Java gives them. The day numbers hold year,
// month and day as decimal digits, 20240315.
TEST_F(PFJavaTest, DatesWeekdayAndVersionComeFromJava) {
    fake("of_get_today_number", "()J", std::int64_t{20240315});
    fake("of_get_yesterday_number", "()J", std::int64_t{20240314});
    fake("of_get_weekday", "()J", std::int64_t{6});
    fake("of_static_app_version_name", "()Ljava/lang/String;", std::string("2.3.1"));
    EXPECT_EQ(PFJava::of_get_today_number(), 20240315);
    EXPECT_EQ(PFJava::of_get_yesterday_number(), 20240314);
    EXPECT_EQ(PFJava::of_get_weekday(), 6);
    EXPECT_EQ(PFJava::of_static_app_version_name(), "2.3.1");
}

TEST_F(PFJavaTest, WithoutTheJavaClassActionsDoNothingAndQueriesAnswerNo) {
    // No fake is registered in this test, so the calls find no Java method to run. The
    // expectations are in a helper shared through tests/support.
    expectEveryPFJavaCallUnanswered();
}

TEST_F(PFJavaTest, ATinyScreenTakesTheFirstDayOf2000WithoutAsking) {
    fake("of_get_today_number", "()J", std::int64_t{20240315});
    fake("of_get_yesterday_number", "()J", std::int64_t{20240314});
    fake("of_get_weekday", "()J", std::int64_t{2});
    struct Case {
        float width;
        float height;
        bool tiny;
    };
    // 240 x 320 is still tiny; one more unit in either direction alone makes it a normal screen,
    // so both sides have to fit.
    const Case cases[] = {{240, 320, true}, {241, 320, false}, {240, 321, false}, {1080, 1920, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        engine::TestDriver::setVisibleSize({c.width, c.height});
        // Empties the log but keeps the fakes, so the count below covers this size alone.
        JniHelper::instance().clearCalls();
        EXPECT_EQ(PFJava::of_get_today_number(), c.tiny ? 20000101 : 20240315);
        EXPECT_EQ(PFJava::of_get_yesterday_number(), c.tiny ? 20000101 : 20240314);
        // Comparing the results would not show whether Java had been asked and its answer dropped.
        // On a tiny screen neither method may be called; otherwise there is one call to each.
        EXPECT_EQ(callsOf("of_get_today_number") + callsOf("of_get_yesterday_number"), c.tiny ? 0 : 2);
        // The weekday has no tiny-screen rule: Java's answer of 2 comes back at every size listed.
        EXPECT_EQ(PFJava::of_get_weekday(), 2);
    }
}

}  // namespace
