#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Sprite.h"

namespace game {

// One progression item: its name, icons and description pop-up.
struct LockingUnlocking {
    std::string NewItemName;
    engine::Sprite NewItemIcon;
    engine::Sprite NewItemIconDark;  // the silhouette
    engine::Ref<engine::GameObject> MainBtnsToUnlock;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::GameObject> PopUpDescription;
    engine::Ref<engine::GameObject> PopUpDescriptionText;
};

// The items, indexed by item number (item n is entry n; entry 0 is never a target).
struct LockingITems {
    std::vector<LockingUnlocking> lockingItems;
};

// The progression items and their stored counters. Every start puts "LevelStatus" at 10,
// which keeps the reward panel's item offer shut on a played road.
class MainItemsControler : public engine::Behaviour {
public:
    static inline engine::Ref<MainItemsControler> Instance;  // the first started and still alive
    static inline int TempOn = 0;                            // the item whose description is open

    engine::Ref<engine::AudioSource> PopPuSOund;
    LockingITems lockingUnlocking;

    void Start() override;
    void StartUpGameStatus();
    void OnDrescriptionPanle(int no);
    void Delay();
    void OffDescriptionPanle();

    const engine::MethodTable& Methods() const override;

private:
    engine::GameObject* Description(int no);
};

}  // namespace game
