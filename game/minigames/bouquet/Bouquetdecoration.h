#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

// The bouquet decoration scene's controller, as far as the coin fly reads it: where a coin
// purchase's coins fly. The scene itself comes with the decoration games.
class Bouquetdecoration : public engine::Behaviour {
public:
    static inline engine::Ref<Bouquetdecoration> Instance;
    engine::Ref<engine::GameObject> CoinBarPos;

    void Awake() override { Instance = this; }
};

}  // namespace game
