#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

// Starts the Android watchdog once per starter, and survives scene loads.
class ANROperation : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The survivor of an earlier visit: a later copy destroys itself rather than add a
    // second survivor and a second pair of watchdog calls.
    static inline engine::Ref<ANROperation> kept_;
    bool duplicate_ = false;
};

}  // namespace game
