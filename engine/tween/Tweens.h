#pragma once
#include <functional>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;
class Image;
class Text;

// The fluent tween front. End values are fixed at the call; start values are read when the
// tween starts (its first step after any delay). Default ease OutQuad. Game time unless
// SetUnscaledTime. Tweens run in creation order, so the last one created writes last; a
// tween whose target is destroyed ends silently, without its completion.
//
//   using engine::Tweens;
//   Tweens::LocalMove(*panel, {166, 0, 0}, 0.5f).OnComplete([this] { ShowNext(); });
//   Tweens::Fill(*bar, bar->fillAmount() + 0.05f, 1);
//   Tweens::Scale(*btn, 1, 0.5f).SetEase(Ease::OutBack).SetDelay(1.5f);
//   Tweens::LocalJump(*coin, slot->position(), 20, 2, 1);
//   Tweens::AnchorPosY(*icons, 970, 60).SetSpeedBased().SetEase(Ease::Linear);
//   Tweens::KillAll();          // every fluent tween, no completions
//   Tweens::Pause(*rewardBtn);  // that object's tweens (its components' too)
//
// Targets are held weakly. Calls need a current engine (Engine::Current()).
struct Tweens {
    // Placement; snapping rounds every written component to whole units.
    static Tween Move(GameObject& go, Vec3 to, float duration, bool snapping = false);  // world
    static Tween MoveX(GameObject& go, float to, float duration, bool snapping = false);
    static Tween MoveY(GameObject& go, float to, float duration, bool snapping = false);
    static Tween MoveZ(GameObject& go, float to, float duration, bool snapping = false);
    static Tween LocalMove(GameObject& go, Vec3 to, float duration, bool snapping = false);
    static Tween LocalMoveX(GameObject& go, float to, float duration, bool snapping = false);
    static Tween LocalMoveY(GameObject& go, float to, float duration, bool snapping = false);
    static Tween LocalMoveZ(GameObject& go, float to, float duration, bool snapping = false);
    static Tween AnchorPos(GameObject& go, Vec2 to, float duration, bool snapping = false);
    static Tween AnchorPosX(GameObject& go, float to, float duration, bool snapping = false);
    static Tween AnchorPosY(GameObject& go, float to, float duration, bool snapping = false);

    // Jumps: a straight move to `to` plus `jumps` arcs of height `power` (0 jumps: straight).
    // LocalJump takes `to` as a local position exactly as given.
    static Tween Jump(GameObject& go, Vec3 to, float power, int jumps, float duration, bool snapping = false);
    static Tween LocalJump(GameObject& go, Vec3 to, float power, int jumps, float duration,
                           bool snapping = false);

    // Local scale.
    static Tween Scale(GameObject& go, Vec3 to, float duration);
    static Tween Scale(GameObject& go, float to, float duration);  // all three axes
    static Tween ScaleX(GameObject& go, float to, float duration);
    static Tween ScaleY(GameObject& go, float to, float duration);
    static Tween ScaleZ(GameObject& go, float to, float duration);
    static Tween ScaleXY(GameObject& go, Vec2 to, float duration);

    // Z rotation in degrees, the short way round (x and y of an euler vector are ignored).
    static Tween Rotate(GameObject& go, Vec3 euler, float duration);       // world
    static Tween LocalRotate(GameObject& go, Vec3 euler, float duration);

    // Shakes about the start value, settling back on it.
    static Tween PunchScale(GameObject& go, Vec3 punch, float duration, int vibrato = 10);
    static Tween PunchPosition(GameObject& go, Vec3 punch, float duration, int vibrato = 10);

    // Colours, alpha and fill.
    static Tween Color(Image& image, engine::Color to, float duration);
    static Tween Color(Text& text, engine::Color to, float duration);
    static Tween Fade(Image& image, float alpha, float duration);
    static Tween Fade(Text& text, float alpha, float duration);
    static Tween Fill(Image& image, float fillAmount, float duration);

    // Any float or colour through a getter (read at start) and a setter (called every step);
    // the tween ends silently when `owner` dies (CanvasGroup alpha, SpriteRenderer colour).
    // A null owner: nothing ends it early, so the setter must stay safe to call.
    //   Tweens::To(&group, [&g = group] { return g.alpha; }, [&g = group](float a) { g.alpha = a; }, 0, 0.3f);
    static Tween To(Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration);
    static Tween To(Object* owner, std::function<engine::Color()> get, std::function<void(engine::Color)> set,
                    engine::Color to, float duration);

    // By target: a GameObject also covers the tweens of its components. Return how many.
    static int Kill(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);  // fluent tweens only
    static int Pause(const Object& target);
    static int Play(const Object& target);
    static int PauseAll();
    static int PlayAll();
    static int Count(const Object& target);  // active fluent tweens on it
};

}  // namespace engine
