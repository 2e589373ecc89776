/*
 * Keeps one shared instance and forwards calls to the match controller, answering null or false,
 * or doing nothing, when that controller is absent.
 */
#include "game/core/lockedItemsValues.h"

#include "engine/Engine.h"
#include "game/core/GameManager.h"
#include "game/core/UIControler.h"

namespace game {

void lockedItemsValues::Start() {
    if (!Instance) Instance = this;
    else engine().Destroy(gameObject());
}

engine::GameObject* lockedItemsValues::GetSubmitBtn() const { return gamemanager ? gamemanager->GetSubmitBtn() : nullptr; }

void lockedItemsValues::ItemsUnlockPanelAnimate() {
    if (gamemanager && gamemanager->uIControler) gamemanager->uIControler->ItemsUnlockPanelAnimate();
}

bool lockedItemsValues::MakeUpCheacker() const { return gamemanager && gamemanager->MakeUpCheacker(); }

}  // namespace game
