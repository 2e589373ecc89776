#pragma once
#include "engine/Behaviour.h"

namespace game {

// Shuffles its children each time it is shown; the first two keep their places.
class ShafilContentRandomze final : public engine::Behaviour {
public:
    void OnEnable() override;
};

}  // namespace game
