#pragma once
#include "engine/Behaviour.h"

namespace game {

// Starts the Android watchdog once per starter, and survives scene loads.
class ANROperation : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
};

}  // namespace game
