#pragma once
// One analytics event as the Java side takes it: lines of key, "=", value and "\r\n", the event name
// ("u_event") first. Values go unquoted: numbers in decimal, booleans as 1 or 0, texts as they are.

#include "common/PF.h"

#include <string>

class TrackEventText {
public:
    explicit TrackEventText(const std::string& event) { add("u_event", event); }

    template <typename T>
    TrackEventText& add(const std::string& key, const T& value) {
        text_ += line(key, value);
        return *this;
    }

    const std::string& text() const { return text_; }

    template <typename T>
    static std::string line(const std::string& key, const T& value) {
        return key + "=" + PF::tostring(value) + "\r\n";
    }

private:
    std::string text_;
};
