/*
 * Hands each line to one sink shared by the whole process, or prints it to stderr when the sink is
 * empty. Writing and replacing the sink take the same mutex, so a sink is not swapped while it
 * runs.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {

namespace {

// Built on first use, so static objects elsewhere can log from their constructors.
std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}

char priorityLetter(LogPriority priority) {
    switch (priority) {
        case LogPriority::Verbose: return 'V';
        case LogPriority::Debug: return 'D';
        case LogPriority::Info: return 'I';
        case LogPriority::Warn: return 'W';
        case LogPriority::Error: return 'E';
        case LogPriority::Fatal: return 'F';
    }
    // Reached only by a value that matches no enumerator.
    return '?';
}

}  // namespace

void Log::write(LogPriority priority, const std::string& tag, const std::string& text) {
    const LogLine line{priority, tag, text};
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (currentSink()) {
        currentSink()(line);
    } else {
        std::fprintf(stderr, "%s\n", format(line).c_str());
    }
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    return std::exchange(currentSink(), std::move(sink));
}

std::string Log::format(const LogLine& line) {
    return std::string(1, priorityLetter(line.priority)) + "/" + line.tag + ": " + line.text;
}

}  // namespace engine
