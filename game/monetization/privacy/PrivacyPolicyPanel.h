#pragma once
#include <functional>

#include "game/monetization/runtime/CallbackList.h"

namespace game::monetization {

// The services' privacy-policy acceptance. Main thread.
class PrivacyPolicyPanel {
public:
    // Added after the policy was accepted (now or in an earlier launch), it runs at once.
    static CallbackId AddOnPolicyAccepted(std::function<void()> callback);
    static void RemoveOnPolicyAccepted(CallbackId id);
    // Stores the acceptance and raises the event.
    static void AcceptPolicy();
    static void Reset() { OnPolicyAcceptedEvent().Clear(); }

private:
    static CallbackList<>& OnPolicyAcceptedEvent();
};

}  // namespace game::monetization
