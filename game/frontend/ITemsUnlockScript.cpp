/*
 * Shows the next locked item and moves its stored progress on by one step per opening, with one
 * more step for a watched video. OnEnable runs ShowITems, which resets the controls and has
 * PrepareTarget choose the item; StartFill then animates the bar and OnFilled stores the result.
 * From there the item is either unlocked or the video is offered. When no valid item exists,
 * NextBtn closes the panel and gives control back to GiftBoxScript2. Target() is used only after
 * PrepareTarget has succeeded.
 */
#include "game/frontend/ITemsUnlockScript.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/RefHelpers.h"
#include "game/core/StoredCounters.h"
#include "game/core/StoredKeys.h"
#include "game/frontend/GiftBoxScript2.h"
#include "game/frontend/ItemProgress.h"

namespace game {

using engine::Ease;
using engine::Prefs;
using engine::Tweens;

namespace {
// Three steps fill an item: 0.33, 0.66, then 0.99, which passes the 0.9 test in OnFilled.
constexpr float kStep = 0.33f;

engine::Image* ImageOn(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<engine::Image>() : nullptr;
}
void SetInteractable(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr) button->interactable = on;
}
void ScaleTo(const engine::Ref<engine::GameObject>& go, float to, float seconds) {
    if (go) Tweens::Scale(*go, to, seconds);
}

struct Band {
    // A pointer to member names which text of a row to use, so one band works for whichever row
    // Target() gives.
    engine::Ref<engine::GameObject> UnlockItemsData::*text;
    int start;  // -1: the counter goes on from where it is
    int end;
};
// Below 0.4 the lower band; strictly between 0.3 and 0.8 the middle; else the upper.
Band BandFor(float target) {
    // The order matters where the ranges overlap: 0.35 fits both tests and takes the lower band.
    // The usual targets 0.33, 0.66 and 0.99 land in the lower, middle and upper band.
    if (target < 0.4f) return {&UnlockItemsData::lowerText, -1, 33};
    if (target > 0.3f && target < 0.8f) return {&UnlockItemsData::MiddleText, 34, 66};
    return {&UnlockItemsData::UperText, 66, 99};
}
}  // namespace

float StoredItemFill() {
    float fill = Prefs::GetFloat(keys::fillAmount);
    // A NaN, an infinity or a negative number would spoil the bar and each later sum, so it is
    // read as 0; the store is not changed here.
    if (std::isfinite(fill) && fill >= 0) return fill;
    engine::Log::Error("Stored \"fillAmount\" {} is not a progress; reading 0", fill);
    return 0;
}

void ITemsUnlockScript::OnEnable() { ShowITems(); }

bool ITemsUnlockScript::PrepareTarget() {
    auto controller = MainItemsControler::Instance.Get();
    if (!controller) {
        engine::Log::Error("No item controller is alive: the item offer hands on");
        return false;
    }
    const auto& items = controller->lockingUnlocking.lockingItems;
    if (items.size() != unlockItemsData.size())
        engine::Log::Error("{} items against {} item rows: using the first {}", items.size(), unlockItemsData.size(),
                           std::min(items.size(), unlockItemsData.size()));
    // The item after the last unlocked one, so index 0 is never offered. With 5 items and 5 rows,
    // a status of 3 gives item 4, and a status of 4 gives 5, which is refused.
    TempunlockItemNo = Prefs::GetInt(keys::LevelStatus) + 1;
    // The number indexes both lists, so the shorter one sets the limit.
    size_t common = std::min(items.size(), unlockItemsData.size());
    if (TempunlockItemNo < 1 || size_t(TempunlockItemNo) >= common) {
        engine::Log::Error("Item {} is outside the {} items: the item offer hands on", TempunlockItemNo, common);
        return false;
    }
    return true;
}

// The same panel is opened again and again, so this undoes what the last opening left: the used
// video, the locked button, the scaled-up controls and the dark picture that Unlock switched off.
void ITemsUnlockScript::ResetButtons() {
    videoUsed_ = false;
    Show(NewItemPanelWatchVideoBtn, false);
    SetInteractable(NewItemPanelWatchVideoBtn, true);
    for (auto* go : {&NewItemPanelContinue, &NoThanksNewItemPanel}) {
        Show(*go, true);
        if (*go) (*go)->SetLocalScale({0, 0, 0});
    }
    if (CongratulationText) CongratulationText->gameObject()->SetLocalScale({0, 0, 0});
    if (auto* dark = ImageOn(DarkItem)) dark->SetEnabled(true);
}

void ITemsUnlockScript::ShowITems() {
    ResetButtons();
    if (!PrepareTarget()) return NextBtn();
    // All rows are hidden first, since an earlier opening may have left another one showing.
    for (auto& row : unlockItemsData) Show(row.DarkBgItem, false);
    Show(Target().DarkBgItem, true);
    const LockingUnlocking& item = MainItemsControler::Instance->lockingUnlocking.lockingItems[size_t(TempunlockItemNo)];
    if (auto* dark = ImageOn(DarkItem)) {
        dark->sprite = item.NewItemIconDark;
        dark->SetNativeSize();
    }
    if (auto* icon = ImageOn(ItemIConOnUnlockPanel)) {
        icon->sprite = item.NewItemIcon;
        icon->SetNativeSize();
    }
    if (!ItemName) return StartFill();
    ItemName->text = item.NewItemName;
    engine::GameObject& name = *ItemName->gameObject();
    name.SetActive(true);
    name.SetLocalScale({0, 0, 0});
    Tweens::Scale(name, 1, 0.5f).SetEase(Ease::OutBack).OnComplete([self = engine::Ref<ITemsUnlockScript>(this)] {
        if (self) self->StartFill();
    });
}

void ITemsUnlockScript::StartFill() {
    float fill = StoredItemFill();
    // Set before the counter starts, because CountPercentage picks its band from it. The store
    // keeps the old value until OnFilled, so an animation cut short does not count as progress.
    tempFillValue = fill + kStep;
    StartCoroutine(CountPercentage());
    engine::Image* bar = ImageOn(Target().itemsToUnlock);
    if (!bar) return OnFilled();
    bar->SetFillAmount(fill);
    Tweens::Fill(*bar, tempFillValue, 0.5f).OnComplete([self = engine::Ref<ITemsUnlockScript>(this)] {
        if (self) self->OnFilled();
    });
}

void ITemsUnlockScript::OnFilled() {
    // Stored before the video is offered, since ShowDoubleFillAmount adds its step to the stored
    // value.
    Prefs::SetFloat(keys::fillAmount, tempFillValue);
    if (tempFillValue > 0.9f) return Unlock(false);
    Show(NewItemPanelWatchVideoBtn, true);
    Invoke("NothanksItemUnlockAppaer", 3);
}

// Counts up beside the bar, one number per 0.01 s. For a target of 0.66 it runs from 34 to 66 in
// 32 steps; the last number is written before the loop ends.
engine::Routine ITemsUnlockScript::CountPercentage() {
    engine::Log::Debug("showing percentage");
    Band band = BandFor(tempFillValue);
    if (band.start >= 0) tempLoop = band.start;
    engine::Log::Debug("showing if( tempFillValue< 0.6f)");
    const engine::Ref<engine::GameObject> texts[] = {Target().lowerText, Target().MiddleText, Target().UperText};
    const engine::Ref<engine::GameObject>& shown = Target().*band.text;
    while (true) {
        for (auto& t : texts) Show(t, t.Get() == shown.Get());
        if (auto* text = shown ? shown->GetComponent<engine::Text>() : nullptr) text->text = std::to_string(tempLoop);
        if (tempLoop >= band.end) break;  // a counter already past the end stops too
        ++tempLoop;
        co_await engine::WaitForSeconds{0.01};
    }
}

void ITemsUnlockScript::Unlock(bool byVideo) {
    if (ItemName) ItemName->gameObject()->SetActive(false);
    // Moves the target on: PrepareTarget will offer the following item at the next opening.
    Prefs::SetInt(keys::LevelStatus, SaturatingAdd(Prefs::GetInt(keys::LevelStatus), 1));
    if (byVideo && NoThanksNewItemPanel)
        Tweens::Scale(*NoThanksNewItemPanel, 0, 0.1f).OnComplete([g = NoThanksNewItemPanel] { Show(g, false); });
    Show(NewItemPanelContinue, true);
    ScaleTo(NewItemPanelContinue, 0.7f, 0.5f);
    if (byVideo)
        if (auto* animator = Target().DarkBgItem ? Target().DarkBgItem->GetComponent<engine::Animator>() : nullptr)
            animator->SetEnabled(true);
    if (auto* dark = ImageOn(DarkItem)) dark->SetEnabled(false);
    if (CongratulationText) Tweens::Scale(*CongratulationText->gameObject(), 1, 0.5f);
    if (NewItemPanelLevelCompleteParticles) NewItemPanelLevelCompleteParticles->Play();
    ContinueItemUnlockAppaer();
}

void ITemsUnlockScript::ShowDoubleFillAmount() {
    if (videoUsed_) return;  // one video per opening, however often the reward is heard
    videoUsed_ = true;
    // From a stored 0.33 the video gives 0.66, which only brings up the continue button after 1 s;
    // from 0.66 it gives 0.99 and unlocks the item.
    float fill = StoredItemFill() + kStep;
    Prefs::SetFloat(keys::fillAmount, fill);
    if (auto* bar = ImageOn(Target().itemsToUnlock)) Tweens::Fill(*bar, fill, 0.5f);
    SetInteractable(NewItemPanelWatchVideoBtn, false);
    if (fill > 0.8f) return Unlock(true);
    Invoke("ContinueItemUnlockAppaer", 1);
}

// Can run twice in one opening, so each step must bear repeating: it ends with the decline button
// hidden and the continue button at 0.7.
void ITemsUnlockScript::ContinueItemUnlockAppaer() {
    if (NoThanksNewItemPanel)
        Tweens::Scale(*NoThanksNewItemPanel, 0, 0.1f).OnComplete([g = NoThanksNewItemPanel] { Show(g, false); });
    SetInteractable(NewItemPanelWatchVideoBtn, false);
    ScaleTo(NewItemPanelContinue, 0.7f, 0.5f);
}

void ITemsUnlockScript::NothanksItemUnlockAppaer() { ScaleTo(NoThanksNewItemPanel, 0.9f, 0.5f); }

void ITemsUnlockScript::NextBtn() {
    // Deactivated so that the next activation fires OnEnable and builds the offer afresh.
    gameObject()->SetActive(false);
    if (auto panel = GiftBoxScript2::instance.Get()) panel->NextBtnNewAvatarFunction();
}

engine::RequiredRefList ITemsUnlockScript::RequiredRefs() const {
    // The last entry is a test and not a reference: an empty row table counts as unset.
    return {{"ItemName", ItemName},
            {"DarkItem", DarkItem},
            {"NewItemPanelWatchVideoBtn", NewItemPanelWatchVideoBtn},
            {"NewItemPanelContinue", NewItemPanelContinue},
            {"NoThanksNewItemPanel", NoThanksNewItemPanel},
            {"unlockItemsData", !unlockItemsData.empty()}};
}

const engine::MethodTable& ITemsUnlockScript::Methods() const {
    static const engine::MethodTableOf<ITemsUnlockScript> table{
        {"ShowDoubleFillAmount", &ITemsUnlockScript::ShowDoubleFillAmount},
        {"ContinueItemUnlockAppaer", &ITemsUnlockScript::ContinueItemUnlockAppaer},
        {"NothanksItemUnlockAppaer", &ITemsUnlockScript::NothanksItemUnlockAppaer},
        {"NextBtn", &ITemsUnlockScript::NextBtn},
    };
    return table;
}

}  // namespace game
