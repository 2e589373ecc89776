#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"

namespace game {

// Four fireworks in turn with their sound, over and over for the object's life.
class FireWorks : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> FireWorksCount;
    engine::Ref<engine::AudioSource> FireWorksSound;

    void Start() override;
    engine::RequiredRefList RequiredRefs() const override {
        return {{"FireWorksCount", FireWorksCount}, {"FireWorksSound", FireWorksSound}};
    }

private:
    engine::Routine Show();
    void Fire(size_t i);
};

// A banner that closes itself 1.5 s after it shows.
class PanelReward : public engine::Behaviour {
public:
    void OnEnable() override { Invoke("OffPanel", 1.5); }
    void OffPanel();

    const engine::MethodTable& Methods() const override;
};

}  // namespace game
