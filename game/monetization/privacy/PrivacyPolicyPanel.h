#pragma once
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "game/monetization/runtime/CallbackList.h"

namespace engine {
class GameObject;
}

namespace game::monetization {

// The services' privacy-policy panel and its acceptance. Main thread.
class PrivacyPolicyPanel : public engine::Behaviour {
public:
    // The panel's canvas, hidden once the policy is accepted.
    engine::Ref<engine::GameObject> m_Canvas;

    // Added after the policy was accepted (now or in an earlier launch), it runs at once.
    static CallbackId AddOnPolicyAccepted(std::function<void()> callback);
    static void RemoveOnPolicyAccepted(CallbackId id);
    // Stores the acceptance and raises the event.
    static void AcceptPolicy();
    static void Reset() { OnPolicyAcceptedEvent().Clear(); }

    void Start() override;
    void OnDestroy() override;
    // Once per panel: stores the acceptance, runs the waiting callbacks in the order they
    // were added, hides the canvas and reports it.
    void Accept();
    void VisitLink();

    const engine::MethodTable& Methods() const override;

private:
    static CallbackList<>& OnPolicyAcceptedEvent();
    bool accepted_ = false;
};

}  // namespace game::monetization
