#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

// A button granted for a watched video: asks for a rewarded advertisement with its
// placement and runs the target's handler by name (with `argument`) each time the reward is
// earned; nothing is stored, so the next press asks again.
class RewardedVideoButton : public engine::Behaviour {
public:
    std::string placement;
    engine::Ref<engine::Behaviour> target;
    std::string handler;
    engine::MethodArg argument;

    void Show();

    const engine::MethodTable& Methods() const override;
};

}  // namespace game
