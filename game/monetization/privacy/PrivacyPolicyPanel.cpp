/*
 * Keeps the acceptance of the privacy policy and tells waiting code about it. The stored
 * preference decides the path: once it is set, a new callback runs at once, before that it waits
 * in one static list shared by all panels. Accept is the panel's way in and passes through
 * AcceptPolicy, which stores first and raises second. Destroying a panel empties the shared list.
 */
#include "game/monetization/privacy/PrivacyPolicyPanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "game/monetization/MonetizationPreferences.h"
#include "game/monetization/analytics/AnalyticsManager.h"
#include "game/monetization/runtime/MonetizationDebugger.h"
#include "game/monetization/startup/MonetizationInitializeOnLoad.h"

namespace game::monetization {

CallbackList<>& PrivacyPolicyPanel::OnPolicyAcceptedEvent() {
    static CallbackList<> event;
    return event;
}

namespace {
// One failing callback is logged; the others still run.
void RunGuarded(const std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        engine::Log::Error("A privacy-policy accepted callback failed: {}", e.what());
    } catch (...) {
        engine::Log::Error("A privacy-policy accepted callback failed");
    }
}
}  // namespace

CallbackId PrivacyPolicyPanel::AddOnPolicyAccepted(std::function<void()> callback) {
    if (MonetizationPreferences::PrivacyPolicy.Get()) {
        RunGuarded(callback);
        // The list numbers its entries from 1, so 0 matches no entry and passing it to
        // RemoveOnPolicyAccepted removes nothing.
        return 0;
    }
    return OnPolicyAcceptedEvent().Add([callback = std::move(callback)] { RunGuarded(callback); });
}

void PrivacyPolicyPanel::RemoveOnPolicyAccepted(CallbackId id) { OnPolicyAcceptedEvent().Remove(id); }

void PrivacyPolicyPanel::AcceptPolicy() {
    // Stored before the raise, so a callback that itself calls AddOnPolicyAccepted runs its new
    // callback at once instead of leaving it for a later raise.
    MonetizationPreferences::PrivacyPolicy.Set(true);
    OnPolicyAcceptedEvent().Raise();
}

void PrivacyPolicyPanel::Start() {
    MonetizationDebugger::Create();
    AnalyticsManager::SendEvent("Monetization", {{"PrivacyPolicy", "Show"}});
}

// The panel goes with its scene; so do the callbacks waiting on it.
void PrivacyPolicyPanel::OnDestroy() { Reset(); }

void PrivacyPolicyPanel::Accept() {
    if (accepted_) return;  // quick second taps
    // Set before the callbacks run: raising leaves them in the list, so a nested Accept would run
    // them again.
    accepted_ = true;
    AcceptPolicy();
    if (m_Canvas) m_Canvas->SetActive(false);
    AnalyticsManager::SendEvent("Monetization", {{"PrivacyPolicy", "Accept"}});
}

void PrivacyPolicyPanel::VisitLink() { MonetizationInitializeOnLoad::VisitPrivacyPolicy(); }

const engine::MethodTable& PrivacyPolicyPanel::Methods() const {
    static const engine::MethodTableOf<PrivacyPolicyPanel> table{
        {"Accept", &PrivacyPolicyPanel::Accept},
        {"VisitLink", &PrivacyPolicyPanel::VisitLink},
    };
    return table;
}

}  // namespace game::monetization
