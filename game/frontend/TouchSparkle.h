#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"

namespace game {

// A touch buzzes the phone and bursts `prtcl` (when set) where the finger is: a press on
// its collider in the world, or a click on its interface element.
class mouseinput final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static inline engine::Ref<mouseinput> instance;
    engine::Ref<engine::GameObject> prtcl;

    void OnEnable() override { instance = this; }
    void OnMouseDown() override;
    void OnPointerClick(const engine::PointerEventData& e) override;

private:
    void BurstAt(engine::Vec3 world);
};

// Plays its particles at every press on its collider.
class ScreenTouchParticles final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> screenParticles;
    void OnMouseDown() override;
    engine::RequiredRefList RequiredRefs() const override { return {{"screenParticles", screenParticles}}; }
};

}  // namespace game
