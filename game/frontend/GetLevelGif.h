/*
 * Declares a screen whose toasts and box pop-ups share one open-and-close cycle, and whose
 * congratulation pop-ups close on their own path with a stored record.
 */
#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"

namespace game {

// The milestone screen: lock buttons raise toasts, gift boxes their pop-ups, and the next
// press anywhere puts them away.
class GetLevelGif : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    std::vector<ObjectRef> FillDot;
    std::vector<engine::Ref<engine::ParticleSystem>> Fillparticlet;
    std::vector<ObjectRef> Selectionbtn;
    std::vector<ObjectRef> LockBtn, LockBtn1;  // objects with buttons, index-aligned with giftbox
    ObjectRef ToastCall1, ToastCall2, ToastCall3;
    std::vector<ObjectRef> CongratesPopup;  // three
    ObjectRef playbtn;
    std::vector<ObjectRef> giftbox;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystem;
    // Box1 to Box3 read entries 0 to 2; with a shorter list the missing ones open nothing.
    std::vector<ObjectRef> boxPop;  // three
    // True between Scaledown and the closing press, or until the screen is disabled or enabled
    // again; Update ignores presses while it is false.
    bool isDone = false;
    engine::Ref<engine::AudioSource> AudioSource;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnCheckToast();
    void OnCheckToast1();
    void OnCheckToast2();
    void Box1();
    void Box2();
    void Box3();
    void Scaledown();
    void CrossRainbow();
    void CrossUnicorn();
    void crossMetalic();
    void PlayParticle();

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    engine::Routine FillDots();
    void PopUp(const ObjectRef& popup);
    void HideAllNow();
    void SetButtons(bool on);
    // `index` picks from CongratesPopup; the three strings are preference keys, each set to 1.
    void ClosePopup(int index, std::string_view key, std::string_view colour, std::string_view permanent);
};

}  // namespace game
