#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

class GameManager;

// A small forwarder to the match controller; the first one started stays, later ones go.
class lockedItemsValues : public engine::Behaviour {
public:
    engine::Ref<GameManager> gamemanager;
    static inline engine::Ref<lockedItemsValues> Instance;

    void Start() override;
    engine::GameObject* GetSubmitBtn() const;
    void ItemsUnlockPanelAnimate();
    bool MakeUpCheacker() const;
};

}  // namespace game
