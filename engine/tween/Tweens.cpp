/*
 * Builds the tweens of the Fluent front. Each call takes a cleared slot from the current engine's
 * TweenSystem, fills in target, property, end value, axes and duration through a few shared
 * builders, and returns the handle. No start value is read here: the system does that when the
 * delay has run out, so setters chained onto the handle still take effect before then. The calls
 * that kill, pause, resume or count pass the Fluent tag, which leaves tweens of the other front
 * alone.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenValues.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Looked up on every call, so a tween belongs to whichever engine is current when it is made.
TweenSystem& System() { return Engine::Current().tweens(); }

// Recording the GameObject behind a component lets Kill on that GameObject also reach, say, a fade
// on its Image.
const Object* HostOf(Object& o) {
    if (auto* c = dynamic_cast<Component*>(&o)) return c->gameObject();
    return &o;
}

// A NaN duration would never compare as reached and the tween would not end. With 0 it finishes on
// its first running step. For a speed-based tween this number is the speed.
float CheckedDuration(float d) {
    if (std::isfinite(d) && d >= 0) return d;
    Log::Error("Tween duration {} is not valid; using 0", d);
    return 0;
}

struct Made {
    // Points into a chunk that does not move when the store grows, but is meant only for filling
    // the slot right after Create.
    TweenSlot* slot;
    Tween tween;
};

Made New(Object* target, TweenProperty property, float duration) {
    TweenSlot* s;
    Tween t = System().Create(TweenLibrary::Fluent, s);
    // Without a target hasTarget stays false, so the tween runs until it finishes or is killed.
    if (target) {
        s->target = Ref<Object>(target);
        s->hasTarget = true;
        s->host = HostOf(*target);
    }
    s->property = property;
    // Starts with every component the property has; the builders below narrow it where needed.
    s->axes = FullAxes(property);
    s->duration = CheckedDuration(duration);
    return {s, t};
}

// In axes, bit 0 is x, bit 1 is y and bit 2 is z. Values of to outside the mask are placeholders
// that never reach the object.
Tween Vector(GameObject& go, TweenProperty p, Vec3 to, uint8_t axes, float duration, bool snapping) {
    auto [s, t] = New(&go, p, duration);
    s->to[0] = to.x, s->to[1] = to.y, s->to[2] = to.z;
    s->axes = axes;
    s->snapping = snapping;
    return t;
}

Tween Scalar(Object& target, TweenProperty p, float to, float duration) {
    auto [s, t] = New(&target, p, duration);
    s->to[0] = to;
    return t;
}

Tween Colour(Object& target, TweenProperty p, engine::Color to, uint8_t axes, float duration) {
    auto [s, t] = New(&target, p, duration);
    s->to[0] = to.r, s->to[1] = to.g, s->to[2] = to.b, s->to[3] = to.a;
    s->axes = axes;
    return t;
}

Tween JumpOn(GameObject& go, TweenProperty p, Vec3 to, float power, int jumps, float duration, bool snapping) {
    Tween t = Vector(go, p, to, 0b0111, duration, snapping);
    // Cannot be null here: the slot was just created and counts as live while it waits.
    TweenSlot* s = System().Resolve(t);
    s->shape = TweenShape::Jump;
    s->power = power;
    // With 0 jumps no arc is added and the move is a straight line.
    s->jumps = jumps < 0 ? 0 : jumps;
    return t;
}

// The punch goes into to, where the Punch shape reads it as an offset from the start value that
// fades out.
Tween Punch(GameObject& go, TweenProperty p, Vec3 punch, float duration, int vibrato) {
    Tween t = Vector(go, p, punch, 0b0111, duration, false);
    TweenSlot* s = System().Resolve(t);
    s->shape = TweenShape::Punch;
    // A vibrato of 0 would make the sine 0 throughout and the object would not move; 1 gives a
    // single swing out and back.
    s->power = float(vibrato < 1 ? 1 : vibrato);
    return t;
}

// The end angle is adjusted at the start to lie within half a turn: from 350 to 10 the tween runs
// up to 370, a turn of 20 degrees, not back through 340.
Tween Turn(GameObject& go, TweenProperty p, float z, float duration) {
    Tween t = Scalar(go, p, z, duration);
    System().Resolve(t)->shortestTurn = true;
    return t;
}

constexpr auto kWorld = TweenProperty::Position;
constexpr auto kLocal = TweenProperty::LocalPosition;
constexpr auto kScale = TweenProperty::LocalScale;

}  // namespace

Tween Tweens::Move(GameObject& go, Vec3 to, float d, bool snap) { return Vector(go, kWorld, to, 0b0111, d, snap); }
Tween Tweens::MoveX(GameObject& go, float x, float d, bool snap) { return Vector(go, kWorld, {x, 0, 0}, 0b001, d, snap); }
Tween Tweens::MoveY(GameObject& go, float y, float d, bool snap) { return Vector(go, kWorld, {0, y, 0}, 0b010, d, snap); }
Tween Tweens::MoveZ(GameObject& go, float z, float d, bool snap) { return Vector(go, kWorld, {0, 0, z}, 0b100, d, snap); }
Tween Tweens::LocalMove(GameObject& go, Vec3 to, float d, bool snap) { return Vector(go, kLocal, to, 0b0111, d, snap); }
Tween Tweens::LocalMoveX(GameObject& go, float x, float d, bool snap) {
    return Vector(go, kLocal, {x, 0, 0}, 0b001, d, snap);
}
Tween Tweens::LocalMoveY(GameObject& go, float y, float d, bool snap) {
    return Vector(go, kLocal, {0, y, 0}, 0b010, d, snap);
}
Tween Tweens::LocalMoveZ(GameObject& go, float z, float d, bool snap) {
    return Vector(go, kLocal, {0, 0, z}, 0b100, d, snap);
}
// The mask leaves out z, so the object keeps its depth.
Tween Tweens::AnchorPos(GameObject& go, Vec2 to, float d, bool snap) { return Vector(go, kLocal, to, 0b011, d, snap); }
Tween Tweens::AnchorPosX(GameObject& go, float x, float d, bool snap) { return LocalMoveX(go, x, d, snap); }
Tween Tweens::AnchorPosY(GameObject& go, float y, float d, bool snap) { return LocalMoveY(go, y, d, snap); }

Tween Tweens::Jump(GameObject& go, Vec3 to, float power, int jumps, float d, bool snap) {
    return JumpOn(go, kWorld, to, power, jumps, d, snap);
}
Tween Tweens::LocalJump(GameObject& go, Vec3 to, float power, int jumps, float d, bool snap) {
    return JumpOn(go, kLocal, to, power, jumps, d, snap);
}

Tween Tweens::Scale(GameObject& go, Vec3 to, float d) { return Vector(go, kScale, to, 0b111, d, false); }
Tween Tweens::Scale(GameObject& go, float to, float d) { return Vector(go, kScale, {to, to, to}, 0b111, d, false); }
Tween Tweens::ScaleX(GameObject& go, float x, float d) { return Vector(go, kScale, {x, 0, 0}, 0b001, d, false); }
Tween Tweens::ScaleY(GameObject& go, float y, float d) { return Vector(go, kScale, {0, y, 0}, 0b010, d, false); }
Tween Tweens::ScaleZ(GameObject& go, float z, float d) { return Vector(go, kScale, {0, 0, z}, 0b100, d, false); }
Tween Tweens::ScaleXY(GameObject& go, Vec2 to, float d) { return Vector(go, kScale, to, 0b011, d, false); }

// Only the z angle is used; x and y of euler are ignored.
Tween Tweens::Rotate(GameObject& go, Vec3 euler, float d) { return Turn(go, TweenProperty::RotationZ, euler.z, d); }
Tween Tweens::LocalRotate(GameObject& go, Vec3 euler, float d) {
    return Turn(go, TweenProperty::LocalRotationZ, euler.z, d);
}

Tween Tweens::PunchScale(GameObject& go, Vec3 punch, float d, int vibrato) { return Punch(go, kScale, punch, d, vibrato); }
Tween Tweens::PunchPosition(GameObject& go, Vec3 punch, float d, int vibrato) {
    return Punch(go, kLocal, punch, d, vibrato);
}

// The type is written engine::Color because inside Tweens the plain name means these functions.
Tween Tweens::Color(Image& image, engine::Color to, float d) {
    return Colour(image, TweenProperty::ImageColor, to, 0b1111, d);
}
Tween Tweens::Color(Text& text, engine::Color to, float d) {
    return Colour(text, TweenProperty::TextColor, to, 0b1111, d);
}
// The zeros for r, g and b are placeholders: the mask 0b1000 writes alpha alone, so a colour set
// during the fade is kept.
Tween Tweens::Fade(Image& image, float alpha, float d) {
    return Colour(image, TweenProperty::ImageColor, {0, 0, 0, alpha}, 0b1000, d);
}
Tween Tweens::Fade(Text& text, float alpha, float d) {
    return Colour(text, TweenProperty::TextColor, {0, 0, 0, alpha}, 0b1000, d);
}
Tween Tweens::Fill(Image& image, float fillAmount, float d) {
    return Scalar(image, TweenProperty::FillAmount, fillAmount, d);
}

// get is called once, when the delay is over, and set on each running step. With an owner the
// tween ends silently when the owner dies; without one, whatever the callbacks capture must
// outlive the tween.
Tween Tweens::To(Object* owner, std::function<float()> get, std::function<void(float)> set, float to, float d) {
    auto [s, t] = New(owner, TweenProperty::Float, d);
    s->getFloat = std::move(get);
    s->setFloat = std::move(set);
    s->to[0] = to;
    return t;
}

Tween Tweens::To(Object* owner, std::function<engine::Color()> get, std::function<void(engine::Color)> set,
                 engine::Color to, float d) {
    auto [s, t] = New(owner, TweenProperty::ColorValue, d);
    s->getColor = std::move(get);
    s->setColor = std::move(set);
    s->to[0] = to.r, s->to[1] = to.g, s->to[2] = to.b, s->to[3] = to.a;
    return t;
}

// Returns how many live tweens matched, paused ones included. With complete, each jumps to its end
// value and calls back; otherwise it stops where it is, without the callback.
int Tweens::Kill(const Object& target, bool complete) { return System().Kill(TweenLibrary::Fluent, &target, complete); }
int Tweens::KillAll(bool complete) { return System().Kill(TweenLibrary::Fluent, nullptr, complete); }
int Tweens::Pause(const Object& target) { return System().SetPaused(TweenLibrary::Fluent, &target, true); }
int Tweens::Play(const Object& target) { return System().SetPaused(TweenLibrary::Fluent, &target, false); }
// Sets a flag on the tweens that exist now; ones made afterwards run as usual.
int Tweens::PauseAll() { return System().SetPaused(TweenLibrary::Fluent, nullptr, true); }
// Also resumes tweens that were paused one by one through their handle or target.
int Tweens::PlayAll() { return System().SetPaused(TweenLibrary::Fluent, nullptr, false); }
int Tweens::Count(const Object& target) { return System().Count(TweenLibrary::Fluent, &target); }

}  // namespace engine
