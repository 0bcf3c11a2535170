#pragma once
// The Android log's stand-in: every line (priority, tag, text) goes to one sink, stderr unless replaced.

#include <functional>
#include <string>

namespace engine {

// Android's own priority numbers.
enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6, Fatal = 7 };

struct LogLine {
    LogPriority priority = LogPriority::Debug;
    std::string tag;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    // Safe from any thread; the sink runs under a lock, so a sink must not write to the log itself.
    static void write(LogPriority priority, const std::string& tag, const std::string& text);
    static void debug(const std::string& tag, const std::string& text) { write(LogPriority::Debug, tag, text); }
    static void info(const std::string& tag, const std::string& text) { write(LogPriority::Info, tag, text); }
    static void warn(const std::string& tag, const std::string& text) { write(LogPriority::Warn, tag, text); }
    static void error(const std::string& tag, const std::string& text) { write(LogPriority::Error, tag, text); }

    // Replaces the sink and answers the one it replaces; an empty sink means stderr.
    static Sink setSink(Sink sink);

    // The line as stderr shows it: "D/main: text".
    static std::string format(const LogLine& line);
};

}  // namespace engine
