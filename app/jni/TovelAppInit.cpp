// The engine's app-init hook as the Java activity's start reaches it: exported by name so that the engine's
// Java side finds it in the game library.

#include "app/AppInit.h"

#include <jni.h>

extern "C" JNIEXPORT void tovel_engine_app_init(JNIEnv* /*env*/) {
    AppInit::of_app_init();
}
