#pragma once
#include "engine/Behaviour.h"

namespace game {

// A screen whose game is not in yet: its one button goes back to the hub.
class PlaceholderScreen : public engine::Behaviour {
public:
    void Home();

    const engine::MethodTable& Methods() const override;
};

}  // namespace game
