/*
 * Moves scene objects with the pointer for two behaviours that share one pointer-to-world
 * conversion. A press stores the offset between object and pointer, and each drag adds it to the
 * new pointer point, so the object doesn't jump to the pointer; the press must therefore come
 * first. On release DragItems can tween back near its recorded place, while DragScript plays a
 * grid animation and calls its optional callback.
 */
#include "game/core/DragItems.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/tween/NamedTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "game/core/Checker.h"
#include "game/core/SceneLocator.h"

namespace game {

namespace {
// The pointer's world point at the drag plane's depth, through `cam` (or the screen point).
engine::Vec3 PointerWorld(const engine::Camera* cam, engine::Vec3 screenPoint, float raise = 0) {
    engine::Vec3 p = engine::Input::mousePosition();
    p.y += raise;
    // Press and drag must pass the same depth, or the stored offset would not match the later
    // points.
    p.z = screenPoint.z;
    return cam ? cam->ScreenToWorldPoint(p) : p;
}
}  // namespace

void DragItems::Start() { LocalTransform = gameObject()->position(); }
// Recording again on each enabling makes an object that was moved while disabled settle by its new
// place.
void DragItems::OnEnable() { LocalTransform = gameObject()->position(); }

void DragItems::OnMouseDown() {
    offset = gameObject()->position() - PointerWorld(engine::Camera::main(), screenPoint);
}

void DragItems::OnMouseDrag() { gameObject()->SetPosition(PointerWorld(engine::Camera::main(), screenPoint) + offset); }

void DragItems::OnMouseUp() {
    engine::Input::SetCursorVisible(true);
    if (IsTriger) return;
    // An object recorded at x 10 settles at x 16. The recorded place isn't changed here, so
    // repeated drags don't add up.
    engine::NamedTween::MoveTo(*gameObject(), {{"x", LocalTransform.x + 6}, {"y", LocalTransform.y}, {"time", 1.0f},
                                               {"easetype", "easeOutBounce"}, {"delay", 0.0f}});
}

void DragScript::Start() {
    isMouseDown = false;
    // Rounded to two places, ties to even.
    aspect = std::nearbyint(float(engine::Screen::width()) / float(engine::Screen::height()) * 100.0f) / 100.0f;
    // For 1920 by 1080 the ratio 1.7778 becomes 177.78, rounds to 178 and is stored as 1.78.
    engine::Log::Debug("{}", aspect);
}

// The animator sits on the parent of the checker's dress item, not on the dragged object; if any
// link is missing, nothing plays.
void DragScript::PlayGridState(const char* state) const {
    Checker* checker = LocatorFor(*this);
    engine::GameObject* item = checker ? checker->GetDressItem() : nullptr;
    engine::GameObject* grid = item ? item->parent() : nullptr;
    if (auto* a = grid ? grid->GetComponent<engine::Animator>() : nullptr) a->Play(state);
}

void DragScript::OnMouseDown() {
    Checker* checker = LocatorFor(*this);
    // OnMouseDrag chooses its camera the same way, which it must, since the offset is measured
    // through this one.
    const engine::Camera* cam = checker && checker->cam ? checker->cam.Get() : engine::Camera::main();
    offset = gameObject()->position() - PointerWorld(cam, screenPoint);
    if (engine::GameObject* root = checker ? checker->GetDressUpObj() : nullptr) gameObject()->SetParent(root);
    isMouseDown = true;
    PlayGridState("MainGridBack");
    if (ActionDownEvent) ActionDownEvent();
}

void DragScript::OnMouseDrag() {
    Checker* checker = LocatorFor(*this);
    const engine::Camera* cam = checker && checker->cam ? checker->cam.Get() : engine::Camera::main();
    // The press adds no raise, so during the drag the item rides 150 screen units above the point
    // where it was gripped.
    gameObject()->SetPosition(PointerWorld(cam, screenPoint, 150) + offset);
    if (isMouseDown) engine::Tweens::LocalRotate(*gameObject(), {0, 0, 0}, 0.5f);
    if (ActionMoveEvent) ActionMoveEvent();
}

void DragScript::OnMouseUp() {
    engine::Input::SetCursorVisible(true);
    PlayGridState("MainGridAnim");
    isMouseDown = false;
    if (ActionUpEvent) ActionUpEvent();
}

}  // namespace game
