#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

// The cake decoration scene's controller, as far as the unlock locks read it: its open
// step (1 is the cream step, where a lock shows no preview). The scene itself comes with
// the decoration games.
class cakeDecorationScript : public engine::Behaviour {
public:
    static inline engine::Ref<cakeDecorationScript> ins;
    int CountGrid = 0;
    engine::Ref<engine::GameObject> CoinBarPos;  // where a coin purchase's coins fly

    void Awake() override { ins = this; }
};

}  // namespace game
