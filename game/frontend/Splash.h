#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

// The splash with background art: launch keys, the memory report, and the hub 5 s after
// its animation asks for it.
class SplashAnim : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Bg;
    std::vector<engine::Sprite> BgImages;

    void Start() override;
    void LoadnewScene();
    void NextScene();

    const engine::MethodTable& Methods() const override;
};

// The splash or loader bar: fills a step a frame once allowed, then loads the hub.
class Splashoading : public engine::Behaviour {
public:
    static inline engine::Ref<Splashoading> intance;

    bool isOK = false;
    engine::Ref<engine::Image> Bar;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LoadingFill();
    void HideBan();
    engine::Routine StartGame();

    const engine::MethodTable& Methods() const override;
};

// Animation events of a splash's animator.
class SplashAnmation : public engine::Behaviour {
public:
    void AnimationEnd();
    void StartLoading();

    const engine::MethodTable& Methods() const override;
};

// Offline on a launch that never saw the stored switch: the launch does not count.
class AbTestingSet : public engine::Behaviour {
public:
    void Start() override { OnCheckLoadGameLaunchDivider(); }
    void OnCheckLoadGameLaunchDivider();
};

}  // namespace game
