/*
 * These tests step an engine and compare its game, unscaled, wall and stopwatch times with totals
 * worked out by hand. Game time is scaled and the default stopwatch isn't; replacement clocks are
 * handed to the engine, which owns them, while the test keeps a raw pointer to move them.
 */
#include "CoreFixture.h"

namespace coretest {
namespace {

class Clocks : public CoreTest {};

TEST_F(Clocks, GameTimeFollowsTheScaleAndUnscaledTimeDoesNot) {
    struct Phase {
        float scale;
        int steps;
        double game, real;  // totals after the phase
    };
    // Totals accumulate across phases: 60 steps at 0.01 add 0.01 s of game time, and 6 steps at -3
    // add none but still 0.1 s of real time.
    const Phase phases[] = {{1, 60, 1.0, 1.0}, {0, 60, 1.0, 2.0}, {0.01f, 60, 1.01, 3.0}, {-3, 6, 1.01, 3.1}};
    for (const auto& p : phases) {
        engine::Time::SetTimeScale(p.scale);
        e.RunFrames(p.steps);
        EXPECT_NEAR(e.clocks().time, p.game, 1e-6) << p.scale;
        EXPECT_NEAR(e.clocks().unscaledTime, p.real, 1e-6) << p.scale;
    }
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // a negative scale stops time
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.0f / 60);
    EXPECT_EQ(engine::Time::frameCount(), 186u);
}

TEST_F(Clocks, RunForCoversWholeFixedSteps) {
    e.RunFor(0.5);
    EXPECT_EQ(e.clocks().frameCount, 30u);
    // With a step of 0.1 s, one second takes 10 steps.
    engine::Engine slow(engine::EngineOptions{1, 0.1});
    slow.RunFor(1);
    EXPECT_EQ(slow.clocks().frameCount, 10u);
    e.MakeCurrent();
}

TEST_F(Clocks, TheWallClockGivesUtcAndLocalTimeWithASettableOffset) {
    auto clock = std::make_unique<engine::ManualWallClock>(1'000'000);
    auto* c = clock.get();
    e.SetWallClock(std::move(clock));
    c->tzOffsetMinutes = -90;
    c->Advance(60);
    EXPECT_EQ(e.wallClock().NowUtcSeconds(), 1'000'060);
    EXPECT_EQ(e.wallClock().NowLocalSeconds(), 1'000'060 - 90 * 60);
}

struct HandStopwatch final : engine::Stopwatch {
    double now = 0;
    double Seconds() const override { return now; }
};

TEST_F(Clocks, StopwatchWaitsFollowTheInjectedStopwatchNotTheSteps) {
    auto watch = std::make_unique<HandStopwatch>();
    HandStopwatch* w = watch.get();
    e.SetStopwatch(std::move(watch));
    Probe& p = MakeProbe("X");
    bool resumed = false;
    // The flag is a parameter because a coroutine's frame keeps its parameters, while captures
    // stay in the closure.
    auto body = [](bool& flag) -> engine::Routine {
        co_await engine::WaitForStopwatch{2.0};
        flag = true;
    };
    p.StartCoroutine(body(resumed));
    // 300 steps are 5 s of engine time, well past the 2 s wait, but the injected stopwatch still
    // reads 0.
    e.RunFrames(300);
    EXPECT_FALSE(resumed);
    w->now = 2.0;
    e.Step();
    EXPECT_TRUE(resumed);
}

TEST_F(Clocks, TheDefaultStopwatchFollowsUnscaledStepTime) {
    engine::Time::SetTimeScale(0);
    e.RunFrames(30);
    EXPECT_NEAR(e.stopwatch().Seconds(), 0.5, 1e-9);
}

}  // namespace
}  // namespace coretest
