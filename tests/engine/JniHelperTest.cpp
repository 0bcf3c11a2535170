#include "engine/JniHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::JniArguments;
using engine::JniHelper;
using engine::JniValue;

const char* const kClass = "test/Plugin";

class JniHelperTest : public ::testing::Test {
protected:
    void SetUp() override { jni().clear(); }
    void TearDown() override { jni().clear(); }
    static JniHelper& jni() { return JniHelper::instance(); }
};

TEST_F(JniHelperTest, AbsentMethodsFailQuietlyAndAreStillLogged) {
    EXPECT_FALSE(jni().hasStaticMethod(kClass, "of_exit", "()V"));
    EXPECT_FALSE(jni().callStaticVoidMethod(kClass, "of_exit", "()V"));
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "of_vedio_can_play", "(Ljava/lang/String;J)J", {"place", 5}), 0);
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "of_get_today_number", "()J"), 0);
    EXPECT_EQ(jni().callStaticStringMethod(kClass, "of_static_app_version_name", "()Ljava/lang/String;"), "");

    ASSERT_EQ(jni().calls().size(), 4u);
    EXPECT_EQ(jni().calls()[1].method, "of_vedio_can_play");
    EXPECT_EQ(jni().calls()[1].arguments, (JniArguments{"place", 5}));
    for (const engine::JniCall& call : jni().calls()) {
        EXPECT_FALSE(call.answered) << call.method;
    }
}

TEST_F(JniHelperTest, RegisteredMethodsGetTheirArgumentsAndAnswer) {
    ASSERT_TRUE(jni().registerStaticMethod(kClass, "sum", "(Ljava/lang/String;J)J", [](const JniArguments& a) {
        return JniValue(static_cast<std::int64_t>(JniHelper::textArgument(a, 0).size()) + JniHelper::longArgument(a, 1));
    }));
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

    ASSERT_EQ(jni().calls().size(), 3u);
    EXPECT_TRUE(jni().calls()[0].answered);
    EXPECT_EQ(jni().calls()[0].arguments, (JniArguments{"abc", 5}));

    jni().unregisterStaticMethod(kClass, "sum", "(Ljava/lang/String;J)J");
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "sum", "(Ljava/lang/String;J)J", {"abc", 5}), 0);
}

TEST_F(JniHelperTest, TheKeyIsClassMethodAndSignature) {
    ASSERT_TRUE(jni().registerStaticMethod(kClass, "n", "()J", [](const JniArguments&) { return JniValue(7); }));
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "n", "()J"), 7);
    EXPECT_EQ(jni().callStaticLongMethod("other/Plugin", "n", "()J"), 0);
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "N", "()J"), 0);
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "n", "(J)J", {1}), 0);
}

TEST_F(JniHelperTest, CallsThatDoNotFitTheSignatureDoNothing) {
    int runs = 0;
    const auto count = [&runs](const JniArguments&) {
        ++runs;
        return JniValue(1);
    };
    ASSERT_TRUE(jni().registerStaticMethod(kClass, "text", "(Ljava/lang/String;)V", count));
    ASSERT_TRUE(jni().registerStaticMethod(kClass, "query", "(Ljava/lang/String;J)J", count));

    EXPECT_FALSE(jni().callStaticVoidMethod(kClass, "text", "(Ljava/lang/String;)V"));
    EXPECT_FALSE(jni().callStaticVoidMethod(kClass, "text", "(Ljava/lang/String;)V", {5}));
    EXPECT_FALSE(jni().callStaticVoidMethod(kClass, "text", "(Ljava/lang/String;)V", {"a", "b"}));
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "text", "(Ljava/lang/String;)V", {"a"}), 0);
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "query", "(Ljava/lang/String;J)J", {5, "a"}), 0);
    EXPECT_FALSE(jni().callStaticVoidMethod(kClass, "query", "(Ljava/lang/String;J)J", {"a", 5}));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(jni().callStaticLongMethod(kClass, "query", "(Ljava/lang/String;J)J", {"a", 5}), 1);
    EXPECT_EQ(runs, 1);
}

TEST_F(JniHelperTest, UnknownSignaturesAreRefused) {
    const auto body = [](const JniArguments&) { return JniValue(); };
    for (const char* signature : {"", "V", "()", "(I)V", "()Z", "(Ljava/lang/String;", "(Ljava/lang/Object;)V",
                                  "()JJ", "(J)Ljava/lang/String"}) {
        EXPECT_FALSE(jni().registerStaticMethod(kClass, "m", signature, body)) << signature;
        EXPECT_FALSE(jni().hasStaticMethod(kClass, "m", signature)) << signature;
    }
    EXPECT_FALSE(jni().registerStaticMethod(kClass, "m", "()V", nullptr));
}

}  // namespace
