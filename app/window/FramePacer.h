#pragma once
#include <cstdint>
#include <functional>

namespace app {

// Holds the loop to a frame rate and measures each frame's dt. The clock and the sleep are
// given, so tests run without waiting.
class FramePacer {
public:
    using Clock = std::function<double()>;       // seconds, monotonic
    using Sleep = std::function<void(double)>;   // seconds
    FramePacer(Clock clock, Sleep sleep, double framesPerSecond = 60);

    // The time since the previous frame began; the first frame gets one frame's length, and
    // a stall (a debugger, a dragged window) is cut to kMaxDt so the game does not leap.
    double BeginFrame();
    // Sleeps off what is left of the frame.
    void EndFrame();

    static constexpr double kMaxDt = 0.25;

private:
    Clock clock_;
    Sleep sleep_;
    double frame_;
    double begun_ = -1;
};

// The pacer on SDL's clock.
FramePacer SdlFramePacer();

}  // namespace app
