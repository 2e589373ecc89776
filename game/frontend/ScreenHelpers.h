#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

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

    void OnEnable() override;
    void check();

private:
    // While the overlay is up, the connection is looked at again about once a real second
    // (the game's clock is stopped), so the overlay goes when the internet comes back.
    engine::Routine WatchForTheInternet();
    bool watching_ = false;
};

// Brings the banner back a second after the screen starts.
class SHOWbANER : public engine::Behaviour {
public:
    void Start() override;

private:
    engine::Routine ShowBannerLater();
};

// Swaps the new canvas for the old one once its animation asks.
class LoadNewPanle : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> OldCanvse;
    engine::Ref<engine::GameObject> NewCanvse;

    void ShowOldCanvse();

    const engine::MethodTable& Methods() const override;

private:
    engine::Routine SwapCanvses();
};

// The end of an intro animation; no advert is shown from it.
class OnCompleteAnim : public engine::Behaviour {
public:
    void CallAd() {}

    const engine::MethodTable& Methods() const override;
};

}  // namespace game
