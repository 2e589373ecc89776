/*
 * Puts the icon for the current sound state on the settings panel's button, from the "bag"
 * resources when "GameLaunch" is nonzero and from the hub's list otherwise.
 */
#include "game/frontend/SettingPanel.h"

#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/frontend/SoundIcon.h"

namespace game {

void SettingPanel::ShowSoundIcon() {
    const bool on = GameConstants::SoundOn;
    if (engine::Prefs::GetInt("GameLaunch") != 0) {
        ShowOnSoundObject(BagSoundSprite(on));
        return;
    }
    // An offline launch shows the hub's own icons.
    MainSelectionScript* hub = MainSelectionScript::Instance.Get();
    // Index 0 is off and 1 is on, so both entries must exist; otherwise the button keeps its old
    // image.
    if (!hub || hub->soundIcons.size() < 2) {
        engine::Log::Error("The settings panel needs the hub's two sound icons");
        return;
    }
    ShowOnSoundObject(hub->soundIcons[on ? 1 : 0]);
}

const engine::MethodTable& SettingPanel::Methods() const {
    static const engine::MethodTableOf<SettingPanel> table{{"ShowSoundIcon", &SettingPanel::ShowSoundIcon}};
    return table;
}

}  // namespace game
