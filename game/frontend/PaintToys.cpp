/*
 * Runs several independent scene toys: a lens that chases the held pointer, two endless random
 * blink loops, a particle recolour, a drag-to-fill bar and two slider helpers. They share no
 * state; each works from its own fields and its own object's components. The lens, bar and mask
 * advance in Update, while the blinks wait inside coroutines.
 */
#include "game/frontend/PaintToys.h"

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/WorldUnits.h"

namespace game {

namespace {
float Draw(float from, float to) { return engine::Engine::Current().random().Range(from, to); }
}  // namespace

// Home is captured once, in local coordinates. Update places the lens at home plus an offset, so
// moves never add up into drift.
void DummEye::Start() { lensOriginalPlace = gameObject()->localPosition(); }

void DummEye::Update() {
    if (engine::Input::GetMouseButtonUp(0)) gameObject()->SetLocalPosition(lensOriginalPlace);
    if (!engine::Input::GetMouseButton(0)) return;
    engine::Vec3 finger = engine::Input::mouseWorldPosition();
    engine::Vec3 at = gameObject()->position();
    engine::Vec3 offset{(finger.x - at.x) * 1.5f, (finger.y - at.y) * 1.5f, 0};
    // The reach is in world units: 0.7 of them, however the scene's camera maps pixels.
    const float reach = WorldUnits::ToPixels(0.7f);
    float length2 = offset.x * offset.x + offset.y * offset.y;
    // Lengths are compared squared, so the root is taken only when clamping. With a reach of 70,
    // an offset of (60, 80) has length 100 and shrinks to (42, 56), keeping its direction.
    if (length2 > reach * reach) offset = offset * (reach / std::sqrt(length2));
    gameObject()->SetLocalPosition(lensOriginalPlace + offset);
}

void DummEyeBlinkBoy::Start() { StartCoroutine(Blink()); }

engine::Routine DummEyeBlinkBoy::Blink() {
    for (;;) {
        // The lids stay as the scene set them until this first wait ends. The renderer is looked
        // up again after each wait, so no raw pointer is held across a suspension.
        co_await engine::WaitForSeconds{Draw(1.7f, 3)};
        if (auto* lids = gameObject()->GetComponent<engine::SpriteRenderer>()) lids->SetEnabled(true);
        co_await engine::WaitForSeconds{Draw(0.1f, 0.5f)};
        if (auto* lids = gameObject()->GetComponent<engine::SpriteRenderer>()) lids->SetEnabled(false);
    }
}

void BlinkEffect::Start() { StartCoroutine(Twinkle()); }

engine::Routine BlinkEffect::Twinkle() {
    for (;;) {
        // The twinkle changes alpha and leaves the renderer enabled: hidden for 1.5 to 2 seconds,
        // then visible for 0.5 to 1.
        if (auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>()) sprite->color = {1, 1, 1, 0};
        time = Draw(1.5f, 2);
        co_await engine::WaitForSeconds{time};
        if (auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>()) sprite->color = {1, 1, 1, 1};
        time = Draw(0.5f, 1);
        co_await engine::WaitForSeconds{time};
    }
}

// The colour comes as "r g b a" text: the scene binding's argument.
void particle_ss::ColorChange(std::string colour) {
    engine::Color c{};
    // All four numbers are required: "1 0 0" parses as three, so it is logged and the particles
    // keep their colour.
    if (std::sscanf(colour.c_str(), "%f %f %f %f", &c.r, &c.g, &c.b, &c.a) != 4) {
        engine::Log::Error("particle_ss on '{}' was given no colour", gameObject()->name);
        return;
    }
    if (auto* ps = gameObject()->GetComponent<engine::ParticleSystem>()) ps->startColor = c;
}

const engine::MethodTable& particle_ss::Methods() const {
    static const engine::MethodTableOf<particle_ss> table{{"ColorChange", &particle_ss::ColorChange}};
    return table;
}

void YourScript::OnPointerDown(const engine::PointerEventData&) { engine::Log::Warning("Mouse Down"); }
void YourScript::OnPointerUp(const engine::PointerEventData&) { engine::Log::Warning("Mouse Up"); }
void YourScript::OnBeginDrag(const engine::PointerEventData&) {
    engine::Log::Warning("Mouse BegainDrag");
    isPressed = true;
}
void YourScript::OnEndDrag(const engine::PointerEventData&) {
    engine::Log::Warning("Mouse EndDrag");
    isPressed = false;
}

void YourScript::Update() {
    if (!isPressed) return;
    // At speed 50 the bar needs about two seconds of dragging to reach 100. The next dragged frame
    // only empties it and counts, so any overshoot is dropped. Ending the drag keeps the partial
    // amount.
    if (currentAmount < 100) {
        currentAmount += speed * engine::Time::deltaTime();
    } else {
        currentAmount = 0;
        numSec += 1;
    }
    if (LoadingBar) LoadingBar->SetFillAmount(currentAmount / 100);
    if (TextIndicator)
        if (auto* text = TextIndicator->GetComponent<engine::Text>()) text->text = std::to_string(int(numSec)) + "s";
}

void Salider::OnEnable() {
    if (!tempslider) return;
    // The range is set before the value, so 0.5 lands at the middle of 0 to 1.
    tempslider->minValue = 0;
    tempslider->maxValue = 1;
    tempslider->SetValue(0.5f);
}

void Salider::Update() {
    if (tempslider && MaskFillValue) MaskFillValue->SetFillAmount(tempslider->value());
}

void Rotation_WithMousePose::OnEnable() {
    if (slid) slid->SetValue(0.5f);
}

}  // namespace game
