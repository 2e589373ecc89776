#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

// A button granted for a watched video: asks for a rewarded advertisement with its
// placement and runs the target's handler by name when the reward is earned.
class RewardedVideoButton : public engine::Behaviour {
public:
    std::string placement;
    engine::Ref<engine::Behaviour> target;
    std::string handler;

    void Show();

    const engine::MethodTable& Methods() const override;
};

}  // namespace game
