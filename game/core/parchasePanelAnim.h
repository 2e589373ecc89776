#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/AudioSource.h"

namespace game {

// The coin-lock panel's entrance, played each time the panel is enabled; the contest
// scene has its own variant.
class parchasePanelAnim : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    ObjectRef parchaseTitle, parchseBtn, CrossBtn, Points, targetObj, target, tags;
    engine::Ref<engine::AudioSource> swapSoung;

    void OnEnable() override;
    void BackBar();
    void HideVedioBar();
    void HideVedioBarOnMakeup() { HideVedioBar(); }

    const engine::MethodTable& Methods() const override;

private:
    void ContestEntrance();
    void OtherEntrance();
    void PlaySwap();
};

}  // namespace game
