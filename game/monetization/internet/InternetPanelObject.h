#pragma once
#include "engine/Behaviour.h"
#include "game/monetization/config/ConfigurationAssets.h"
#include "game/monetization/runtime/CallbackList.h"

namespace game::monetization {

// The no-internet panel: pauses the game while it is open, a retry button and a second
// button that helps the player get online.
class InternetPanelObject final : public engine::Behaviour {
public:
    // Set by the template from the panel settings asset.
    InternetPanelConfiguration configuration;

    CallbackList<>& OnRetryButtonClickedEvent() { return retryClicked_; }

    void Start() override;
    void OnDestroy() override;
    void PanelRetryButton();
    void ShowToast();
    // Pauses (true) or gives back (false) what the settings ask: the time scale and the audio.
    void PauseBackground(bool value);
    void OpenWifiSettings();

    const engine::MethodTable& Methods() const override;

private:
    CallbackList<> retryClicked_;
    bool paused_ = false;
    float foundTimeScale_ = 1;
    bool foundAudioPause_ = false;
};

}  // namespace game::monetization
