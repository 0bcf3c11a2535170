#pragma once
// Where the app's Java plug-in class lives: the class path every static call of the game names.

namespace platform {

// VornePub in the app's Java plug-in package, in JNI's slash form.
inline constexpr const char* kVornePubClassPath = "com/skivorne/tovel/plugin/VornePub";

}  // namespace platform
