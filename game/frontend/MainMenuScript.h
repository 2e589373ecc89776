#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Image.h"

namespace game {

// The title menu "MainMenuOrlen": Play fills the bar and opens the older selection route.
class MainMenuScript : public engine::Behaviour {
public:
    static inline engine::Ref<MainMenuScript> instance;

    std::vector<engine::Ref<engine::GameObject>> PopUps;  // 0 privacy, 1 exit
    std::vector<engine::Ref<engine::AudioSource>> SoundsArray;
    engine::Ref<engine::Image> Bar;
    engine::Ref<engine::GameObject> Playbtn;
    engine::Ref<engine::GameObject> sad, happy;

    void Start() override;
    void Update() override;

    void Play();
    void SoundOnOff();
    void PrivacyClick();
    void AcceptPrivacy();
    void VisitSite();
    void YesRateApp();
    void MoreGm();
    void YesExit();
    void NoExit();

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    void ShowPopUp(size_t index, bool on);
};

// The exit popup's mood animation: when it ends it answers the popup. Scene data says after
// how long and which answer ("NoExitBtn" or "PanelOff").
class MoodScript : public engine::Behaviour {
public:
    double endsAfter = 1;
    std::string endCall;

    void OnEnable() override;
    void NoExitBtn();
    void PanelOff();

    const engine::MethodTable& Methods() const override;
};

// " Sound Played is = " and the click sound picked from the first three.
void PlayLoggedClick(const std::vector<engine::Ref<engine::AudioSource>>& sounds);

}  // namespace game
