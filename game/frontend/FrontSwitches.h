/*
 * Declares small behaviours that show, hide, stop or destroy something at a set moment. Some act
 * from engine callbacks such as OnEnable, Start and OnDisable; others expose methods by name
 * through Methods(), so that a caller such as an animation event can reach them. Those that work
 * on another object hold it in a Ref. The two congratulation texts instead publish themselves
 * through a static reference.
 */
#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/ParticleSystem.h"

namespace game {

// Small switches that panels, animations and particle effects carry.

class CloseBtn final : public engine::Behaviour {
public:
    void closeBtn();  // closes its panel 2 s later
    void BtnClose();
    const engine::MethodTable& Methods() const override;
};

// Hides its own object `time` seconds after it is shown; the object survives and can be shown
// again.
class hidepanle final : public engine::Behaviour {
public:
    float time = 3;
    void OnEnable() override;
    void HideThisPanle();
    const engine::MethodTable& Methods() const override;
};

// Destroys its own object `time` seconds after it is enabled, so it suits throwaway objects, not
// ones that are shown again.
class destroySelf final : public engine::Behaviour {
public:
    float time = 7;
    void OnEnable() override;
};

// An animation's last event: its animator stops (stopanim) or goes (destroyAnim).
class stopanim final : public engine::Behaviour {
public:
    void StopAnim();
    const engine::MethodTable& Methods() const override;
};

class destroyAnim final : public engine::Behaviour {
public:
    void stopAnim();
    const engine::MethodTable& Methods() const override;
};

// Stops particles by hiding the whole object that carries it, so anything else on that object goes
// with them.
class StopPS final : public engine::Behaviour {
public:
    void StopParticles();
    const engine::MethodTable& Methods() const override;
};

// Two independent triggers, one per particle system. Neither is listed in RequiredRefs(), and an
// unset one is skipped.
class PlayPS final : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> PS;
    engine::Ref<engine::ParticleSystem> PlayHit;
    void Play();
    void PlayHitFunc();
    const engine::MethodTable& Methods() const override;
};

class PlayParticlesOnAnimation final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> BrokenParticleEffect;
    void PlayHeartBrokenParticles();
    const engine::MethodTable& Methods() const override;
    engine::RequiredRefList RequiredRefs() const override {
        return {{"BrokenParticleEffect", BrokenParticleEffect}};
    }
};

// Low-end devices (always, here) go without the loader's sparkles and the hub's shine.
class PsOff final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> PsObj;
    void Start() override;
    engine::RequiredRefList RequiredRefs() const override { return {{"PsObj", PsObj}}; }
};

// Halts the animator of another object, `AnimObj`, when this one is enabled; nothing here turns it
// on again.
class StopAnim final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> AnimObj;
    void OnEnable() override;
    engine::RequiredRefList RequiredRefs() const override { return {{"AnimObj", AnimObj}}; }
};

class ActivateChestBox final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ChestBox;
    void OpenChestBox();
    void CloseChestBox();
    const engine::MethodTable& Methods() const override;
    engine::RequiredRefList RequiredRefs() const override { return {{"ChestBox", ChestBox}}; }
};

// The exit panel's nod plays only while the panel is up.
class ExitPanelOpen final : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

// Objects hidden while this one is shown.
class HideShowObjects final : public engine::Behaviour {
public:
    // Null entries are skipped. Disabling shows the whole list, including entries that were hidden
    // beforehand.
    std::vector<engine::Ref<engine::GameObject>> objs;
    void OnEnable() override;
    void OnDisable() override;
    engine::RequiredRefList RequiredRefs() const override { return {{"objs", objs}}; }
};

class unlockLoading final : public engine::Behaviour {
public:
    void Adeffect();
    const engine::MethodTable& Methods() const override;
};

class ScrollingImages final : public engine::Behaviour {
public:
    void OtherImageOn();
    const engine::MethodTable& Methods() const override;
};

// The congratulation texts make themselves known; nothing reads them yet.
class CongText final : public engine::Behaviour {
public:
    static inline engine::Ref<CongText> instance;
    void Start() override { instance = this; }
};

// Held apart from CongText so that each kind of text has its own `instance`; the last one to start
// takes the place.
class MiniGameCongText final : public engine::Behaviour {
public:
    static inline engine::Ref<MiniGameCongText> instance;
    void Start() override { instance = this; }
};

}  // namespace game
