#pragma once
// The engine's one clock: seconds since the epoch, advanced only by frame steps.

namespace engine {

class Clock {
public:
    // Seconds since the epoch, with fractions.
    static double now() { return now_; }
    // The clock truncated to whole seconds, as the player's economy counts time.
    static long long wholeSeconds() { return static_cast<long long>(now_); }
    // Sets the clock to an absolute time (the director does this when it starts; tests at will).
    static void set(double seconds) { now_ = seconds; }
    static void advance(double seconds) { now_ += seconds; }
    // The system's wall-clock time in seconds since the epoch.
    static double systemTime();

private:
    static inline double now_ = 0;
};

}  // namespace engine
