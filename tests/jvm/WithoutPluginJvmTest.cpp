/*
 * Checks, in a Java VM where the PFJava calls get no answer, that they queue nothing for the main
 * thread and leave no exception pending, so that Java's own parseLong still reads "7".
 */
#include "tests/jvm/JavaVMTest.h"

#include "engine/JniHelper.h"
#include "engine/MainThreadQueue.h"
#include "tests/support/PFJavaUnanswered.h"

#include <gtest/gtest.h>

namespace {

using WithoutPluginJvmTest = JavaVMTest;

TEST_F(WithoutPluginJvmTest, ActionsDoNothingAndQueriesAnswerNo) {
    expectEveryPFJavaCallUnanswered();
    EXPECT_TRUE(engine::MainThreadQueue::instance().empty());
    // No exception was left pending: Java's own classes still answer.
    EXPECT_EQ(engine::JniHelper::instance().callStaticLongMethod("java/lang/Long", "parseLong",
                                                                 "(Ljava/lang/String;)J", {"7"}),
              7);
}

}  // namespace
