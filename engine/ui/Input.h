#pragma once
#include "engine/Math.h"

namespace engine {

enum class KeyCode { Escape };

// Polled input for the current step, set when queued input is delivered (phase 3 of the
// step). A tap queued as press and release in one step shows GetMouseButtonDown and
// GetMouseButtonUp both true in that step. The back key is KeyCode::Escape.
//   if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) Back();
//   if (engine::Input::GetMouseButton(0)) Follow(engine::Input::mouseWorldPosition());
struct Input {
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool GetKey(KeyCode k);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static Vec3 mousePosition();        // screen pixels, z 0
    static Vec3 mouseWorldPosition();   // through the main camera, z 0 (screen point if none)
    static int touchCount();            // 1 while a touch is down or began/ended this step
    static bool cursorVisible();
    static void SetCursorVisible(bool visible);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);
};

// What the front above reads, one per engine.
struct InputState {
    bool backDown = false, backUp = false, backHeld = false;
    bool pressBegan = false, pressEnded = false, held = false;
    Vec2 position{0, 0};
    bool cursorVisible = true;
    bool multiTouchEnabled = true;
};

}  // namespace engine
