/*
 * Checks Firebase's dependencies asynchronously and, if they are available, turns on analytics and
 * sends a first event. Until that has happened firebaseInitialized stays false, and Event writes
 * names to the local log only.
 */
#include "game/core/firebasecall.h"

#include "engine/Log.h"
#include "platform/services/OutsideServices.h"

namespace game {

namespace {
platform::services::FirebaseApi& Firebase() { return platform::services::OutsideServices::Firebase(); }
}  // namespace

void firebasecall::OnFireBase() {
    // The callback captures a Ref and not the raw this pointer, so it can tell whether the
    // behaviour still exists when the answer arrives.
    engine::Ref<firebasecall> self(this);
    // The answer continues on the main thread; the behaviour may be gone by then.
    Firebase().CheckAndFixDependenciesAsync([self](platform::services::DependencyStatus status) {
        firebasecall* me = self.Get();
        if (!me) return;
        // Stored before the check, so a failed status can be read afterwards too.
        me->dependencyStatus = status;
        if (status == platform::services::DependencyStatus::Available)
            me->InitializeFirebase();
        else
            engine::Log::Error("Could not resolve all Firebase dependencies: {}",
                               platform::services::DependencyStatusName(status));
    });
}

void firebasecall::InitializeFirebase() {
    engine::Log::Debug("Enabling data collection.");
    Firebase().SetAnalyticsCollectionEnabled(true);
    engine::Log::Debug("Set user properties.");
    Firebase().SetUserProperty("sign_up_method", "Google");
    // Set after collection and the user property are configured, so events passing through Event
    // come after that set-up.
    firebaseInitialized = true;
    Firebase().LogEvent("level_start");
}

void firebasecall::Event(const std::string& name) {
    engine::Log::Debug("{}", name);
    // An event that arrives before initialization is not queued, so it is never sent later.
    if (firebaseInitialized) Firebase().LogEvent(name);
}

const engine::MethodTable& firebasecall::Methods() const {
    static const engine::MethodTableOf<firebasecall> table{
        {"OnFireBase", &firebasecall::OnFireBase},
        {"Event", &firebasecall::Event},
    };
    return table;
}

}  // namespace game
