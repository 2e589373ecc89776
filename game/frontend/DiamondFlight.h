#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/AudioSource.h"
#include "engine/tween/TweenPath.h"
#include "engine/ui/Sprite.h"

namespace game {

// The diamond's flight along "Diamond_Path", its burst, and the object switching itself off
// 2.8 s after a play. A second play does not cancel the first's calls.
class PathFollow : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> obj;     // what flies
    engine::Ref<engine::GameObject> brusts;  // the burst at the end
    engine::Ref<engine::TweenPath> Path;     // its first node is the start
    float time = 0;                          // not read: the flight lasts 0.6 s
    int plays = 0;                           // flights played so far

    void PlayDiamondsAnim();
    void brust();
    void OffBrusts();
    void SetOffDiamondGenrater();
    engine::RequiredRefList RequiredRefs() const override {
        return {{"obj", obj}, {"brusts", brusts}, {"Path", Path}};
    }

    const engine::MethodTable& Methods() const override;
};

// Cycles an object's sprite every 0.1 s for its life.
class coinsSpriteChange : public engine::Behaviour {
public:
    std::vector<engine::Sprite> DiamondImages;
    int imagesCount = 0;

    void Start() override;
    engine::RequiredRefList RequiredRefs() const override {
        return {{"DiamondImages", !DiamondImages.empty()}};
    }

private:
    engine::Routine Cycle();
    void Draw(const engine::Sprite& sprite);
};

}  // namespace game
