#include "engine/Clock.h"

namespace engine {

int64_t SystemWallClock::NowUtcSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

double SteadyStopwatch::Seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now() - start_).count();
}

}  // namespace engine
