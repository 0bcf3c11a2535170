#pragma once
// The names of a set on one line, for a test's failure message (the missing files of a screen, say).

#include <set>
#include <string>

inline std::string joinedNames(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += name + " ";
    }
    return text;
}
