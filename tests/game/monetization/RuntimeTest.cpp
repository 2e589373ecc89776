/*
 * Exercises the runtime helpers: tagged log lines, the cross-thread action queue, the
 * delayed-action schedule, and the log switch with its corner button. Queues and schedules are
 * created locally and ticked by hand, so an action runs only when the test calls Tick; engine
 * steps just move the clock. Exceptions thrown by actions end up in the log and as an AppMetrica
 * report, which is why tests that count reports create the analytics first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "MonetizationFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/monetization/runtime/CustomDispatcher.h"
#include "game/monetization/runtime/Message.h"
#include "engine/ui/EventSystem.h"
#include "game/monetization/runtime/MonetizationConstants.h"
#include "game/monetization/runtime/MonetizationDebugger.h"
#include "game/monetization/runtime/MonetizationLogger.h"
#include "game/monetization/runtime/PerformantParallelActions.h"

namespace monetization_test {
namespace {

using namespace game::monetization;

TEST_F(MonetizationFixture, TaggedLinesReadTagThenText) {
    Message::Log(Tag::UMP, "Updating consent form");
    Message::LogWarning(Tag::Dispatcher, "w");
    Message::LogException(Tag::AppCycle, std::runtime_error("boom"));
    auto lines = engine::Log::TakeCaptured();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "[UMP] Updating consent form");
    EXPECT_EQ(lines[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "[Dispatcher] w");
    EXPECT_EQ(lines[2].text, "[AppCycle] Exception > Message : boom, StackTrace : ");
    EXPECT_EQ(MonetizationLogger::Format(Tag::ATT, "x"), "[ATT] x");
}

TEST_F(MonetizationFixture, DispatchedActionsRunInOrderAndOneThatThrowsIsLoggedAndReported) {
    AnalyticsManager::Create();  // activates AppMetrica, which takes the exception report
    CustomDispatcher dispatcher;
    std::vector<int> ran;
    std::thread producer([&] {
        dispatcher.Enqueue([&] { ran.push_back(1); });
        dispatcher.Enqueue([] { throw std::runtime_error("second fails"); });
        dispatcher.Enqueue([&] { ran.push_back(3); });
    });
    // Joining before Tick ensures that all three actions are queued. They run on the thread that
    // calls Tick, so ran needs no lock.
    producer.join();
    dispatcher.Tick();
    // The 3 shows that the drain went on after the second action threw.
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(TakeCount("[Dispatcher] Exception > Message : second fails"), 1u);
    auto reports = Records(appMetrica().log(), "unhandled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["message"], "second fails");
}

// Enqueue must be callable from inside a running action, and the drain has to look at the queue
// again before it stops. The delayed schedule behaves differently: an entry added during its walk
// waits for the next Tick.
TEST_F(MonetizationFixture, AnActionEnqueuedDuringADrainRunsInTheSameDrain) {
    CustomDispatcher dispatcher;
    std::vector<std::string> ran;
    dispatcher.Enqueue([&] {
        ran.push_back("outer");
        dispatcher.Enqueue([&] { ran.push_back("inner"); });
    });
    dispatcher.Tick();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(MonetizationFixture, AnEmptyDispatcherTickTakesNoLock) {
    CustomDispatcher dispatcher;
    for (int i = 0; i < 100; ++i) dispatcher.Tick();
    // A hundred ticks on an empty queue leave the counter at 0. Of the two ticks after the
    // Enqueue, only the first finds work, so it ends at 1.
    EXPECT_EQ(dispatcher.drains(), 0u);
    dispatcher.Enqueue([] {});
    dispatcher.Tick();
    dispatcher.Tick();
    EXPECT_EQ(dispatcher.drains(), 1u);
}

// Order is the reverse of the dispatcher's: the newest entry runs first, giving {2, 1}. A null
// action is dropped when added, so two entries are pending, not three.
TEST_F(MonetizationFixture, DelayedActionsOfZeroRunAtTheNextTickLaterAddedFirst) {
    PerformantParallelActions actions;
    std::vector<int> ran;
    actions.AddAction([&] { ran.push_back(1); }, 0, "");
    actions.AddAction([&] { ran.push_back(2); }, 0, "");
    actions.AddAction(nullptr, 0, "ignored");
    EXPECT_EQ(actions.pendingCount(), 2u);
    actions.Tick();
    EXPECT_EQ(ran, (std::vector<int>{2, 1}));
    EXPECT_EQ(actions.pendingCount(), 0u);
}

TEST_F(MonetizationFixture, ADelayedActionRunsOnRealTimeWhileTheTimeScaleIsZero) {
    PerformantParallelActions actions;
    engine::Time::SetTimeScale(0);
    int ran = 0;
    actions.AddAction([&] { ++ran; }, 2.0f, "");
    // At 60 steps a second, step 119 is about 1.98 s and step 120 is 2 s, so the action runs on
    // the step that reaches its delay. With the time scale at 0, scaled time would not get there.
    for (int step = 1; step <= 120; ++step) {
        Steps(1);
        actions.Tick();
        EXPECT_EQ(ran, step == 120 ? 1 : 0) << step;
    }
}

TEST_F(MonetizationFixture, OnlyNamedDelayedActionsLogOnAddingAndOnRunning) {
    PerformantParallelActions actions;
    actions.AddAction([] {}, 0.5f, "");
    actions.AddAction([] {}, 0.5f, "Retry MAX banner");
    EXPECT_EQ(TakeCount("[SDK] Added action 'Retry MAX banner' to be invoked after 0.5s delay"), 1u);
    // Thirty steps are 0.5 s, the 500 milliseconds in the log line. Both actions come due, but the
    // one with an empty name writes nothing, which leaves a single line.
    Steps(30);
    actions.Tick();
    auto lines = engine::Log::TakeCaptured();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "[SDK] Invoking action 'Retry MAX banner', Elapsed 500 milliseconds");
}

TEST_F(MonetizationFixture, ADelayedActionThatThrowsLeavesTheScheduleAndIsReportedOnce) {
    AnalyticsManager::Create();
    PerformantParallelActions actions;
    int later = 0, added = 0;
    actions.AddAction([&] { ++later; }, 0, "");
    actions.AddAction([] { throw std::runtime_error("delayed fails"); }, 0, "");
    actions.AddAction([&] { actions.AddAction([&] { ++added; }, 0, ""); }, 0, "");
    // The newest entry runs first, so the order is the adder, the thrower, then the increment of
    // later. That makes later a proof that the walk survived the exception.
    actions.Tick();
    EXPECT_EQ(later, 1);  // the walk went on past the failure
    EXPECT_EQ(added, 0);  // an entry added during the walk waits for the next tick
    // The first of these ticks runs the added entry; the second shows that neither it nor the
    // failed one is run again.
    actions.Tick();
    actions.Tick();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(TakeCount("Exception > Message : delayed fails"), 1u);
    EXPECT_EQ(Records(appMetrica().log(), "unhandled_exception").size(), 1u);
}

// The test is for exactly 1, unlike stored bool preferences, where any value above zero counts as
// true: here 2 still means off.
TEST_F(MonetizationFixture, UseLogsIsOnExactlyWhenTheStoredSwitchIsOne) {
    EXPECT_FALSE(MonetizationConstants::UseLogs());
    engine::Prefs::SetInt("UseLogs", 2);
    EXPECT_FALSE(MonetizationConstants::UseLogs());
    MonetizationConstants::EnableLogs();
    EXPECT_TRUE(MonetizationConstants::UseLogs());
    EXPECT_EQ(engine::Prefs::GetInt("UseLogs"), 1);
    ASSERT_EQ(device.toasts.size(), 1u);
    EXPECT_EQ(device.toasts[0].text, "Logs Enabled");
    EXPECT_FALSE(device.toasts[0].isLong);
}

}  // namespace
}  // namespace monetization_test

namespace monetization_test {
namespace {

TEST_F(MonetizationFixture, TheFifthPressInTheBottomRightCornerTurnsLogsOnAndTheSwitchGoesAfterTenSeconds) {
    // The fixture turns debug logging on, so it is switched off first; otherwise the DebugEnabled
    // check after the fifth press would prove nothing.
    engine::Log::SetDebugEnabled(false);
    auto& debugger = game::monetization::MonetizationDebugger::Create();
    Steps(1);
    const auto rect = debugger.buttonRect();
    // The button covers the right-hand part of a 1080-wide screen, starting at 80% of the width,
    // about 864, and at y = 0.
    EXPECT_EQ(rect.x, 0.8f * 1080);
    EXPECT_EQ(rect.y, 0);
    const engine::Vec2 corner = rect.center();
    auto press = [&] {
        engine.events().QueuePointerDown(corner);
        engine.events().QueuePointerUp(corner);
        Steps(1);
    };
    for (int i = 0; i < 4; ++i) press();
    EXPECT_TRUE(device.toasts.empty());
    EXPECT_FALSE(game::monetization::MonetizationConstants::UseLogs());
    press();
    ASSERT_EQ(device.toasts.size(), 1u);
    EXPECT_EQ(device.toasts[0].text, "Logs Enabled");
    EXPECT_TRUE(engine::Log::DebugEnabled());
    // A sixth press must not enable the logs again, so the toast count stays at one.
    press();
    EXPECT_EQ(device.toasts.size(), 1u);
    engine.RunFor(10);
    EXPECT_EQ(engine.Find("MonetizationDebugger"), nullptr);
}

}  // namespace
}  // namespace monetization_test
