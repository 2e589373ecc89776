#pragma once
#include "engine/Behaviour.h"

namespace game {

// One cream area of a cake painted by areas: while the finger is over it, it reveals its
// part of the cream (its sprite mask comes on, its collider goes off) and counts it.
class activatingMask : public engine::Behaviour {
public:
    void OnMouseOver() override;
};

}  // namespace game
