/*
 * Prepares the stored item counters and opens or closes an item's description pop-up. Opening
 * records the item number in the static TempOn; both ways of closing read that number back, so
 * they act on the item opened last. Description is the one gate from number to object, and its
 * callers stop on null.
 */
#include "game/frontend/ItemProgress.h"

#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "game/core/StoredKeys.h"

namespace game {

using engine::Ease;
using engine::Prefs;
using engine::Tweens;

void MainItemsControler::Start() {
    if (!Instance) Instance = this;
    StartUpGameStatus();
    TempOn = 0;
}

void MainItemsControler::StartUpGameStatus() {
    EnsureIntKey(keys::ItemsUnlocked, 0);
    EnsureIntKey(keys::LevelStatus, 0);
    Prefs::SetInt(keys::LevelStatus, 10);
    engine::Log::Debug("LevelStatus={}", Prefs::GetInt(keys::LevelStatus));
}

engine::GameObject* MainItemsControler::Description(int no) {
    const auto& items = lockingUnlocking.lockingItems;
    // The range test comes before the element is read, and an item without a pop-up fails the same
    // way. With 5 items, 0 to 4 can pass; -1 and 5 are logged.
    if (no < 0 || size_t(no) >= items.size() || !items[size_t(no)].PopUpDescription) {
        engine::Log::Error("No description pop-up for item {} ({} items)", no, items.size());
        return nullptr;
    }
    return items[size_t(no)].PopUpDescription.Get();
}

void MainItemsControler::OnDrescriptionPanle(int no) {
    engine::Log::Debug("OnDescriptionPanle");
    engine::GameObject* popup = Description(no);
    if (!popup) return;
    TempOn = no;
    popup->SetActive(true);
    if (PopPuSOund) PopPuSOund->Play();
    Tweens::Scale(*popup, 1, 0.2f).SetEase(Ease::OutBack);
    // The pop-up closes by itself: Delay takes no argument and finds its item through TempOn when
    // it fires.
    Invoke("Delay", 1.5);
}

void MainItemsControler::Delay() {
    engine::GameObject* popup = Description(TempOn);
    if (!popup) return;
    Tweens::Scale(*popup, 0, 0.2f).SetEase(Ease::OutBack);
    popup->SetActive(false);  // gone at once, without the shrink
}

void MainItemsControler::OffDescriptionPanle() {
    engine::Log::Debug("OffDescriptionPanle");
    engine::GameObject* popup = Description(TempOn);
    if (!popup) return;
    // Hiding waits for the shrink to end, and the Ref covers a pop-up destroyed during those 0.2
    // s.
    Tweens::Scale(*popup, 0, 0.2f).OnComplete([p = engine::Ref<engine::GameObject>(popup)] {
        if (p) p->SetActive(false);
    });
}

const engine::MethodTable& MainItemsControler::Methods() const {
    static const engine::MethodTableOf<MainItemsControler> table{
        {"OnDrescriptionPanle", &MainItemsControler::OnDrescriptionPanle},
        {"Delay", &MainItemsControler::Delay},
        {"OffDescriptionPanle", &MainItemsControler::OffDescriptionPanle},
    };
    return table;
}

}  // namespace game
