#pragma once
#include "engine/Behaviour.h"

namespace game {

// Game time stands still while a pop-up is up. The dress-items unlock panel keeps time
// running when it opens but still restores it when it closes.
class popupopen final : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void DisablePop();  // time runs again
    void TimeStop();    // time stops
    const engine::MethodTable& Methods() const override;
};

// The coin-unlock panel: its animation stops time once the panel has come in; closing it
// lets time run again.
class UnlockPanelOpen final : public engine::Behaviour {
public:
    void OnDisable() override;
    void TimeStop();
    const engine::MethodTable& Methods() const override;
};

}  // namespace game
