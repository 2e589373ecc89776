#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

// The back key opens the exit panel; its Yes quits.
class exitScript1 : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ExitPanel;

    void Update() override;
    void ExitApplication();
    void CloseExitPanel();  // the panel's No

    const engine::MethodTable& Methods() const override;
};

// Hides the banner on 4:3 screens while enabled.
class HideAndShowBanner : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    static float Aspect(int width, int height);
};

// Offline at enable: the overlay and a paused, silent game.
class CheckingConnections : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> obj;

    void OnEnable() override { check(); }
    void check();
};

}  // namespace game
