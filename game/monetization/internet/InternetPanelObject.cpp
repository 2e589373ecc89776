/*
 * Drives the no-internet panel while it is on screen. Start pauses the background and reports the
 * popup as shown; OnDestroy undoes both, so closing the panel means destroying its object. The
 * buttons either raise the retry event or tell the player about the connection.
 */
#include "game/monetization/internet/InternetPanelObject.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/anim/AudioListener.h"
#include "game/monetization/analytics/AnalyticsManager.h"
#include "game/monetization/runtime/MobileToast.h"
#include "platform/Device.h"
#include "platform/JavaBridge.h"

namespace game::monetization {

void InternetPanelObject::Start() {
    PauseBackground(true);
    AnalyticsManager::SendEvent("Monetization", {{"InternetPopup", "Show"}});
}

void InternetPanelObject::OnDestroy() {
    PauseBackground(false);
    AnalyticsManager::SendEvent("Monetization", {{"InternetPopup", "Hide"}});
}

// Closing gives back the time scale and audio pause found at the opening, so a panel that
// opened over a paused pop-up leaves it paused.
void InternetPanelObject::PauseBackground(bool value) {
    // A repeated call must not get through: a second true would save the already stopped time
    // scale of 0 as the one to give back.
    if (value == paused_) return;
    paused_ = value;
    if (configuration.PauseTimeScale) {
        if (value) foundTimeScale_ = engine::Time::timeScale();
        engine::Time::SetTimeScale(value ? 0 : foundTimeScale_);
    }
    if (configuration.MuteAudioListener) {
        if (value) foundAudioPause_ = engine::AudioListener::pause();
        engine::AudioListener::SetPause(value ? true : foundAudioPause_);
    }
}

// Only raises the event; the panel does not close itself, the listener decides.
void InternetPanelObject::PanelRetryButton() { retryClicked_.Raise(); }

void InternetPanelObject::ShowToast() {
    // The toast text is English, so players with another system language are sent to the Wi-Fi
    // settings instead.
    if (platform::Device::Current().systemLanguage == "English") MobileToast::Show("No Internet Connection!");
    else OpenWifiSettings();
}

void InternetPanelObject::OpenWifiSettings() {
    try {
        platform::JavaBridge::OpenWifiSettings();
    } catch (const std::exception& e) {
        engine::Log::Error("The Wi-Fi picker could not open: {}", e.what());
        // When the settings cannot open, the toast is shown in any language, so the press still
        // gets a response.
        MobileToast::Show("No Internet Connection!");
    }
}

const engine::MethodTable& InternetPanelObject::Methods() const {
    static const engine::MethodTableOf<InternetPanelObject> table{
        {"PanelRetryButton", &InternetPanelObject::PanelRetryButton},
        {"ShowToast", &InternetPanelObject::ShowToast},
    };
    return table;
}

}  // namespace game::monetization
