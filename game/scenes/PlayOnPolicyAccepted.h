#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "game/monetization/runtime/CallbackList.h"

namespace engine {
class Animator;
}

namespace game {

// Plays an animator state once the services' privacy policy is accepted: at once when it
// was accepted before, else at the Accept of the services' panel. Listens only while
// enabled, so a splash that is gone never plays.
class PlayOnPolicyAccepted : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;  // scene-set
    std::string state;                       // scene-set

    void OnEnable() override;
    void OnDisable() override;
    void Play();

private:
    monetization::CallbackId subscription_ = 0;
};

}  // namespace game
