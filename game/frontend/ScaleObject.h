#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

// A looping scale pulse on its own object, while it is enabled.
class ScaleObject : public engine::Behaviour {
public:
    float scaleTo = 1.1f;
    float period = 0.5f;

    void OnEnable() override {
        engine::Tweens::Scale(*gameObject(), scaleTo, period).SetLoops(-1, engine::LoopType::Yoyo);
    }
    void OnDisable() override { engine::Tweens::Kill(*gameObject()); }
};

}  // namespace game
