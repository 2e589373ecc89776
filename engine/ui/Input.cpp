/*
 * Answers polled input queries from the current engine's InputState, which is looked up on each
 * call, so nothing is kept here between calls. The queries only read that state; the cursor and
 * multi-touch setters write to it.
 */
#include "engine/ui/Input.h"

#include "engine/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
InputState& State() { return Engine::Current().events().input(); }
}  // namespace

// The key argument is ignored, as Escape is the only KeyCode.
bool Input::GetKeyDown(KeyCode) { return State().backDown; }
bool Input::GetKeyUp(KeyCode) { return State().backUp; }
bool Input::GetKey(KeyCode) { return State().backHeld; }
// Only the primary button (or the first touch) exists.
bool Input::GetMouseButtonDown(int button) { return button == 0 && State().pressBegan; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().pressEnded; }
bool Input::GetMouseButton(int button) { return button == 0 && State().held; }

Vec3 Input::mousePosition() { return {State().position.x, State().position.y, 0}; }

Vec3 Input::mouseWorldPosition() {
    const Vec2 p = State().position;
    Camera* cam = Camera::main();
    if (!cam) return {p.x, p.y, 0};
    Vec3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
    // Puts the point on the z 0 plane, whatever depth the conversion gave.
    w.z = 0;
    return w;
}

int Input::touchCount() {
    const InputState& s = State();
    // The two edge flags count a tap pressed and released within one step, which held alone would
    // miss.
    return (s.held || s.pressBegan || s.pressEnded) ? 1 : 0;
}

bool Input::cursorVisible() { return State().cursorVisible; }
void Input::SetCursorVisible(bool visible) { State().cursorVisible = visible; }
bool Input::multiTouchEnabled() { return State().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool on) { State().multiTouchEnabled = on; }

}  // namespace engine
