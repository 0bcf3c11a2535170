#pragma once
// The engine's one clock: seconds since the epoch, advanced only by frame steps.

#include <cstdint>

namespace engine {

class Clock {
public:
    // Seconds since the epoch, with fractions.
    static double now() { return static_cast<double>(nanoseconds_) / kNanosecondsPerSecond; }
    // The clock truncated to whole seconds, as the player's economy counts time.
    static long long wholeSeconds() { return nanoseconds_ / kNanosecondsPerSecond; }
    // Sets the clock to an absolute time (the application does this when it launches; tests at will).
    static void set(double seconds) { nanoseconds_ = toNanoseconds(seconds); }
    // Time is counted in whole nanoseconds, so that 60 steps of 1/60 s make at least one whole second
    // (summing doubles could leave the clock a hair below it and the whole seconds one short).
    static void advance(double seconds) { nanoseconds_ += toNanoseconds(seconds); }
    // The system's wall-clock time in seconds since the epoch.
    static double systemTime();

private:
    static constexpr std::int64_t kNanosecondsPerSecond = 1000000000;
    static std::int64_t toNanoseconds(double seconds);

    static inline std::int64_t nanoseconds_ = 0;
};

}  // namespace engine
