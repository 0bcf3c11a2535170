/*
 * Installs a sink that appends to a vector and restores the former sink at the end, so nested
 * captures must end in reverse order.
 */
#include "engine/LogCapture.h"

#include <algorithm>
#include <utility>

namespace engine {

LogCapture::LogCapture() : lines_(std::make_shared<std::vector<LogLine>>()) {
    std::shared_ptr<std::vector<LogLine>> lines = lines_;
    // The sink captures the shared pointer, not this object.
    previous_ = Log::setSink([lines](const LogLine& line) { lines->push_back(line); });
}

LogCapture::~LogCapture() {
    Log::setSink(std::move(previous_));
}

bool LogCapture::contains(const std::string& text) const {
    return std::any_of(lines_->begin(), lines_->end(),
                       [&text](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

}  // namespace engine
