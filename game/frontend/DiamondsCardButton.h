#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class CoinsChestBox;
class KeysGenerator;

// The reward panel's coin card as a button: once a panel, a burst of diamonds around it and
// its chest of coins flown to the coin bar.
class DiamondsCardButton : public engine::Behaviour {
public:
    engine::Ref<KeysGenerator> diamonds;
    engine::Ref<CoinsChestBox> chest;

    void Press();
    engine::RequiredRefList RequiredRefs() const override {
        return {{"diamonds", diamonds}, {"chest", chest}};
    }

    const engine::MethodTable& Methods() const override;

private:
    bool pressed_ = false;
};

}  // namespace game
