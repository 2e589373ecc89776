#pragma once
#include "engine/Behaviour.h"

namespace game {

// The hub's item-unlock progression, as far as the reward panel depends on it: every start
// closes the item offer's gate.
class MainItemsControler : public engine::Behaviour {
public:
    void Start() override;
};

// The item offer of the reward panel; its way on runs the avatar decision.
class UnlockItemPanel : public engine::Behaviour {
public:
    void NextBtn();

    const engine::MethodTable& Methods() const override;
};

}  // namespace game
