/*
 * Reads the system, stepped and steady clocks.
 */
#include "engine/Clock.h"

#include <cmath>

namespace engine {

int64_t SystemWallClock::NowUtcSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SteppedWallClock::NowUtcSeconds() const {
    // Sixty steps of 1/60 may add up to just under 1; the epsilon lets the floor give 1, not 0.
    return base_ + int64_t(std::floor(clocks_.unscaledTime - baseTime_ + kTimeEpsilon));
}

double SteadyStopwatch::Seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now() - start_).count();
}

}  // namespace engine
