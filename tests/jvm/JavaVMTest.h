#pragma once
// Fixture of the tests in a Java VM: a manager test whose engine calls go to the Java VM of this program,
// started once with the test program's class path, and whose Java side starts each test fresh.

#include "tests/support/ManagerTest.h"

#include <jni.h>

#include <cstdint>
#include <string>
#include <vector>

class JavaVMTest : public ManagerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program's Java VM, started at the first call.
    static JavaVM* javaVM();

    // The entries of the Java side's call log, oldest first: each the method's name, then its arguments.
    static std::vector<std::vector<std::string>> javaCalls();
    static void clearJavaCalls();
    // Waits until the Java side's result thread has handed over everything posted so far.
    static bool awaitJavaResults();
    // A static call of the Java side's script or log (see platform/java): "()V", "(Ljava/lang/String;)V"
    // or "(J)V".
    static bool script(const char* method);
    static bool script(const char* method, const std::string& text);
    static bool script(const char* method, std::int64_t number);
};
