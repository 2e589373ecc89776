#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RequiredRef.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Text.h"

namespace game {

// The hub's next-event offer: names the first event not yet offered, wires its button to
// that card's lock, and opens the event once the card is bought.
class CongratulationScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Eventbar;
    engine::Ref<engine::Text> UnlockAmount;
    engine::Ref<engine::GameObject> EventUnlocked;
    engine::Ref<engine::GameObject> PurchaesBtn;
    engine::Ref<engine::GameObject> invetationCallBack, flowrCallBack, cakeCallBack;
    engine::Ref<engine::GameObject> CloseBtn;
    engine::Ref<engine::AudioSource> ClickSound;
    engine::Ref<engine::GameObject> ParticleForEventUnlock;
    int SceneNum = 0;

    void OnEnable() override;
    void Purches();
    void PurchesBtnClick();
    void HidePanle();

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    std::string offeredKey_;  // the unlock key of the card on offer
    // The cards' unlock keys, read while they live: a bought card's lock goes at the start.
    std::string cardKeys_[3];
    bool opened_ = false;
};

}  // namespace game
