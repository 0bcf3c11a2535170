#pragma once
// A record of entries that keeps at most a set number of the newest ones, for the engine's recorders.

#include <cstddef>
#include <deque>
#include <utility>

namespace engine {

template <typename Entry>
class BoundedLog {
public:
    static constexpr std::size_t kDefaultCapacity = 4096;

    explicit BoundedLog(std::size_t capacity = kDefaultCapacity) : capacity_(capacity > 0 ? capacity : 1) {}

    // Appends an entry; the oldest one goes when the log is full, so a log nobody reads stays small.
    void push(Entry entry) {
        entries_.push_back(std::move(entry));
        trim();
    }

    // Oldest first.
    const std::deque<Entry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

    std::size_t capacity() const { return capacity_; }
    // A capacity of 0 is taken as 1; a smaller capacity drops the oldest entries at once.
    void setCapacity(std::size_t capacity) {
        capacity_ = capacity > 0 ? capacity : 1;
        trim();
    }

private:
    void trim() {
        while (entries_.size() > capacity_) {
            entries_.pop_front();
        }
    }

    std::deque<Entry> entries_;
    std::size_t capacity_;  // the most entries kept
};

}  // namespace engine
