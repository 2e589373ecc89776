#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"

namespace game {

// The hub's cards bob only while the player leaves them be: in windows of 17.5 s, 0.35 s
// apart; a tap (or a card purchase) stills every grid until the next window.
class StillMovingGrid final : public engine::Behaviour {
public:
    static inline bool Is_Play = false;  // one switch for every grid

    engine::Ref<engine::Animator> Animator;

    void OnEnable() override;
    void Update() override;
    engine::RequiredRefList RequiredRefs() const override { return {{"Animator", Animator}}; }

private:
    bool AnimatorShown() const;
    engine::Routine Window();
};

// Every second, every tween stops for 0.2 s: the loader's stutter.
class ForStop final : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;
    void PauseTweens();
    void ResumeTweens();
    const engine::MethodTable& Methods() const override;

private:
    bool stuttering_ = false;
};

}  // namespace game
