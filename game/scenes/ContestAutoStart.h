#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class GameManager;

// Sets the match up when the scene starts, as the versus intro's close will once it is
// part of the scene; until then the contest opens straight on the dressing.
class ContestAutoStart : public engine::Behaviour {
public:
    engine::Ref<GameManager> gameManager;
    void Start() override;
};

}  // namespace game
