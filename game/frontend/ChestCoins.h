#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace game {

// A chest of coins opened at a point: its coins fly off one by one to the target.
class CoinsChestBox : public engine::Behaviour {
public:
    static inline engine::Ref<CoinsChestBox> ins;  // nothing reads it

    engine::Ref<engine::GameObject> StartPostion;  // not read
    engine::Ref<engine::GameObject> TargetPosition;
    engine::Template coinsAnimationPrefeb;  // its children are the coins

    void Start() override { ins = this; }
    void playAnimationOfCoins(engine::GameObject* position);
    engine::RequiredRefList RequiredRefs() const override {
        return {{"TargetPosition", TargetPosition}, {"coinsAnimationPrefeb", bool(coinsAnimationPrefeb)}};
    }

private:
    engine::Routine FlyCoins(engine::Ref<engine::GameObject> chest, engine::Ref<engine::GameObject> target);
    engine::Routine HideAfter(engine::Ref<engine::GameObject> coin, float seconds);
};

}  // namespace game
