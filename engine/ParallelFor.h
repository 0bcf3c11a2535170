#pragma once
// Runs work(0) .. work(count - 1) on up to `threads` threads, the calling one among them, each thread taking
// the next index in turn (so that one done with a short piece takes another), and returns when all are done.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace engine {

template <typename Work>
void parallelFor(std::size_t count, unsigned threads, const Work& work) {
    const std::size_t used = std::min<std::size_t>(std::max(threads, 1u), count);
    if (used <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            work(i);
        }
        return;
    }
    std::atomic<std::size_t> next{0};
    auto take = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            work(i);
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(used - 1);
    for (std::size_t i = 1; i < used; ++i) {
        helpers.emplace_back(take);
    }
    take();
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

}  // namespace engine
