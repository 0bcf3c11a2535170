/*
 * Calls static Java methods through JNI and converts arguments and results between engine values
 * and Java ones. A call gets the thread's environment, opens a local reference frame, looks up
 * class and method, converts the arguments, calls, checks for an exception and only then reads the
 * answer. Failure at any of these steps gives nullopt, with exceptions from the lookup, conversion
 * or call cleared first.
 */
#include "engine/jvm/JniJavaVM.h"

#include "engine/JniString.h"

#include <vector>

namespace engine {

namespace {

// A failed lookup or call leaves a Java exception pending, which would make every later JNI call illegal.
bool clearedException(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

// Local references made by a call from a native thread live until the thread detaches; a frame frees them.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == JNI_OK) {
        if (!pushed_) {
            // A failed push leaves an OutOfMemoryError pending and no frame to pop.
            env->ExceptionClear();
        }
    }
    ~LocalFrame() {
        if (pushed_) {
            // Null because no reference is carried out of the frame; results must be copied before
            // this runs.
            env_->PopLocalFrame(nullptr);
        }
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    bool pushed() const { return pushed_; }

private:
    JNIEnv* env_;
    bool pushed_;
};

bool fillArguments(JNIEnv* env, const JniArguments& arguments, std::vector<jvalue>& values) {
    for (const JniValue& argument : arguments) {
        jvalue value{};
        if (const std::int64_t* number = std::get_if<std::int64_t>(&argument)) {
            value.j = static_cast<jlong>(*number);
        } else {
            value.l = JniJavaVM::javaString(env, std::get<std::string>(argument));
            // A failed string leaves its exception pending; callStatic clears it.
            if (value.l == nullptr) {
                return false;
            }
        }
        values.push_back(value);
    }
    return true;
}

}  // namespace

std::optional<JniValue> JniJavaVM::callStatic(const std::string& classPath, const std::string& method,
                                              const std::string& signature, const JniSignature& parsed,
                                              const JniArguments& arguments) {
    JNIEnv* env = environment();
    if (env == nullptr) {
        return std::nullopt;
    }
    // One reference for each argument at most, plus the class and a returned string: three
    // arguments reserve 5.
    const LocalFrame frame(env, static_cast<jint>(arguments.size()) + 2);
    if (!frame.pushed()) {
        return std::nullopt;
    }
    const jclass type = env->FindClass(classPath.c_str());
    // The method is looked up only if the class was found, because the failed FindClass has left
    // an exception pending.
    const jmethodID id = type != nullptr ? env->GetStaticMethodID(type, method.c_str(), signature.c_str()) : nullptr;
    std::vector<jvalue> values;
    // The order matters: after a failed lookup the short circuit keeps fillArguments from creating
    // strings with an exception pending.
    if (id == nullptr || !fillArguments(env, arguments, values)) {
        clearedException(env);
        return std::nullopt;
    }
    // A void call returns this default value, so success still differs from nullopt.
    JniValue answer;
    jobject string = nullptr;
    switch (parsed.result) {
        case JniType::Void:
            env->CallStaticVoidMethodA(type, id, values.data());
            break;
        case JniType::Long:
            answer = static_cast<std::int64_t>(env->CallStaticLongMethodA(type, id, values.data()));
            break;
        case JniType::Text:
            string = env->CallStaticObjectMethodA(type, id, values.data());
            break;
    }
    // The exception is checked before the answer is read, as JNI requires.
    if (clearedException(env)) {
        return std::nullopt;
    }
    if (parsed.result == JniType::Text) {
        // Copied into a C++ string while the frame still holds the Java one.
        answer = text(env, static_cast<jstring>(string));
    }
    return answer;
}

std::string JniJavaVM::text(JNIEnv* env, jstring string) {
    if (string == nullptr) {
        return {};
    }
    // Counts UTF-16 units, so a character outside the basic plane counts as 2.
    const jsize length = env->GetStringLength(string);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(string, 0, length, reinterpret_cast<jchar*>(units.data()));
    return JniString::fromJava(units);
}

jstring JniJavaVM::javaString(JNIEnv* env, const std::string& text) {
    const std::u16string units = JniString::toJava(text);
    // The length is passed explicitly, so zero characters inside the text do not cut it short.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

JNIEnv* JniJavaVM::environment() const {
    JNIEnv* env = nullptr;
    // GetEnv only reports whether this thread is attached; attaching is a separate step, taken
    // just for JNI_EDETACHED.
    const jint state = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) {
        return env;
    }
    // The engine's main thread stays attached from its first call on, as the engine's own threads do.
    if (state == JNI_EDETACHED && vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) {
        return env;
    }
    // Reached when attaching fails or the VM does not support the requested JNI version.
    return nullptr;
}

}  // namespace engine
