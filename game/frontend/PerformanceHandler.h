#pragma once
#include "engine/Behaviour.h"

namespace game {

// Lowers the resolution on small-memory devices and once on the first low-memory warning.
class PerformanceHandler : public engine::Behaviour {
public:
    static inline bool resFlag = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMemoryLow();

    static void SetScreenResolution(float factor);

private:
    int subscription_ = 0;
};

}  // namespace game
