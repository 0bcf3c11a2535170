#pragma once
// The engine's JNI calls made in a real Java VM: the back end that JniHelper uses on the phone, and in the
// tests that start a VM. Built only where a JDK gives jni.h.

#include "engine/JniBackend.h"

#include <jni.h>

#include <string>

namespace engine {

class JniJavaVM : public JniBackend {
public:
    // The VM stays the caller's; it must outlive this back end.
    explicit JniJavaVM(JavaVM* vm) : vm_(vm) {}

    // Looks the class up by its class path from the calling thread (attached to the VM when it is not yet)
    // and the static method by name and signature, then calls it. A missing class or method, or an exception
    // thrown in Java, answers nothing and leaves no exception pending.
    std::optional<JniValue> callStatic(const std::string& classPath, const std::string& method,
                                       const std::string& signature, const JniSignature& parsed,
                                       const JniArguments& arguments) override;

    // A Java string as the game's text (UTF-8); "" for null.
    static std::string text(JNIEnv* env, jstring string);
    // A new local Java string of the text; null when Java is out of memory (an exception is then pending).
    static jstring javaString(JNIEnv* env, const std::string& text);

private:
    JNIEnv* environment() const;

    JavaVM* vm_;
};

}  // namespace engine
