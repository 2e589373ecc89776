#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

// The versus backdrop: both faces and names.
class TowSidedBg : public engine::Behaviour {
public:
    engine::Ref<engine::Image> OponentFace, PlayerFace;
    engine::Ref<engine::Text> OpenentID, PlayerID;
    std::vector<engine::Sprite> MyIamge;
    engine::Ref<engine::ParticleSystem> VsParticle;

    void Start() override;
    void ShowParticle();
    // The opponent's name and face as the versus panel shows them now: again when the search
    // has drawn the last one.
    void ShowOpponent();

    const engine::MethodTable& Methods() const override;
};

// The start animation's hook into the match set-up.
class startanim : public engine::Behaviour {
public:
    void CallDescriptionPanelCross();
    const engine::MethodTable& Methods() const override;
};

}  // namespace game
