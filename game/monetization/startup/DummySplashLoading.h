#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "game/monetization/runtime/CallbackList.h"

namespace engine {
class Image;
}

namespace game::monetization {

// The services' template splash: once the privacy policy is accepted (at once when it was
// accepted before) a bar fills over `loadingDuration` seconds of game time, then the scene
// of build index 1 loads.
class DummySplashLoading : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fillImage;  // scene-set
    float loadingDuration = 3;             // scene-set

    void OnEnable() override;
    void OnDisable() override;
    void LoadSplash();

private:
    engine::Routine Fill();
    CallbackId subscription_ = 0;
};

}  // namespace game::monetization
