#include "game/core/Checker.h"

#include "game/core/DressUpManager.h"
#include "game/core/GameManager.h"
#include "game/core/UIControler.h"

namespace game {

void Checker::Awake() {
    // The first locator of a scene wins; one left from an earlier scene reads as gone.
    if (!instance) instance = this;
}

engine::GameObject* Checker::GetRequiredItem(int myDress) {
    return gameManager ? gameManager->GetRequiredItem(myDress) : nullptr;
}

engine::GameObject* Checker::GetDressGridContent() const {
    return uIControler ? uIControler->GetDressGridContent() : nullptr;
}

engine::GameObject* Checker::GetMakeUpGridContent() const {
    return uIControler ? uIControler->GetMakeUpGridContent() : nullptr;
}

const std::vector<engine::Sprite>* Checker::myprofilePhoto() const {
    return uIControler ? &uIControler->myprofilePhoto() : nullptr;
}

void Checker::CloseGridBtn() {
    if (dressUpManager) dressUpManager->CloseGridBtn();
}

void Checker::crossbtn() {
    CloseGridBtn();
    if (!uIControler) return;
    if (uIControler->submitBtn) uIControler->submitBtn->SetActive(true);
    if (uIControler->ItemsUnlockPanleOnCoins) uIControler->ItemsUnlockPanleOnCoins->SetActive(false);
}

const engine::MethodTable& Checker::Methods() const {
    static const engine::MethodTableOf<Checker> table{
        {"CloseGridBtn", &Checker::CloseGridBtn},
        {"crossbtn", &Checker::crossbtn},
    };
    return table;
}

}  // namespace game
