#include "engine/Clock.h"

#include <chrono>

namespace engine {

double Clock::systemTime() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
