/*
 * Ties an animator state to the policy callback: enabling subscribes, disabling unsubscribes, and
 * acceptance runs Play. The callback holds a Ref, so a behaviour that is gone by then is skipped.
 */
#include "game/scenes/PlayOnPolicyAccepted.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "game/monetization/MonetizationServices.h"

namespace game {

void PlayOnPolicyAccepted::OnEnable() {
    engine::Ref<PlayOnPolicyAccepted> self(this);
    // If the policy was accepted before, Play runs during this call, before subscription_ is set.
    subscription_ = MonetizationServices::SDK::AddOnPolicyAccepted([self] {
        if (auto* behaviour = self.Get()) behaviour->Play();
    });
}

void PlayOnPolicyAccepted::OnDisable() {
    if (subscription_) MonetizationServices::SDK::RemoveOnPolicyAccepted(subscription_);
    // Zero means not subscribed, so a second disable removes nothing.
    subscription_ = 0;
}

void PlayOnPolicyAccepted::Play() {
    auto* target = animator.Get();
    if (!target) {
        engine::Log::Error("PlayOnPolicyAccepted on '{}': no animator set; '{}' is not played", gameObject()->name, state);
        return;
    }
    target->Play(state);
}

}  // namespace game
