#pragma once
// Where the desktop host finds the game's assets: the folder given on the command line, else an "assets"
// folder beside the program or one or two folders above it (a build tree inside the checkout), so that a
// moved checkout still runs. A folder counts only when it holds the game's settings file.

#include <string>
#include <vector>

class AssetFolder {
public:
    // The file every assets folder has.
    static constexpr const char* kMarker = "config/apple_setting";

    // The folders looked at, in order: the given one alone when there is one.
    static std::vector<std::string> candidates(const std::string& given, const std::string& program);
    // The first candidate that is an assets folder (ending with '/'), or "" when none is.
    static std::string find(const std::string& given, const std::string& program);
    // What to tell the player when `find` found nothing.
    static std::string missingMessage(const std::string& given, const std::string& program);
    // The running program's own path ("/proc/self/exe"), else argv[0].
    static std::string programPath(const char* argv0);
};
