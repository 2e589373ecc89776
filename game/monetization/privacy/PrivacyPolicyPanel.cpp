#include "game/monetization/privacy/PrivacyPolicyPanel.h"

#include "game/monetization/MonetizationPreferences.h"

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

}  // namespace game::monetization
