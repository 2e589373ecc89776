#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

// The interstitial policy of a play scene: the remote switch on the game's own requests,
// and the in-play ad timer, whose chained runs last as long as this object is active.
class AdManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> loadingAdSplash;  // scene-set, may be empty
    bool timestart = true;
    float timerIs = 30;

    // The last one woken; callers reach the policy only through it.
    static inline engine::Ref<AdManager> instance;

    void Awake() override { instance = this; }

    void StartAdTime();
    void CallAdAfterSplash();
    // Switched by the remote ShowStartAd.
    void ShowInterstitial(const std::string& placement);
    void StartTime();
    void StopTime();
    void ResetTime();
    void OnClick();
    void PlayingAdOnAnyBtnAndReset(const std::string& placement);

    const engine::MethodTable& Methods() const override;

private:
    engine::Routine InPlayAdRun();
    void StartInPlayAdRun();  // each run starts the next one
    void ShowSplash(bool on);
};

}  // namespace game
