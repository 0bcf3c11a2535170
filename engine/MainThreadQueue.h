#pragma once
// Tasks posted from anywhere (the Java side's stand-in, tests) to run on the main thread at the start of
// the next frame step.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    static MainThreadQueue& instance();

    void post(std::function<void()> task);
    // Runs every task posted before this call, in the order posted; tasks posted meanwhile wait.
    void runPending();
    bool empty() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
