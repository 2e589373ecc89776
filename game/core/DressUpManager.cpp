/*
 * Finds item families by wardrobe slot and passes their requests on to the contest screen and the
 * match controller, doing nothing where that link is unset. Family is the range-checked look-up
 * behind the slot methods, and GetRequiredTargetType adds a memory of the last valid slot.
 * NoteItemPress and CloseGridBtn enclose a locked item's preview: the first captures the committed
 * look before the item is applied, the second brings it back and clears the shared preview flag.
 */
#include "game/core/DressUpManager.h"

#include "engine/Log.h"
#include "game/core/DressUp.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/UIControler.h"
#include "game/core/myDress.h"
#include "game/monetization/MonetizationServices.h"

namespace game {

DressUp* DressUpManager::Family(int slot, const char* what) const {
    // Null has two causes: a slot out of range is logged, an empty entry is not. With 12 entries
    // held, 0 to 11 are in range.
    if (slot < 0 || slot >= int(DressUpHolder.size())) {
        engine::Log::Error("{}: no wardrobe slot {} ({} held)", what, slot, DressUpHolder.size());
        return nullptr;
    }
    return DressUpHolder[size_t(slot)].Get();
}

engine::GameObject* DressUpManager::GetRequiredTargetItem(int dress) {
    DressUp* family = GetRequiredTargetType(dress);
    return family ? family->gameObject() : nullptr;
}

DressUp* DressUpManager::GetRequiredTargetType(int dress) {
    // An invalid slot falls back on the last valid one: after a call with 9, an invalid number
    // also returns family 9. Before any valid call the fallback is slot 0.
    if (IsSlot(dress)) tempTargetno = dress;
    return Family(tempTargetno, "GetRequiredTargetType");
}

// Gives the picture object, where GetRequiredTargetItem gives the family's own object, and leaves
// the remembered slot alone.
engine::GameObject* DressUpManager::GetTarget(int num) const {
    DressUp* family = Family(num, "GetTarget");
    return family ? family->targetChObject.Get() : nullptr;
}

bool DressUpManager::isThatDressupApplyed(int num) const {
    DressUp* family = Family(num, "isThatDressupApplyed");
    return family && family->isTargetChObjectSelected;
}

// The result is the value being set, not a sign of success: it is false for an unknown slot too,
// just as SetTrueAnyDressUpItem returns true.
bool DressUpManager::SetFalseAnyDressUpItem(int num) {
    if (DressUp* family = Family(num, "SetFalseAnyDressUpItem")) family->isTargetChObjectSelected = false;
    return false;
}

bool DressUpManager::SetTrueAnyDressUpItem(int num) {
    if (DressUp* family = Family(num, "SetTrueAnyDressUpItem")) family->isTargetChObjectSelected = true;
    return true;
}

int DressUpManager::SetNegitiveValue(int num) {
    // The selected flag isn't touched, and CloseGridBtn reapplies this number while that flag is
    // set, so clearing a slot also needs SetFalseAnyDressUpItem.
    if (DressUp* family = Family(num, "SetNegitiveValue")) family->tempNoforPriviousTarget = -1;
    return -1;
}

void DressUpManager::PlayParticle(engine::GameObject* effect) {
    if (monetization::MonetizationServices::Ads::SetLowEndDevices || !effect) return;
    // Activating an active object changes nothing, so it is switched off first to let an effect
    // already showing start again.
    effect->SetActive(false);
    effect->SetActive(true);
}

void DressUpManager::PlayPS(engine::ParticleSystem* ps) {
    if (ps) ps->Play();
}

void DressUpManager::NoteItemPress() {
    // An unlocked press is about to be committed, so the look held for a cancel no longer applies.
    if (!GameConstants::isLockedClicked) {
        preview_.held = false;
        return;
    }
    // Later locked presses keep the first capture. With item 2 committed and 5 then 7 previewed, a
    // cancel still returns to 2; capturing again would take 5 for the committed look.
    if (!preview_.held) preview_.Capture(*this);
}

void DressUpManager::CloseGridBtn() {
    // During a preview isLockedClicked is still set here, so ApplyDress only redraws the committed
    // item and stops before committing. Other layers are restored afterwards because applying or
    // removing an item may change them through ShowHolder.
    if (DressUp* family = Family(GameConstants::SelectedState, "CloseGridBtn")) {
        if (family->isTargetChObjectSelected)
            family->ApplyDress(family->tempNoforPriviousTarget);
        else
            family->DellItems();
    }
    // What the preview hid or cleared on other layers comes back as it was committed.
    preview_.Restore(*this);
    // Cleared last, since ApplyDress above would otherwise run on into its commit steps.
    GameConstants::isLockedClicked = false;
}

void DressUpManager::crossbtnDressUp() {
    if (uIControler && uIControler->submitBtn) uIControler->submitBtn->SetActive(true);
    CloseGridBtn();
}

// Each family keeps its own score object, so the answer changes with the open category.
engine::GameObject* DressUpManager::clickedObjForScore() {
    DressUp* family = Family(GameConstants::SelectedState, "clickedObjForScore");
    return family ? family->ClickedObjForScore.Get() : nullptr;
}

void DressUpManager::SetclickedObjForScore(engine::GameObject* obj) {
    if (DressUp* family = Family(GameConstants::SelectedState, "clickedObjForScore")) family->ClickedObjForScore = obj;
}

void DressUpManager::SetSelectedGlow(int num) {
    if (uIControler) uIControler->SetSelectedGlow(num);
}
void DressUpManager::setTages(int num) {
    if (uIControler) uIControler->setTages(num);
}
// Takes an index from 0, while SetSelectedGlow and setTages take the item number from 1. Without a
// contest screen the result is null, which ApplyDress stores as the score object.
engine::GameObject* DressUpManager::setCurrentGlow(int num) {
    return uIControler ? uIControler->setCurrentGlow(num) : nullptr;
}
void DressUpManager::DellGlows() {
    if (uIControler) uIControler->DellGlows();
}
void DressUpManager::SetOnGridTotal() {
    if (uIControler) uIControler->SetOnGridTotal();
}
void DressUpManager::setMainBtns() {
    if (uIControler) uIControler->SetMainBtns();
}
void DressUpManager::ItemsUnlockPanleOnCoinsBack() {
    if (uIControler) uIControler->ItemsUnlockPanleOnCoinsBack();
}
void DressUpManager::MakeUpitemOnClickVedioUnlockBack() {
    if (uIControler) uIControler->MakeUpitemOnClickVedioUnlockBack();
}
engine::GameObject* DressUpManager::GetNeedMoreCoinsPanel() {
    return uIControler ? uIControler->GetNeedMoreCoinsPanel() : nullptr;
}
void DressUpManager::TaskPlay() {
    if (gamecontroler) gamecontroler->TaskPlay();
}
void DressUpManager::SoundsPlay() {
    if (gamecontroler) gamecontroler->SoundsPlay();
}
// Without a match controller the answer is false.
bool DressUpManager::MakeUpCheacker() { return gamecontroler && gamecontroler->MakeUpCheacker(); }

const engine::MethodTable& DressUpManager::Methods() const {
    static const engine::MethodTableOf<DressUpManager> table{
        {"CloseGridBtn", &DressUpManager::CloseGridBtn},
        {"crossbtnDressUp", &DressUpManager::crossbtnDressUp},
    };
    return table;
}

}  // namespace game
