#include "game/frontend/ItemProgress.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/frontend/GiftBoxScript2.h"

namespace game {

void MainItemsControler::Start() { engine::Prefs::SetInt("LevelStatus", 10); }

void UnlockItemPanel::NextBtn() {
    gameObject()->SetActive(false);
    if (auto panel = GiftBoxScript2::instance.Get()) panel->NextBtnNewAvatarFunction();
}

const engine::MethodTable& UnlockItemPanel::Methods() const {
    static const engine::MethodTableOf<UnlockItemPanel> table{{"NextBtn", &UnlockItemPanel::NextBtn}};
    return table;
}

}  // namespace game
