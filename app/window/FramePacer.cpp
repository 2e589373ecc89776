/*
 * Paces a loop that calls BeginFrame, does its work and calls EndFrame, measuring both from the
 * stored start time.
 */
#include "app/window/FramePacer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace app {

FramePacer::FramePacer(Clock clock, Sleep sleep, double framesPerSecond)
    : clock_(std::move(clock)), sleep_(std::move(sleep)), frame_(1.0 / framesPerSecond) {}

double FramePacer::BeginFrame() {
    const double now = clock_();
    // A negative start means no frame has begun yet.
    const double dt = begun_ < 0 ? frame_ : std::clamp(now - begun_, 0.0, kMaxDt);
    begun_ = now;
    return dt;
}

void FramePacer::EndFrame() {
    // At 60 frames a second, 10 ms of work leaves about 6.7 ms; an overrun is not made up later.
    const double left = frame_ - (clock_() - begun_);
    if (left > 0) sleep_(left);
}

FramePacer SdlFramePacer() {
    const double frequency = double(SDL_GetPerformanceFrequency());
    return FramePacer([frequency] { return double(SDL_GetPerformanceCounter()) / frequency; },
                      [](double seconds) { SDL_Delay(Uint32(std::lround(seconds * 1000))); });
}

}  // namespace app
