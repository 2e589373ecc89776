#include "game/monetization/privacy/PrivacyPolicyPanel.h"

#include "engine/GameObject.h"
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

CallbackId PrivacyPolicyPanel::AddOnPolicyAccepted(std::function<void()> callback) {
    if (MonetizationPreferences::PrivacyPolicy.Get()) {
        if (callback) callback();
        return 0;
    }
    return OnPolicyAcceptedEvent().Add(std::move(callback));
}

void PrivacyPolicyPanel::RemoveOnPolicyAccepted(CallbackId id) { OnPolicyAcceptedEvent().Remove(id); }

void PrivacyPolicyPanel::AcceptPolicy() {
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
