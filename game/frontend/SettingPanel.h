#pragma once
#include "engine/Behaviour.h"

namespace game {

// The hub's settings panel: shows the sound state on its "sound" button when it opens.
class SettingPanel : public engine::Behaviour {
public:
    void OnEnable() override { ShowSoundIcon(); }
    // Also after the panel's own sound button has flipped the switch.
    void ShowSoundIcon();

    const engine::MethodTable& Methods() const override;
};

}  // namespace game
