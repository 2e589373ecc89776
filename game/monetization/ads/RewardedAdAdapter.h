#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace game::monetization {

// On a rewarded-ad button: asks the ads manager for a video with its placement; the scene's
// listeners of OnRewardComplete run when the reward is earned, each time.
class RewardedAdAdapter final : public engine::Behaviour {
public:
    std::string PlacementName;     // scene-set
    engine::Event OnRewardComplete;  // scene-set listeners

    void CallRewardedAd();

    const engine::MethodTable& Methods() const override;
};

}  // namespace game::monetization
