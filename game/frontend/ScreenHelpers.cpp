/*
 * Small independent behaviours for screens: an exit panel, banner visibility, an offline pause and
 * a delayed canvas swap. Most act when they are enabled or started, and the button or animation
 * handlers are found by name through Methods(). The connection check is the one with a cycle:
 * check() applies the online or offline state and starts a watcher when offline, and the watcher
 * calls check() again once the connection is back.
 */
#include "game/frontend/ScreenHelpers.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/AudioListener.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "game/core/GameConstants.h"
#include "game/frontend/FrontReports.h"
#include "game/monetization/MonetizationServices.h"
#include "platform/Device.h"

namespace game {

void exitScript1::Update() {
    // Does nothing while the panel is already visible, so the key opens it but does not close it.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && ExitPanel && !ExitPanel->activeInHierarchy())
        ExitPanel->SetActive(true);
}

void exitScript1::ExitApplication() {
    FrontReports::MainSelection("MultiPlayermode", "LevelQuit");
    engine::Log::Debug("level exit");
    engine().Quit();
}

void exitScript1::CloseExitPanel() {
    if (ExitPanel) ExitPanel->SetActive(false);
}

const engine::MethodTable& exitScript1::Methods() const {
    static const engine::MethodTableOf<exitScript1> table{
        {"ExitApplication", &exitScript1::ExitApplication},
        {"CloseExitPanel", &exitScript1::CloseExitPanel},
    };
    return table;
}

float HideAndShowBanner::Aspect(int width, int height) {
    // A zero height gives 0, which matches no screen shape, instead of dividing by zero.
    if (height == 0) return 0;
    // Two decimals, ties to even (nearbyint under the default rounding mode).
    return float(std::nearbyint(double(width) / double(height) * 100.0) / 100.0);
}

void HideAndShowBanner::OnEnable() {
    float aspect = Aspect(engine::Screen::width(), engine::Screen::height());
    engine::Log::Debug("aspect={}", aspect);
    // The exact comparison works because Aspect has rounded and 0.75 is exact in a float. It is
    // width over height, so 768 x 1024 matches, while 1024 x 768 gives 1.33 and does not.
    if (aspect == 0.75f) MonetizationServices::Ads::HideBanner();
}

// Runs for every aspect, including those where OnEnable hid nothing.
void HideAndShowBanner::OnDisable() { MonetizationServices::Ads::ShowBanner(); }

void CheckingConnections::OnEnable() {
    watching_ = false;  // routines end when the object is switched off
    check();
}

void CheckingConnections::check() {
    const bool online = platform::Device::Current().internetReachable();
    if (obj) obj->SetActive(!online);
    // With SoundOn false the volume is left alone, so coming back online does not unmute the game.
    if (GameConstants::SoundOn) engine::AudioListener::SetVolume(online ? 1.0f : 0.0f);
    engine::Time::SetTimeScale(online ? 1.0f : 0.0f);
    // watching_ keeps repeated calls to check() while offline from starting a second watcher.
    if (!online && !watching_) StartCoroutine(WatchForTheInternet());
}

engine::Routine CheckingConnections::WatchForTheInternet() {
    watching_ = true;
    while (!platform::Device::Current().internetReachable()) co_await engine::WaitForSecondsRealtime{1.0};
    // Cleared before check(), so that a connection lost again at this moment can start a new
    // watcher.
    watching_ = false;
    check();
}

void SHOWbANER::Start() { StartCoroutine(ShowBannerLater()); }

engine::Routine SHOWbANER::ShowBannerLater() {
    co_await engine::WaitForSeconds{1};
    MonetizationServices::Ads::ShowBanner();
}

void LoadNewPanle::ShowOldCanvse() { StartCoroutine(SwapCanvses()); }

engine::Routine LoadNewPanle::SwapCanvses() {
    co_await engine::WaitForSeconds{1.5};
    // Both switches happen in the same resume, with no wait between them that would leave neither
    // canvas showing.
    if (auto* old = OldCanvse.Get()) old->SetActive(true);
    if (auto* fresh = NewCanvse.Get()) fresh->SetActive(false);
}

const engine::MethodTable& LoadNewPanle::Methods() const {
    static const engine::MethodTableOf<LoadNewPanle> table{{"ShowOldCanvse", &LoadNewPanle::ShowOldCanvse}};
    return table;
}

// CallAd has an empty body, but its name still resolves for whatever calls it.
const engine::MethodTable& OnCompleteAnim::Methods() const {
    static const engine::MethodTableOf<OnCompleteAnim> table{{"CallAd", &OnCompleteAnim::CallAd}};
    return table;
}

}  // namespace game
