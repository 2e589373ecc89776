#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"

namespace game {

// A lens that follows the held finger, at most 0.7 world units from home.
class DummEye final : public engine::Behaviour {
public:
    engine::Vec3 lensOriginalPlace{};
    void Start() override;
    void Update() override;
};

// Eyelids that blink now and then.
class DummEyeBlinkBoy final : public engine::Behaviour {
public:
    void Start() override;

private:
    engine::Routine Blink();
};

// A twinkle that fades out and back at random.
class BlinkEffect final : public engine::Behaviour {
public:
    float time = 0;
    void Start() override;

private:
    engine::Routine Twinkle();
};

// A swatch's colour becomes the brush's.
class particle_ss final : public engine::Behaviour {
public:
    engine::Color clr = engine::Color::White();
    void ColorChange(std::string colour);  // "r g b a"
    const engine::MethodTable& Methods() const override;
};

// Hold-and-drag fills the bar; every full bar counts a second.
class YourScript final : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    engine::Ref<engine::Image> LoadingBar;
    engine::Ref<engine::GameObject> TextIndicator;
    float currentAmount = 0;
    float speed = 50;
    float numSec = 0;
    bool isPressed = false;

    void Update() override;
    void OnPointerDown(const engine::PointerEventData&) override;
    void OnPointerUp(const engine::PointerEventData&) override;
    void OnBeginDrag(const engine::PointerEventData&) override;
    void OnDrag(const engine::PointerEventData&) override {}
    void OnEndDrag(const engine::PointerEventData&) override;
    engine::RequiredRefList RequiredRefs() const override {
        return {{"LoadingBar", LoadingBar}, {"TextIndicator", TextIndicator}};
    }
};

// A shade slider whose value is the mask's fill.
class Salider final : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> tempslider;
    engine::Ref<engine::Image> MaskFillValue;
    void OnEnable() override;
    void Update() override;
    engine::RequiredRefList RequiredRefs() const override {
        return {{"tempslider", tempslider}, {"MaskFillValue", MaskFillValue}};
    }
};

// Centres its slider when shown; it turns nothing.
class Rotation_WithMousePose final : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> slid;
    void OnEnable() override;
    engine::RequiredRefList RequiredRefs() const override { return {{"slid", slid}}; }
};

}  // namespace game
