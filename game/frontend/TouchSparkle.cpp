/*
 * Turns presses into particle bursts: both mouseinput handlers vibrate, then pass a point to
 * BurstAt, which moves the particle object there before playing it, while ScreenTouchParticles
 * plays its object where it stands.
 */
#include "game/frontend/TouchSparkle.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Input.h"
#include "platform/Haptics.h"

namespace game {

namespace {
void Play(engine::GameObject& go) {
    if (auto* ps = go.GetComponent<engine::ParticleSystem>()) ps->Play();
}
}  // namespace

void mouseinput::BurstAt(engine::Vec3 world) {
    if (!prtcl) return;
    // z is forced to 0, so world presses and interface clicks burst in the same plane.
    prtcl->SetPosition({world.x, world.y, 0});
    Play(*prtcl);
}

void mouseinput::OnMouseDown() {
    platform::Haptics::Vibrate();
    BurstAt(engine::Input::mouseWorldPosition());
}

// A UI element's world point is its screen pixel.
void mouseinput::OnPointerClick(const engine::PointerEventData& e) {
    platform::Haptics::Vibrate(15);
    BurstAt({e.position.x, e.position.y, 0});
}

void ScreenTouchParticles::OnMouseDown() {
    if (screenParticles) Play(*screenParticles);
}

}  // namespace game
