/*
 * Starts endless back-and-forth tweens on arrows and buttons. Each Start works out or fixes a far
 * end and keeps the tween in pulse_, which the base class kills on destruction. Looping supplies
 * the shared timing, except for ButtonEffect, which moves by speed.
 */
#include "game/frontend/EffectPulses.h"

#include "engine/GameObject.h"
#include "engine/tween/NamedTween.h"
#include "game/core/WorldUnits.h"

namespace game {

namespace {
using engine::NamedTween;
constexpr float kHalfSwing = 0.5f;  // seconds each way

engine::TweenArgs Looping(engine::TweenArgs args, const char* ease) {
    // Ping-pong plays the tween backwards after each pass, so a full cycle takes one second.
    args.Add("time", kHalfSwing).Add("easetype", ease).Add("looptype", "pingPong");
    return args;
}
}  // namespace

void DownArrowEffect::Start() {
    engine::Vec3 at = gameObject()->position();
    // The target is a fixed world point taken once, so moving the object later does not move the
    // far end. Its z is 0, which an object on another plane would swing towards.
    engine::Vec3 to{at.x, at.y - WorldUnits::ToPixels(0.2f), 0};
    pulse_ = NamedTween::MoveTo(*gameObject(), Looping({{"position", to}, {"islocal", false}}, "easeOutSine"));
}

void LeftArrowEffect::Start() {
    engine::Vec3 at = gameObject()->position();
    engine::Vec3 to{at.x + WorldUnits::ToPixels(0.2f), at.y, 0};
    pulse_ = NamedTween::MoveTo(*gameObject(), Looping({{"position", to}, {"islocal", false}}, "easeOutSine"));
}

void moveobj::Start() {
    // A world move to a target read from the local place: the heart sits at the root, so the
    // two agree there.
    engine::Vec3 local = gameObject()->localPosition();
    float step = WorldUnits::ToPixels(0.01f);
    pulse_ = NamedTween::MoveTo(*gameObject(),
                                Looping({{"x", local.x + step}, {"y", local.y + step}, {"islocal", false}}, "easeInBack"));
}

void ScaleBtnEffect::Start() {
    // The target is absolute: an object at scale 2 would shrink to 1.1, while ScaleObject would
    // take it to 2.1.
    pulse_ = NamedTween::ScaleTo(*gameObject(), Looping({{"x", 1.1f}, {"y", 1.1f}}, "easeOutElastic"));
}

void ScaleObject::Start() {
    engine::Vec3 s = gameObject()->localScale();
    pulse_ = NamedTween::ScaleTo(*gameObject(), Looping({{"x", s.x + 0.1f}, {"y", s.y + 0.1f}}, "easeInBack"));
}

void ButtonEffect::Start() {
    // The tip is added to the present angle, but the target is a plain -5. From 0 the swing covers
    // 10 degrees, about 0.22 s each way at 45 degrees a second.
    gameObject()->transform.localRotationZ += 5;
    pulse_ = NamedTween::RotateTo(*gameObject(), {{"z", -5.0f}, {"speed", 45.0f}, {"easetype", "linear"},
                                                  {"looptype", "pingPong"}, {"islocal", true}});
}

}  // namespace game
