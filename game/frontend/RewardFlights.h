#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "game/frontend/DiamondFlight.h"
#include "game/frontend/KeyFlights.h"

namespace game {

// The reward panel's key flights: the chest key (the one flight that writes a stored value),
// the hunt's key into the chosen box, and the diamonds gathered under the coin bar.
class KeysGenerator : public KeyFlights {
protected:
    float HuntKeyOffsetX() const override { return 0; }
    // The third child of the panel's coin bar.
    engine::GameObject* DiamondsEnd() const override;
};

// A filled-key image hides itself when the keys held do not reach it.
class KeysChecking : public engine::Behaviour {
public:
    int KeyNum = 1;
    void OnEnable() override;
};

}  // namespace game
