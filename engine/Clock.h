#pragma once
#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

// The frame clocks; game time follows the time scale, unscaled time does not.
struct Clocks {
    double time = 0;           // game seconds
    double unscaledTime = 0;   // real seconds as stepped
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    float timeScale = 1;
    uint64_t frameCount = 0;   // steps begun
};

// Comparing accumulated step times against targets: 60 steps of 1/60 must reach 1.0.
constexpr double kTimeEpsilon = 1e-7;

// The device's calendar clock: UTC plus a settable time-zone offset.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t NowUtcSeconds() const = 0;
    int tzOffsetMinutes = 0;
    int64_t NowLocalSeconds() const { return NowUtcSeconds() + int64_t(tzOffsetMinutes) * 60; }
};

class SystemWallClock final : public WallClock {
public:
    int64_t NowUtcSeconds() const override;
};

// A clock that tests move by hand.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(int64_t utcSeconds = 1'798'761'600) : now(utcSeconds) {}  // 2027-01-01
    int64_t NowUtcSeconds() const override { return now; }
    void Advance(int64_t seconds) { now += seconds; }
    int64_t now;
};

// Starts at a set instant, then follows a clocks' unscaled step time, so a scripted run's
// waits move the calendar too. Set() jumps; the steps taken so far keep counting from there.
class SteppedWallClock final : public WallClock {
public:
    SteppedWallClock(const Clocks& c, int64_t utcSeconds) : clocks_(c) { Set(utcSeconds); }
    int64_t NowUtcSeconds() const override;
    void Set(int64_t utcSeconds) {
        base_ = utcSeconds;
        baseTime_ = clocks_.unscaledTime;
    }

private:
    const Clocks& clocks_;
    int64_t base_ = 0;
    double baseTime_ = 0;
};

// Monotonic seconds for the services' real-time delays.
class Stopwatch {
public:
    virtual ~Stopwatch() = default;
    virtual double Seconds() const = 0;
};

class SteadyStopwatch final : public Stopwatch {
public:
    SteadyStopwatch() : start_(std::chrono::steady_clock::now()) {}
    double Seconds() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

// Follows the engine's unscaled time, so a headless run's real-time waits match its steps.
class StepStopwatch final : public Stopwatch {
public:
    explicit StepStopwatch(const Clocks& c) : clocks_(c) {}
    double Seconds() const override { return clocks_.unscaledTime; }

private:
    const Clocks& clocks_;
};

}  // namespace engine
