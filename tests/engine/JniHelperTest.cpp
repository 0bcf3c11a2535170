/*
 * Drives the process-wide JniHelper through both of its routes for a static call: C++ fakes
 * registered under class, method and signature, and a back end that replaces them. A call is first
 * checked against its signature, then handed to the active route, and lands in the call log
 * whether or not it was answered. An unanswered call gives false, 0 or an empty text. The fakes,
 * the log and the back end live in one singleton, so the fixture resets them around each test.
 */
#include "engine/JniHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::JniArguments;
using engine::JniHelper;
using engine::JniValue;

const char* const kClass = "test/Plugin";

class JniHelperTest : public ::testing::Test {
protected:
    // The helper outlives a single test, so leftover log entries would upset the exact counts and
    // indexes checked below.
    void SetUp() override { jni().clear(); }
    void TearDown() override {
        // clear() keeps the back end, so it has to be dropped separately. This also covers a test
        // that stops early at an ASSERT: its back end refers to a vector that died with the test
        // body.
        jni().setBackend(nullptr);
        jni().clear();
    }
    static JniHelper& jni() { return JniHelper::instance(); }
};

TEST_F(JniHelperTest, AbsentMethodsFailQuietlyAndAreStillLogged) {
    EXPECT_FALSE(jni().hasStaticMethod(kClass, "of_exit", "()V"));
    EXPECT_FALSE(jni().callStaticVoidMethod(kClass, "of_exit", "()V"));
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "of_vedio_can_play", "(Ljava/lang/String;J)J", {"place", 5}), 0);
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "of_get_today_number", "()J"), 0);
    EXPECT_EQ(jni().callStaticStringMethod(kClass, "of_static_app_version_name", "()Ljava/lang/String;"), "");

    // Five requests were made but four entries exist, because hasStaticMethod only asks and is not
    // logged. Index 0 is the void call, so index 1 is the first call with arguments.
    ASSERT_EQ(jni().calls().size(), 4u);
    EXPECT_EQ(jni().calls()[1].method, "of_vedio_can_play");
    EXPECT_EQ(jni().calls()[1].arguments, (JniArguments{"place", 5}));
    for (const engine::JniCall& call : jni().calls()) {
        EXPECT_FALSE(call.answered) << call.method;
    }
}

TEST_F(JniHelperTest, RegisteredMethodsGetTheirArgumentsAndAnswer) {
    ASSERT_TRUE(jni().registerStaticMethod(kClass, "sum", "(Ljava/lang/String;J)J", [](const JniArguments& a) {
        // For {"abc", 5} this gives 3 + 5 = 8, which proves that both arguments arrived, each at
        // its own index.
        return JniValue(static_cast<std::int64_t>(JniHelper::textArgument(a, 0).size()) + JniHelper::longArgument(a, 1));
    }));
    // The fake writes through a reference to this local, so it may run only while the test body
    // does; TearDown removes the registration afterwards.
    std::string received;
    ASSERT_TRUE(jni().registerStaticMethod(kClass, "take", "(Ljava/lang/String;)V", [&received](const JniArguments& a) {
        received = JniHelper::textArgument(a, 0);
        return JniValue();
    }));
    ASSERT_TRUE(jni().registerStaticMethod(kClass, "name", "()Ljava/lang/String;",
                                           [](const JniArguments&) { return JniValue(std::string("v\xA3\xA1")); }));

    EXPECT_TRUE(jni().hasStaticMethod(kClass, "sum", "(Ljava/lang/String;J)J"));
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "sum", "(Ljava/lang/String;J)J", {"abc", 5}), 8);
    // Texts cross as bytes, even when they are not valid UTF-8.
    EXPECT_TRUE(jni().callStaticVoidMethod(kClass, "take", "(Ljava/lang/String;)V", {"x\xA3\xA1y"}));
    EXPECT_EQ(received, "x\xA3\xA1y");
    EXPECT_EQ(jni().callStaticStringMethod(kClass, "name", "()Ljava/lang/String;"), "v\xA3\xA1");

    // The three entries are "sum", "take" and "name"; registering a fake and asking for one add
    // nothing to the log.
    ASSERT_EQ(jni().calls().size(), 3u);
    EXPECT_TRUE(jni().calls()[0].answered);
    EXPECT_EQ(jni().calls()[0].arguments, (JniArguments{"abc", 5}));

    // The same call that gave 8 must now fall back to 0, so the lookup happens at each call.
    jni().unregisterStaticMethod(kClass, "sum", "(Ljava/lang/String;J)J");
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "sum", "(Ljava/lang/String;J)J", {"abc", 5}), 0);
}

TEST_F(JniHelperTest, TheKeyIsClassMethodAndSignature) {
    ASSERT_TRUE(jni().registerStaticMethod(kClass, "n", "()J", [](const JniArguments&) { return JniValue(7); }));
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "n", "()J"), 7);
    // Each of these calls differs from the registered key in one part: the class, the letter case
    // of the method, then the signature. The last one passes {1} so that its arguments fit "(J)J"
    // and only the key can be the reason for the 0.
    EXPECT_EQ(jni().callStaticLongMethod("other/Plugin", "n", "()J"), 0);
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "N", "()J"), 0);
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "n", "(J)J", {1}), 0);
}

TEST_F(JniHelperTest, CallsThatDoNotFitTheSignatureDoNothing) {
    int runs = 0;
    // The body returns 1 rather than 0, so an answered long call can be told from a refused one,
    // and the counter shows whether the body was entered at all.
    const auto count = [&runs](const JniArguments&) {
        ++runs;
        return JniValue(1);
    };
    ASSERT_TRUE(jni().registerStaticMethod(kClass, "text", "(Ljava/lang/String;)V", count));
    ASSERT_TRUE(jni().registerStaticMethod(kClass, "query", "(Ljava/lang/String;J)J", count));

    // The void calls try too few arguments, a number where a text is due, and one argument too
    // many.
    EXPECT_FALSE(jni().callStaticVoidMethod(kClass, "text", "(Ljava/lang/String;)V"));
    EXPECT_FALSE(jni().callStaticVoidMethod(kClass, "text", "(Ljava/lang/String;)V", {5}));
    EXPECT_FALSE(jni().callStaticVoidMethod(kClass, "text", "(Ljava/lang/String;)V", {"a", "b"}));
    // Here the argument fits, but the signature promises no result while the caller wants a long.
    // The call to "query" as a void method further down is the opposite mismatch.
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "text", "(Ljava/lang/String;)V", {"a"}), 0);
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "query", "(Ljava/lang/String;J)J", {5, "a"}), 0);
    EXPECT_FALSE(jni().callStaticVoidMethod(kClass, "query", "(Ljava/lang/String;J)J", {"a", 5}));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "query", "(Ljava/lang/String;J)J", {"a", 5}), 1);
    EXPECT_EQ(runs, 1);
}

TEST_F(JniHelperTest, UnknownSignaturesAreRefused) {
    const auto body = [](const JniArguments&) { return JniValue(); };
    // The list mixes signatures with absent or unclosed parts, types outside text, long and void,
    // and surplus text after the result.
    for (const char* signature : {"", "V", "()", "(I)V", "()Z", "(Ljava/lang/String;", "(Ljava/lang/Object;)V",
                                  "()JJ", "(J)Ljava/lang/String"}) {
        EXPECT_FALSE(jni().registerStaticMethod(kClass, "m", signature, body)) << signature;
        EXPECT_FALSE(jni().hasStaticMethod(kClass, "m", signature)) << signature;
    }
    // The signature is valid here, so the empty function alone causes the refusal.
    EXPECT_FALSE(jni().registerStaticMethod(kClass, "m", "()V", nullptr));
}

// A Java VM that answers every static call of the class "vm/Plugin" with the number of its arguments.
class CountingBackend : public engine::JniBackend {
public:
    // Only a reference is kept, so the vector must outlive the back end.
    explicit CountingBackend(std::vector<std::string>& seen) : seen_(seen) {}
    std::optional<JniValue> callStatic(const std::string& classPath, const std::string& method,
                                       const std::string& signature, const engine::JniSignature& parsed,
                                       const JniArguments& arguments) override {
        // Recording comes before the class check, so a call this back end declines still shows up
        // as having reached it.
        seen_.push_back(method + signature);
        if (classPath != "vm/Plugin") {
            // An empty optional means "not answered", which is different from answering with 0.
            return std::nullopt;
        }
        // The answer has to match the result type of the signature: one '*' per argument for a
        // text, otherwise the plain count.
        if (parsed.result == engine::JniType::Text) {
            return JniValue(std::string(arguments.size(), '*'));
        }
        return JniValue(static_cast<std::int64_t>(arguments.size()));
    }

private:
    std::vector<std::string>& seen_;
};

TEST_F(JniHelperTest, ABackEndTakesEveryCallThatFitsItsSignatureInsteadOfTheFakeMethods) {
    ASSERT_TRUE(jni().registerStaticMethod("vm/Plugin", "n", "()J", [](const JniArguments&) { return JniValue(7); }));
    std::vector<std::string> seen;
    jni().setBackend(std::make_unique<CountingBackend>(seen));
    EXPECT_FALSE(jni().usesFakeMethods());

    // The fake would have given 7. The back end counts no arguments and gives 0, and the list of
    // seen calls confirms that it was asked.
    EXPECT_EQ(jni().callStaticLongMethod("vm/Plugin", "n", "()J"), 0);
    EXPECT_EQ(jni().callStaticLongMethod("vm/Plugin", "q", "(Ljava/lang/String;J)J", {"a", 1}), 2);
    EXPECT_EQ(jni().callStaticStringMethod("vm/Plugin", "t", "(J)Ljava/lang/String;", {1}), "*");
    EXPECT_TRUE(jni().callStaticVoidMethod("vm/Plugin", "v", "()V"));
    EXPECT_FALSE(jni().callStaticVoidMethod("vm/Other", "v", "()V"));
    // Calls that do not fit their signature never reach Java.
    EXPECT_FALSE(jni().callStaticVoidMethod("vm/Plugin", "v", "(J)V", {"a"}));
    EXPECT_EQ(jni().callStaticLongMethod("vm/Plugin", "v", "()V"), 0);
    EXPECT_FALSE(jni().callStaticVoidMethod("vm/Plugin", "v", "(I)V", {1}));
    // Eight calls were logged but only five arrived: the three with a wrong argument, a wrong
    // result kind or an unsupported type stopped before the back end. The second "v()V" is the
    // call on "vm/Other".
    EXPECT_EQ(seen, (std::vector<std::string>{"n()J", "q(Ljava/lang/String;J)J", "t(J)Ljava/lang/String;", "v()V",
                                              "v()V"}));
    ASSERT_EQ(jni().calls().size(), 8u);
    EXPECT_TRUE(jni().calls()[1].answered);
    EXPECT_FALSE(jni().calls()[4].answered);

    // Clearing forgets the fake methods and the log, not the back end; without it the fakes answer again.
    jni().clear();
    // No fake for "v" exists, so a true result can only come from the back end that survived
    // clear().
    EXPECT_TRUE(jni().callStaticVoidMethod("vm/Plugin", "v", "()V"));
    ASSERT_TRUE(jni().registerStaticMethod("vm/Plugin", "n", "()J", [](const JniArguments&) { return JniValue(7); }));
    jni().setBackend(nullptr);
    EXPECT_TRUE(jni().usesFakeMethods());
    EXPECT_EQ(jni().callStaticLongMethod("vm/Plugin", "n", "()J"), 7);
    EXPECT_FALSE(jni().callStaticVoidMethod("vm/Plugin", "v", "()V"));
}

}  // namespace
