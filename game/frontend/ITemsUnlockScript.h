#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace game {

// One row of the item panel's display, indexed like the items.
struct UnlockItemsData {
    engine::Ref<engine::GameObject> DarkBgItem;     // with an animator
    engine::Ref<engine::GameObject> itemsToUnlock;  // its image's fill is the progress bar
    engine::Ref<engine::GameObject> lowerText, MiddleText, UperText;
};

// The reward panel's item offer: each result adds a third to the next item's bar, a video
// another third; a full bar unlocks the item.
class ITemsUnlockScript : public engine::Behaviour {
public:
    engine::Ref<engine::Text> ItemName, CongratulationText;
    engine::Ref<engine::GameObject> ItemIConOnUnlockPanel, DarkItem, FillBarOnNewItemPanel;
    engine::Ref<engine::GameObject> NewItemPanelWatchVideoBtn, NewItemPanelContinue, NoThanksNewItemPanel;
    engine::Ref<engine::ParticleSystem> NewItemPanelLevelCompleteParticles;
    float tempFillValue = 0;
    int TempunlockItemNo = 0;
    int tempLoop = 0;
    std::vector<UnlockItemsData> unlockItemsData;

    void OnEnable() override;
    void ShowITems();
    void ShowDoubleFillAmount();
    void ContinueItemUnlockAppaer();
    void NothanksItemUnlockAppaer();
    // Continue and no-thanks: the panel closes and the reward panel decides on the avatar.
    void NextBtn();

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    bool PrepareTarget();
    void ResetButtons();
    void StartFill();
    void OnFilled();
    void Unlock(bool byVideo);
    engine::Routine CountPercentage();
    UnlockItemsData& Target() { return unlockItemsData[size_t(TempunlockItemNo)]; }
    bool videoUsed_ = false;
};

// The stored "fillAmount", read as 0 (logged) when it is not a finite number from 0 up.
float StoredItemFill();

}  // namespace game
