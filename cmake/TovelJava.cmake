# The real Java side, where a JDK is found: the Java classes of platform/java compiled with javac into a jar,
# the engine's JNI back end for a Java VM (engine/jvm) and the JNI exports of the app's activity (app/jni).
# Without a JDK none of it is built, and the game and its tests use the desktop stand-in of the Java side.
set(TOVEL_JAVA_FOUND OFF)
find_package(Java 17 COMPONENTS Development)
if(Java_FOUND AND NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  # Debian's JDK packages make no default-java link (only default-jdk does), so FindJNI is shown the JDK
  # whose javac is on the path.
  file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac_path)
  cmake_path(GET javac_path PARENT_PATH jdk_bin)
  cmake_path(GET jdk_bin PARENT_PATH JAVA_HOME)
endif()
if(Java_FOUND)
  find_package(JNI COMPONENTS JVM)
endif()
if(NOT Java_FOUND OR NOT JNI_FOUND)
  message(WARNING "No JDK found (scripts/setup.sh installs openjdk-17-jdk-headless): the Java side is not built "
                  "and the tests in a Java VM do not run")
  return()
endif()
set(TOVEL_JAVA_FOUND ON)

include(UseJava)
file(GLOB_RECURSE TOVEL_JAVA_SOURCES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/platform/java/*.java")
set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -Xlint:all)
add_jar(tovel_java SOURCES ${TOVEL_JAVA_SOURCES} OUTPUT_DIR "${PROJECT_BINARY_DIR}/java")

# Only jni.h: the Java VM that runs the calls is the app's (or a test program's), never linked here.
tovel_sources(ENGINE_JVM_SOURCES engine/jvm)
add_library(engine_jvm STATIC ${ENGINE_JVM_SOURCES})
target_link_libraries(engine_jvm PUBLIC engine JNI::JNI)

# An object library: the Java VM finds the exports by name, and no C++ code refers to them, so an archive
# would let the linker drop them.
tovel_sources(APP_JNI_SOURCES app/jni)
add_library(tovel_jni OBJECT ${APP_JNI_SOURCES})
target_link_libraries(tovel_jni PUBLIC tovel engine_jvm)
