#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

// Keeps its canvas drawn by the main camera, and lifts the canvas over everything while a
// panel asks. It does not survive a scene load.
class Dont_Destroy final : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Canvas> canvas;

    void Update() override;
    void SetOrder();       // over everything: 200
    void SetOrderAfter();  // back: 5

    const engine::MethodTable& Methods() const override;
    engine::RequiredRefList RequiredRefs() const override { return {{"canvas", canvas}}; }

private:
    bool toldNoCamera_ = false;
};

}  // namespace game
