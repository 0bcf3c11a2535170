#include "tests/jvm/JavaVMTest.h"

#include "engine/JniHelper.h"
#include "engine/MainThreadQueue.h"
#include "engine/jvm/JniJavaVM.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

// The game library is linked into this program. By JNI's rule for a library linked into its launcher, the
// activity's System.loadLibrary("tovel") then finds it here, and with it the activity's native methods.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_tovel(JavaVM* /*vm*/, void* /*reserved*/) {
    return JNI_VERSION_1_8;
}

// The leak checker of the sanitizer build asks for this. The Java VM keeps what it allocates until the process
// ends: its own allocations (all through os::malloc) and the inflaters of the jar it reads. Only those are
// passed over, so that a leak in the game's native methods, whose stacks run through the VM too, still counts.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:os::malloc\nleak:Java_java_util_zip_Inflater_init\nleak:inflateInit2_\nleak:libz.so\n";
}

namespace {

const char* const kScript = "com/skivorne/tovel/plugin/DesktopScript";
const char* const kCallLog = "com/skivorne/tovel/plugin/CallLog";
const char* const kResults = "com/skivorne/tovel/plugin/ResultThread";

// What the Java VM printed itself: -Xcheck:jni reports a misuse of JNI there, as a warning.
std::mutex vm_output_mutex;
std::string vm_output;

jint keepVMOutput(FILE* /*stream*/, const char* format, va_list arguments) {
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) {
        return 0;
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, arguments);
    text.pop_back();
    std::lock_guard<std::mutex> lock(vm_output_mutex);
    vm_output += text;
    return length;
}

std::string takeVMOutput() {
    std::lock_guard<std::mutex> lock(vm_output_mutex);
    std::string text;
    text.swap(vm_output);
    return text;
}

JavaVM* startJavaVM() {
    // -Xcheck:jni checks every JNI call of the game; -Xrs leaves the test runner's signals alone.
    std::vector<std::string> texts = {std::string("-Djava.class.path=") + TOVEL_TEST_CLASS_PATH,
                                      "-Xcheck:jni",
                                      "-Xrs",
                                      "-Xmx128m",
                                      "-XX:+UseSerialGC",
                                      "-XX:TieredStopAtLevel=1"};
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) {
        options.push_back(JavaVMOption{text.data(), nullptr});
    }
    char hook[] = "vfprintf";
    options.push_back(JavaVMOption{hook, reinterpret_cast<void*>(&keepVMOutput)});
    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    arguments.nOptions = static_cast<jint>(options.size());
    arguments.options = options.data();
    arguments.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    return JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) == JNI_OK ? vm : nullptr;
}

engine::JniHelper& jni() {
    return engine::JniHelper::instance();
}

}  // namespace

JavaVM* JavaVMTest::javaVM() {
    static JavaVM* const vm = startJavaVM();
    return vm;
}

void JavaVMTest::SetUp() {
    ManagerTest::SetUp();
    JavaVM* vm = javaVM();
    ASSERT_NE(vm, nullptr) << "the Java VM did not start";
    jni().setBackend(std::make_unique<engine::JniJavaVM>(vm));
    // Nothing of an earlier test's Java side reaches this one.
    awaitJavaResults();
    takeVMOutput();
    script("reset");
    clearJavaCalls();
    engine::MainThreadQueue::instance().clear();
    jni().clearCalls();
}

void JavaVMTest::TearDown() {
    awaitJavaResults();
    EXPECT_EQ(takeVMOutput(), "") << "the Java VM reported a misuse of JNI";
    jni().setBackend(nullptr);
    ManagerTest::TearDown();
}

std::vector<std::vector<std::string>> JavaVMTest::javaCalls() {
    std::vector<std::vector<std::string>> calls;
    const std::int64_t size = jni().callStaticLongMethod(kCallLog, "size", "()J");
    for (std::int64_t i = 0; i < size; ++i) {
        std::vector<std::string> call = {jni().callStaticStringMethod(kCallLog, "method", "(J)Ljava/lang/String;", {i})};
        const std::int64_t count = jni().callStaticLongMethod(kCallLog, "argumentCount", "(J)J", {i});
        for (std::int64_t k = 0; k < count; ++k) {
            call.push_back(jni().callStaticStringMethod(kCallLog, "argument", "(JJ)Ljava/lang/String;", {i, k}));
        }
        calls.push_back(call);
    }
    return calls;
}

void JavaVMTest::clearJavaCalls() {
    jni().callStaticVoidMethod(kCallLog, "clear", "()V");
}

bool JavaVMTest::awaitJavaResults() {
    return jni().callStaticLongMethod(kResults, "awaitIdle", "(J)J", {std::int64_t{10000}}) == 1;
}

bool JavaVMTest::script(const char* method) {
    return jni().callStaticVoidMethod(kScript, method, "()V");
}

bool JavaVMTest::script(const char* method, const std::string& text) {
    return jni().callStaticVoidMethod(kScript, method, "(Ljava/lang/String;)V", {text});
}

bool JavaVMTest::script(const char* method, std::int64_t number) {
    return jni().callStaticVoidMethod(kScript, method, "(J)V", {number});
}
