#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"

namespace game {

class DressUpManager;
class GameManager;
class UIControler;

// The contest scene's locator: behaviours reach the match controller, the screen and the
// wardrobe through Checker::instance. The coin-lock handlers join it with the locks.
class Checker : public engine::Behaviour {
public:
    static inline engine::Ref<Checker> instance;

    engine::Ref<GameManager> gameManager;
    engine::Ref<UIControler> uIControler;
    engine::Ref<DressUpManager> dressUpManager;

    void Awake() override;

    engine::GameObject* GetRequiredItem(int myDress);
    engine::GameObject* GetDressGridContent() const;
    engine::GameObject* GetMakeUpGridContent() const;
    const std::vector<engine::Sprite>* myprofilePhoto() const;
    void CloseGridBtn();
    // The coin-lock panel's close: ends the preview, brings the submit button back.
    void crossbtn();

    const engine::MethodTable& Methods() const override;
};

}  // namespace game
