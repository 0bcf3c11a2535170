// The JNI exports of the native methods of the app's activity, com.skivorne.tovel.TovelActivity. Java may
// call them from any thread; the text is copied out of the Java string before they return.

#include "app/ActivityEntryPoints.h"
#include "engine/jvm/JniJavaVM.h"

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_com_skivorne_tovel_TovelActivity_buyItemOk(JNIEnv* env, jclass /*activity*/,
                                                                       jstring message) {
    ActivityEntryPoints::buyItemOk(engine::JniJavaVM::text(env, message));
}

JNIEXPORT void JNICALL Java_com_skivorne_tovel_TovelActivity_buyItemFail(JNIEnv* /*env*/, jclass /*activity*/) {
    ActivityEntryPoints::buyItemFail();
}

}  // extern "C"
