/*
 * Keeps a list of one-shot actions with their start times and runs those whose delay has passed
 * when Tick is called. Entries due in the same tick run newest first, because the walk goes from
 * the end: with A then B added and both due, B runs before A.
 */
#include "game/monetization/runtime/PerformantParallelActions.h"

#include <cstdint>
#include <stdexcept>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "game/monetization/runtime/Message.h"
#include "game/monetization/runtime/UnhandledExceptionReport.h"

namespace game::monetization {
namespace {
double Now() { return engine::Engine::Current().stopwatch().Seconds(); }
}  // namespace

void PerformantParallelActions::AddAction(Action action, float delay, const std::string& actionName) {
    // An empty function is dropped without a log line; calling it later would throw.
    if (!action) return;
    if (!actionName.empty())
        Message::Log(Tag::SDK, "Added action '{0}' to be invoked after {1}s delay", actionName, delay);
    _delayedActions.push_back({std::move(action), delay, actionName, Now()});
}

void PerformantParallelActions::Tick() {
    for (size_t i = _delayedActions.size(); i-- > 0;) {
        const double elapsed = Now() - _delayedActions[i].startedAt;
        // The tolerance lets an entry run when rounding leaves elapsed just short of the delay.
        // Started at 10.0 with a delay of 2, it is due at about 12.0; a zero delay waits for a
        // Tick too.
        if (elapsed + engine::kTimeEpsilon < double(_delayedActions[i].delay)) continue;
        // Moved out before the erase, since an action that adds entries may reallocate the vector
        // while it runs.
        ActionData due = std::move(_delayedActions[i]);
        _delayedActions.erase(_delayedActions.begin() + std::ptrdiff_t(i));
        if (!due.actionName.empty())
            Message::Log(Tag::SDK, "Invoking action '{0}', Elapsed {1} milliseconds", due.actionName,
                         int64_t(elapsed * 1000.0 + engine::kTimeEpsilon));
        try {
            due.action();
        } catch (const std::exception& e) {
            Message::LogException(Tag::SDK, e);
            ReportUnhandledException(e);
        } catch (...) {
            // Both calls below need a std::exception, so other thrown types are wrapped in one.
            // The walk then goes on to the remaining entries.
            const std::runtime_error unknown("an exception that is not a std::exception");
            Message::LogException(Tag::SDK, unknown);
            ReportUnhandledException(unknown);
        }
    }
}

}  // namespace game::monetization
