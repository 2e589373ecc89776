/*
 * Hands the current main camera to the canvas on its own object every frame, so a replaced camera
 * is picked up by the next update. The sorting order is changed separately, on the canvas that the
 * field refers to.
 */
#include "game/frontend/CanvasCamera.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"

namespace game {

void Dont_Destroy::Update() {
    if (engine::Camera* main = engine::Camera::main()) {
        cam = main;
    } else if (!toldNoCamera_) {
        // Said once: the canvas keeps the camera it last had.
        toldNoCamera_ = true;
        // The flag is never reset, so a camera lost a second time is not logged again.
        engine::Log::Error("'{}' finds no camera tagged MainCamera", gameObject()->name);
    }
    if (auto* own = gameObject()->GetComponent<engine::Canvas>()) own->worldCamera = cam;
}

void Dont_Destroy::SetOrder() {
    if (canvas) canvas->sortingOrder = 200;
}

void Dont_Destroy::SetOrderAfter() {
    if (canvas) canvas->sortingOrder = 5;
}

const engine::MethodTable& Dont_Destroy::Methods() const {
    static const engine::MethodTableOf<Dont_Destroy> table{
        {"SetOrder", &Dont_Destroy::SetOrder},
        {"SetOrderAfter", &Dont_Destroy::SetOrderAfter},
    };
    return table;
}

}  // namespace game
