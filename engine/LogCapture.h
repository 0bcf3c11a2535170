#pragma once
// Collects every log line while it lives, in place of the sink it finds; the old sink comes back after.

#include "engine/Log.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines written so far, oldest first. Read them on the thread that writes, or once writers are done.
    const std::vector<LogLine>& lines() const { return *lines_; }
    // Whether some captured line's text contains the given text.
    bool contains(const std::string& text) const;
    void clear() { lines_->clear(); }

private:
    std::shared_ptr<std::vector<LogLine>> lines_;  // shared with the installed sink
    Log::Sink previous_;
};

}  // namespace engine
