#pragma once
// The record of every asset the game asked for and did not get (picture files, sprite frames, sheets), so
// that a test can see what a screen lacked. Missing assets never fail: their users get placeholders.

#include <set>
#include <string>

namespace engine {

class MissingAssets {
public:
    static MissingAssets& instance();

    void record(const std::string& name) { names_.insert(name); }
    bool contains(const std::string& name) const { return names_.count(name) > 0; }
    const std::set<std::string>& names() const { return names_; }
    void clear() { names_.clear(); }

private:
    MissingAssets() = default;

    std::set<std::string> names_;
};

}  // namespace engine
