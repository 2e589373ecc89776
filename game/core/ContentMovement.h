#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace game {

// Scrolls the make-up item grid's content to a set place.
class MakeUpContentMovement : public engine::Behaviour {
public:
    engine::Vec3 ContentPos;
    void MoveContent();
    const engine::MethodTable& Methods() const override;
};

// Scrolls the dress-up item grid's content: the suit event has a place of its own.
class DressUpContentMovementScript : public engine::Behaviour {
public:
    std::vector<engine::Vec3> ContentPos;  // at least two
    void MoveContent();
    const engine::MethodTable& Methods() const override;
};

}  // namespace game
