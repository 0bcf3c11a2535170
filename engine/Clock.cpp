/*
 * Reads the system time and converts seconds to the clock's whole nanoseconds.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

double Clock::systemTime() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::toNanoseconds(double seconds) {
    // Rounds to nearest: 1/60 s becomes 16666667 ns, so 60 steps make 1000000020 ns.
    return static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(kNanosecondsPerSecond)));
}

}  // namespace engine
